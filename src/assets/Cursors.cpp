/*
 * Loads mouse cursors from a text table in the cursor folder of the Resources folder and caches
 * them by catalogue entry. The store reads the table afresh on each request; the cache keeps the
 * first non-null result per CursorId, and the generated accessors all go through the program-wide
 * cache, which releaseAssetCaches empties together with the sound and help-text caches.
 */
#include "assets/Cursors.h"

#include "assets/AssetFiles.h"
#include "assets/HelpText.h"
#include "assets/Sound.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTextStream>

namespace dy {

MouseCursor::MouseCursor(int id, QImage image, QPoint hotSpot)
    : id_(id), image_(std::move(image)), hotSpot_(hotSpot) {}

QCursor MouseCursor::cursor() const {
    return QCursor(QPixmap::fromImage(image_), hotSpot_.x(), hotSpot_.y());
}

CursorStore::CursorStore(FolderLookup folder) : folder_(std::move(folder)) {}

CursorPtr CursorStore::getCursor(int id) const {
    const QString resources = folder_ ? folder_() : QString();
    // With no folder lookup, or an empty folder, there is no cursor.
    if (resources.isEmpty()) return nullptr;
    const QDir folder(QDir(resources).filePath(kCursorFolder));
    QFile table(folder.filePath(kCursorTable));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return nullptr;
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        // A table line reads "id file hotX hotY", e.g. "5 hand.png 3 4" gives id 5 with hot spot
        // 3, 4; lines with another field count or id are passed over.
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        bool ok[3] = {false, false, false};
        if (f.size() != 4 || f[0].toInt(&ok[0]) != id) continue;
        const QPoint hot(f[2].toInt(&ok[1]), f[3].toInt(&ok[2]));
        // The first line with the id decides, even when it is bad. ok[0] matters for id 0, since a
        // non-number also parses to 0.
        if (!ok[0] || !ok[1] || !ok[2]) return nullptr;
        // Only a plain file name inside the cursor folder.
        if (f[1].contains('/') || f[1].contains('\\') || f[1].startsWith('.')) return nullptr;
        QImage image(folder.filePath(f[1]));
        // An unreadable image, or a hot spot outside it, gives no cursor.
        if (image.isNull() || !image.rect().contains(hot)) return nullptr;
        return std::make_shared<MouseCursor>(
            id, image.convertToFormat(QImage::Format_ARGB32_Premultiplied), hot);
    }
    return nullptr;
}

CursorStore& cursorStore() {
    static CursorStore store;
    return store;
}

CursorCache::CursorCache(const CursorStore& store) : store_(store) {}

CursorPtr CursorCache::cursor(CursorId id) {
    CursorPtr& slot = slots_[static_cast<std::size_t>(id)];
    // A null result is not kept: the slot stays empty, so the next call reads the table again.
    if (!slot) slot = store_.getCursor(cursorItem(id).resourceId);
    return slot;
}

void CursorCache::release() {
    for (CursorPtr& slot : slots_)
        slot.reset();
}

CursorCache& programCursors() {
    static CursorCache cache(cursorStore());
    return cache;
}

#define DY_CURSOR(name, id)                                                                        \
    CursorPtr name() {                                                                             \
        return programCursors().cursor(CursorId::name);                                            \
    }
#include "assets/CursorList.h"
#undef DY_CURSOR

void releaseAssetCaches() {
    programSound().release();
    programHelpText().release();
    programCursors().release();
}

} // namespace dy
