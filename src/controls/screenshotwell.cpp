/*
 * A drag is checked against the well's settings twice, once on enter and again on drop, and only
 * an accepted drop reaches onDrop, wrapped by guarded. What onDrop receives comes from firstItem,
 * which prefers image data and otherwise takes the first URL when it is a local file.
 */
#include "controls/screenshotwell.h"

#include "controls/EventGuard.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace dy {

screenshotwell::screenshotwell(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(true);
}

bool screenshotwell::takesFile(const QString& path) const {
    // With no extensions given, no file is taken.
    for (const QString& ext : extensions_)
        if (path.endsWith(ext, Qt::CaseInsensitive)) return true;
    return false;
}

bool screenshotwell::accepts(const QMimeData& data) const {
    if (pictures_ && data.hasImage()) return true;
    if (data.hasUrls()) {
        const QList<QUrl> urls = data.urls();
        // Only the first URL is judged; later ones never count.
        return !urls.isEmpty() && urls.first().isLocalFile() &&
               takesFile(urls.first().toLocalFile());
    }
    return false;
}

DropItem screenshotwell::firstItem(const QMimeData& data) {
    DropItem item;
    // Image data wins even when the drop was accepted for its file, since firstItem does not
    // consult the well's settings.
    if (data.hasImage()) {
        item.pictureAvailable = true;
        item.picture = qvariant_cast<QImage>(data.imageData());
    } else if (data.hasUrls() && !data.urls().isEmpty() && data.urls().first().isLocalFile()) {
        item.fileAvailable = true;
        item.file = data.urls().first().toLocalFile();
    }
    return item;
}

void screenshotwell::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData() && accepts(*e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void screenshotwell::dropEvent(QDropEvent* e) {
    if (!e->mimeData() || !accepts(*e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    const DropItem item = firstItem(*e->mimeData());
    if (onDrop) guarded("screenshotwell.DropObject", [&] { onDrop(item); });
}

} // namespace dy
