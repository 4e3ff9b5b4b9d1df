#pragma once
// The program's own mouse cursors. They come from a cursor store, the stand-in for a
// resource file: cursor images by numeric id with their hot spots, in the Resources
// folder's "Cursors" folder with the table "cursors.txt" (lines "id file hot-x hot-y").
// Each cursor has an accessor named after it that caches what the store gives.
#include "assets/CursorCatalogue.h"
#include "assets/CursorPtr.h"
#include "assets/ResourceFolder.h"
#include "platform/Folders.h"

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <array>
#include <memory>

namespace dy {

class MouseCursor {
public:
    MouseCursor(int id, QImage image, QPoint hotSpot);
    int id() const { return id_; }
    const QImage& image() const { return image_; }
    QPoint hotSpot() const { return hotSpot_; }
    // The cursor to give a widget (needs the GUI application).
    QCursor cursor() const;

private:
    int id_;
    QImage image_;
    QPoint hotSpot_;
};

// The store of cursors by id. It always exists; a missing folder, table or image makes
// getCursor give nil.
class CursorStore {
public:
    explicit CursorStore(FolderLookup folder = resourcesFolder);
    // Reads the cursor with this id: nil when the table has no row for it, its image
    // cannot be read or its hot spot lies outside the image.
    CursorPtr getCursor(int id) const;

private:
    FolderLookup folder_;
};

CursorStore& cursorStore();

// The cursor caches: a cursor once found is kept until release(); a cursor not found is
// asked for again at the next call.
class CursorCache {
public:
    explicit CursorCache(const CursorStore& store);
    CursorPtr cursor(CursorId id);
    bool isCached(CursorId id) const { return slots_[static_cast<std::size_t>(id)] != nullptr; }
    // Empties every cache, in the order of the ids.
    void release();

private:
    const CursorStore& store_;
    std::array<CursorPtr, kCursorCount> slots_;
};

CursorCache& programCursors();

#define DY_CURSOR(name, id) CursorPtr name();
#include "assets/CursorList.h"
#undef DY_CURSOR

// The end-of-run release: the sound, then the help text, then the cursors.
void releaseAssetCaches();

} // namespace dy
