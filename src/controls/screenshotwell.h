#pragma once
// An image well that keeps, besides the picture it shows, the picture dropped on it at
// its own size and that picture in the text form the bug report sends. It takes the drops
// its holder accepts (pictures, files with given extensions) and hands the first item of
// a drop to `onDrop`.
#include "platform/Picture.h"

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <functional>

class QMimeData;

namespace dy {

// The first item of a drop, as the well's holder sees it.
struct DropItem {
    bool pictureAvailable = false;
    QImage picture;
    bool fileAvailable = false;
    QString file; // a local path
};

class screenshotwell : public QLabel {
    Q_OBJECT
public:
    explicit screenshotwell(QWidget* parent = nullptr);

    PicturePtr bugreppic;
    QString picasbase64;

    void acceptPictureDrop() { pictures_ = true; }
    // Files whose name ends in one of the extensions (".png"), ignoring case.
    void acceptFileDrop(const QStringList& extensions) { extensions_ += extensions; }
    // True when the well takes this drag.
    bool accepts(const QMimeData& data) const;
    // The first item of the drag.
    static DropItem firstItem(const QMimeData& data);

    std::function<void(const DropItem&)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool takesFile(const QString& path) const;

    bool pictures_ = false;
    QStringList extensions_;
};

} // namespace dy
