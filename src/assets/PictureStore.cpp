#include "assets/PictureStore.h"

#include "platform/Graphics.h"

#include <QDir>

namespace dy {

PictureStore::PictureStore(FolderLookup folder) : folder_(std::move(folder)) {}

PicturePtr PictureStore::picture(PictureId id) {
    Slot& s = slot(id);
    if (!s.picture) {
        const QString folder = folder_ ? folder_() : QString();
        if (folder.isEmpty()) return nullptr;
        s.picture = Picture::open(QDir(folder).filePath(QString::fromUtf8(pictureItem(id).file)));
        if (!s.picture) return nullptr;
        s.maskPending = pictureItem(id).mask.has_value();
    }
    if (s.maskPending) applyMask(id);
    return s.picture;
}

void PictureStore::applyMask(PictureId id) {
    Slot& s = slot(id);
    const PicturePtr maskItem = picture(*pictureItem(id).mask);
    if (!maskItem) return; // stays pending: tried again on the next call
    // The mask item is drawn whole, at its own size, at the mask's top left corner.
    s.picture->mask().graphics().drawPicture(maskItem.get(), 0, 0);
    s.maskPending = false;
}

PictureStore& programPictures() {
    static PictureStore store;
    return store;
}

} // namespace dy
