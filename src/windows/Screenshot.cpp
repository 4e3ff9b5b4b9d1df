#include "windows/Screenshot.h"

#include "platform/PictureEncoding.h"

#include <QImageReader>
#include <QPainter>

namespace dy {
namespace {

bool acceptableSize(QSize s) {
    return s.width() > 0 && s.height() > 0 &&
           static_cast<qint64>(s.width()) * s.height() <= kMaxScreenshotPixels;
}

} // namespace

std::optional<Screenshot> takeScreenshot(const QImage& picture) {
    if (picture.isNull() || !acceptableSize(picture.size())) return std::nullopt;
    const int pw = picture.width(), ph = picture.height();
    // The full-size copy starts white, so transparent parts come out white.
    QImage copy(pw, ph, QImage::Format_RGB32);
    if (copy.isNull()) return std::nullopt;
    if (picture.hasAlphaChannel()) {
        copy.fill(Qt::white);
        QPainter p(&copy);
        p.drawImage(0, 0, picture);
    } else {
        copy = picture.convertToFormat(QImage::Format_RGB32);
    }
    Screenshot s;
    s.preview = copy.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray jpeg = pictureToJPEGString(copy, 90);
    if (jpeg.isEmpty()) return std::nullopt;
    s.base64 = encodeBase64(jpeg, 72, QChar(13));
    return s;
}

QImage readScreenshotFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead() || !acceptableSize(reader.size())) return {};
    return reader.read();
}

} // namespace dy
