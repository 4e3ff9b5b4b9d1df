#pragma once
// The pictures the splash and About windows show, read from the Resources folder by file
// name. A picture that is missing or unreadable gives a null image: the window shows
// without it.
#include <QImage>
#include <QString>

namespace dy {

// The picture in the file; with a mask file, the mask applied (white hides, black shows).
QImage shellPicture(const QString& fileName, const QString& maskFileName = QString());

} // namespace dy
