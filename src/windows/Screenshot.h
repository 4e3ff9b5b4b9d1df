#pragma once
// What a dropped screenshot becomes: a 64 x 64 preview (squeezed, proportions not kept) and
// the base64 text (72-character lines joined by CR) of a quality-90 JPEG of the picture at
// its own size, laid on white.
#include <QImage>
#include <QString>
#include <optional>

namespace dy {

// Pictures beyond this many pixels are refused.
constexpr qint64 kMaxScreenshotPixels = 8192LL * 8192LL;

struct Screenshot {
    QImage preview;
    QString base64;
};

// Nothing for a null or oversized picture, or when the JPEG encoder fails.
std::optional<Screenshot> takeScreenshot(const QImage& picture);

// A dropped file read as a picture; null when it cannot be read or is oversized.
QImage readScreenshotFile(const QString& path);

} // namespace dy
