/*
 * Turns a dropped picture into a 64 x 64 preview and the base64 text of a JPEG, refusing pictures
 * that are empty or too large. takeScreenshot first flattens the picture onto an opaque RGB32
 * copy, then builds both the preview and the JPEG from that same copy. readScreenshotFile checks a
 * file's size before decoding it.
 */
#include "windows/Screenshot.h"

#include "platform/PictureEncoding.h"

#include <QImageReader>
#include <QPainter>

namespace dy {
namespace {

bool acceptableSize(QSize s) {
    // Both sides must be positive. The product is taken in qint64, so 50000 x 50000 = 2.5e9 is
    // compared against the limit instead of overflowing int.
    return s.width() > 0 && s.height() > 0 &&
           static_cast<qint64>(s.width()) * s.height() <= kMaxScreenshotPixels;
}

// The whole picture squeezed into 64 x 64: a large one is first sampled down to 256 x 256
// (every so many pixels), then smoothed.
QImage preview64(const QImage& rgb32) {
    const int pw = rgb32.width(), ph = rgb32.height();
    QImage source = rgb32;
    // Only a side over 256 is sampled down. For example, 1000 x 200 becomes 256 x 200: row y reads
    // source row y*200/200 = y, and column x reads x*1000/256.
    if (pw > 256 || ph > 256) {
        const int sw = qMin(pw, 256), sh = qMin(ph, 256);
        source = QImage(sw, sh, QImage::Format_RGB32);
        for (int y = 0; y < sh; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(
                rgb32.constScanLine(static_cast<int>(static_cast<qint64>(y) * ph / sh)));
            auto* out = reinterpret_cast<QRgb*>(source.scanLine(y));
            for (int x = 0; x < sw; ++x)
                out[x] = in[static_cast<qint64>(x) * pw / sw];
        }
    }
    // The smooth scale starts from at most 256 x 256, so its cost stays bounded for any input.
    return source.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::optional<Screenshot> takeScreenshot(const QImage& picture) {
    if (picture.isNull() || !acceptableSize(picture.size())) return std::nullopt;
    const int pw = picture.width(), ph = picture.height();
    QImage copy;
    if (picture.hasAlphaChannel()) {
        // The full-size copy starts white, so transparent parts come out white.
        copy = QImage(pw, ph, QImage::Format_RGB32);
        // A copy that cannot be allocated ends the attempt with nothing.
        if (copy.isNull()) return std::nullopt;
        copy.fill(Qt::white);
        QPainter p(&copy);
        p.drawImage(0, 0, picture);
    } else {
        copy = picture.convertToFormat(QImage::Format_RGB32);
        if (copy.isNull()) return std::nullopt;
    }
    Screenshot s;
    s.preview = preview64(copy);
    const QByteArray jpeg = pictureToJPEGString(copy, 90);
    // An empty result means the encoder failed.
    if (jpeg.isEmpty()) return std::nullopt;
    s.base64 = encodeBase64(jpeg, 72, QChar(13));
    return s;
}

QImage readScreenshotFile(const QString& path) {
    QImageReader reader(path);
    // Orientation metadata is applied. Rotating a picture does not change its pixel count, so the
    // size check holds either way.
    reader.setAutoTransform(true);
    // The size is checked before read(), so an oversized file is never decoded; the empty return
    // is a null QImage.
    if (!reader.canRead() || !acceptableSize(reader.size())) return {};
    return reader.read();
}

} // namespace dy
