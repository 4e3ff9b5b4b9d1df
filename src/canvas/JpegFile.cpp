#include "canvas/JpegFile.h"

#include "platform/Numbers.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace dy {

bool writeJpeg(const QImage& image, const QString& path, int dpi) {
    if (image.isNull() || path.isEmpty()) return false;
    QImage page = image.convertToFormat(QImage::Format_RGB32);
    const int dotsPerMeter = Round(dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(100);
    if (!writer.write(page)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace dy
