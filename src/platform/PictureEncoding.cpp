#include "platform/PictureEncoding.h"

#include <QBuffer>
#include <QImageWriter>

namespace dy {

QByteArray pictureToJPEGString(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (image.isNull() || !writer.write(image)) return {};
    return bytes;
}

QString encodeBase64(const QByteArray& bytes, int lineLength, QChar lineEnd) {
    const QByteArray text = bytes.toBase64();
    if (lineLength <= 0 || text.size() <= lineLength) return QString::fromLatin1(text);
    QString out;
    out.reserve(text.size() + text.size() / lineLength + 1);
    for (qsizetype i = 0; i < text.size(); i += lineLength) {
        if (i > 0) out += lineEnd;
        out += QLatin1String(text.constData() + i, qMin<qsizetype>(lineLength, text.size() - i));
    }
    return out;
}

} // namespace dy
