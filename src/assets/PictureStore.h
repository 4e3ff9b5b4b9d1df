#pragma once
// The picture caches: one slot per catalogue item, filled on first use and kept for the run.
#include "assets/PictureCatalogue.h"
#include "assets/ResourceFolder.h"
#include "platform/Picture.h"

#include <array>

namespace dy {

class PictureStore {
public:
    explicit PictureStore(FolderLookup folder = localResourcesFolder);

    // The cached picture, loading it on the first call that finds its file; nil while the
    // folder or the file is missing or unreadable (the next call tries again). A masked
    // item draws its mask item into its mask once; if the mask item cannot be loaded yet,
    // the picture is returned unmasked and the mask is tried again on the next call.
    PicturePtr picture(PictureId id);

    bool isLoaded(PictureId id) const { return slot(id).picture != nullptr; }
    bool isMaskPending(PictureId id) const { return slot(id).maskPending; }

private:
    struct Slot {
        PicturePtr picture;
        bool maskPending = false;
    };
    Slot& slot(PictureId id) { return slots_[static_cast<std::size_t>(id)]; }
    const Slot& slot(PictureId id) const { return slots_[static_cast<std::size_t>(id)]; }
    void applyMask(PictureId id);

    FolderLookup folder_;
    std::array<Slot, kPictureCount> slots_;
};

// The program's caches, used by the x_ accessors.
PictureStore& programPictures();

} // namespace dy
