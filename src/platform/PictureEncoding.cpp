/*
 * Encodes an image as JPEG bytes by writing it through QImageWriter into an in-memory buffer.
 * Encodes bytes as standard base64 into a string sized exactly in advance, inserting a line end
 * before a character whenever the current line is full.
 */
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
    // A null image or a failed write returns empty bytes, and anything already written is dropped.
    if (image.isNull() || !writer.write(image)) return {};
    return bytes;
}

QString encodeBase64(const QByteArray& bytes, int lineLength, QChar lineEnd) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const qsizetype n = bytes.size();
    // Every started group of three bytes takes four characters; for example, 5 bytes give 8
    // characters.
    const qsizetype chars = (n + 2) / 3 * 4;
    // Line ends go only between lines: 8 characters with lineLength 4 give (8 - 1) / 4 = 1 break.
    // A lineLength of zero or less gives none.
    const qsizetype breaks = lineLength > 0 && chars > 0 ? (chars - 1) / lineLength : 0;
    QString out(chars + breaks, Qt::Uninitialized);
    QChar* to = out.data();
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype column = 0;
    auto put = [&](char c) {
        // The break is written just before the first character of a new line, so none trails the
        // last line.
        if (lineLength > 0 && column == lineLength) {
            *to++ = lineEnd;
            column = 0;
        }
        *to++ = QLatin1Char(c);
        ++column;
    };
    qsizetype i = 0;
    for (; i + 2 < n; i += 3) {
        const unsigned v = (from[i] << 16) | (from[i + 1] << 8) | from[i + 2];
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(kAlphabet[(v >> 6) & 63]);
        put(kAlphabet[v & 63]);
    }
    if (i < n) {
        // One leftover byte yields two characters and "=="; two leftover bytes yield three
        // characters and "=".
        const unsigned v = (from[i] << 16) | (i + 1 < n ? from[i + 1] << 8 : 0);
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=');
        put('=');
    }
    return out;
}

} // namespace dy
