#pragma once
// Picture encodings: a JPEG file's bytes and base64 text broken into lines.
#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QString>

namespace dy {

// The bytes of a JPEG file of the image at quality 0..100; empty when encoding fails.
QByteArray pictureToJPEGString(const QImage& image, int quality);

// Base64 of the bytes in lines of `lineLength` characters separated by `lineEnd` (no line
// end after the last line).
QString encodeBase64(const QByteArray& bytes, int lineLength, QChar lineEnd);

} // namespace dy
