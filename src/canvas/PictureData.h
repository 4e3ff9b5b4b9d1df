#pragma once
// A picture turned into the bytes of a picture file and back, by way of a file in the
// system's temporary folder.
#include "platform/Picture.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace dy {

// The bytes of a PNG file of the picture; empty for a null picture (no file touched)
// or when the temporary file cannot be made.
QByteArray getPictureData(const PicturePtr& picture);

// The picture that the bytes hold; null when they are no picture.
PicturePtr setPictureData(const QByteArray& data);

// Four random fractions below 9 as text, one after another: the random part of the
// temporary file's name.
QString generateRandomString();

namespace detail {
// The temporary file's name part comes from here; tests replace it. Null restores
// generateRandomString.
void setPictureNameSource(std::function<QString()> source);
} // namespace detail

} // namespace dy
