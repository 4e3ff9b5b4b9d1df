#pragma once
// Writing a page picture as a JPEG file.
#include <QString>

class QImage;

namespace dy {

// Writes the image as a JPEG of quality 100 that records `dpi` dots per inch. The file is
// written beside the target and renamed over it when complete, so a failure leaves no
// partial file and an earlier file as it was. True when the file holds the picture.
bool writeJpeg(const QImage& image, const QString& path, int dpi);

} // namespace dy
