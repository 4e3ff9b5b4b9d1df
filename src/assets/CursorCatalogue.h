#pragma once
// The cursor catalogue as data: accessor name and resource id, in the order of the ids.
// Header-only and free of Qt, so the artwork generator walks the same table.
#include <cstddef>
#include <iterator>

namespace dy {

enum class CursorId : int {
#define DY_CURSOR(name, id) name,
#include "assets/CursorList.h"
#undef DY_CURSOR
};

struct CursorItem {
    CursorId id;
    const char* name;
    int resourceId;
};

inline constexpr CursorItem kCursorCatalogue[] = {
#define DY_CURSOR(name, id) {CursorId::name, #name, id},
#include "assets/CursorList.h"
#undef DY_CURSOR
};

inline constexpr std::size_t kCursorCount = std::size(kCursorCatalogue);

constexpr const CursorItem& cursorItem(CursorId id) {
    return kCursorCatalogue[static_cast<std::size_t>(id)];
}

} // namespace dy
