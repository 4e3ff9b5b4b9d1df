#pragma once
// The picture catalogue as data: one item per picture file of the Resources folder, with
// the mask item that a masked accessor draws into the picture's mask, the pixel size of
// the file and the group it belongs to. Header-only and free of Qt, so the artwork
// generator walks the same table.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace dy {

enum class PictureGroup { Window, Pitch, ScreenFigure, PrintFigure, Palette, Panel };

enum class PictureId : int {
#define DY_PICTURE(name, ...) name,
#define DY_MASKED(name, ...) name,
#include "assets/PictureList.h"
#undef DY_PICTURE
#undef DY_MASKED
};

struct PictureItem {
    PictureId id;
    const char* name;              // accessor x_<name>
    const char* file;              // in the Resources folder, letter for letter
    std::optional<PictureId> mask; // drawn into the picture's mask after loading
    int width;
    int height;
    PictureGroup group;
};

inline constexpr PictureItem kPictureCatalogue[] = {
#define DY_PICTURE(name, file, w, h, group)                                                        \
    {PictureId::name, #name, file, std::nullopt, w, h, PictureGroup::group},
#define DY_MASKED(name, file, mask, w, h, group)                                                   \
    {PictureId::name, #name, file, PictureId::mask, w, h, PictureGroup::group},
#include "assets/PictureList.h"
#undef DY_PICTURE
#undef DY_MASKED
};

inline constexpr std::size_t kPictureCount = std::size(kPictureCatalogue);

constexpr const PictureItem& pictureItem(PictureId id) {
    return kPictureCatalogue[static_cast<std::size_t>(id)];
}

// The item of an accessor name ("fullfield", without the x_), if there is one.
constexpr std::optional<PictureId> findPicture(std::string_view name) {
    for (const PictureItem& item : kPictureCatalogue)
        if (name == item.name) return item.id;
    return std::nullopt;
}

// The table is in enum order, so an id indexes its own row.
constexpr bool catalogueInOrder() {
    for (std::size_t i = 0; i < kPictureCount; ++i)
        if (static_cast<std::size_t>(kPictureCatalogue[i].id) != i) return false;
    return true;
}
static_assert(catalogueInOrder());

// A mask item is always a plain picture.
constexpr bool masksArePlain() {
    for (const PictureItem& item : kPictureCatalogue)
        if (item.mask && pictureItem(*item.mask).mask) return false;
    return true;
}
static_assert(masksArePlain());

} // namespace dy
