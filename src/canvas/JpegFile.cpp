/*
 * Converts the image to RGB32 and stamps the dpi into it. It encodes the JPEG wholly in memory and
 * only then hands the bytes to writeFileSafely, so a failed encoding never touches the file.
 */
#include "canvas/JpegFile.h"

#include "platform/NativeFileNames.h"
#include "platform/Numbers.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace dy {

bool writeJpeg(const QImage& image, const QString& path, int dpi) {
    if (image.isNull() || path.isEmpty()) return false;
    QImage page = image.convertToFormat(QImage::Format_RGB32);
    // 96 dpi / 0.0254 is 3779.5…, stored as 3780 dots per metre.
    const int dotsPerMeter = Round(dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(page)) return false;
    buffer.close();
    return writeFileSafely(path, bytes) == SafeWrite::Written;
}

} // namespace dy
