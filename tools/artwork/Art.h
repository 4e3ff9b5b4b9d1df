#pragma once
// Shared helpers of the artwork generator: sprites (transparent images) and how a sprite
// becomes a file: an opaque picture, the colour part of a masked picture, its mask, a
// ghost mask, or a picture with an alpha channel.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

enum class Output {
    Opaque,    // the sprite over white, no transparency
    Colour,    // the colours of a masked picture (white where nothing is drawn)
    Mask,      // grey mask: black shows, white hides
    GhostMask, // the mask of the translucent ghost form
    Alpha,     // colours with an alpha channel
};

struct Rule {
    std::string name; // catalogue item name
    std::function<QImage()> draw;
    Output output;
};
using Rules = std::vector<Rule>;

// How much of a ghost shows: a fully covered pixel gets the mask grey 129.
inline constexpr double kGhostOpacity = 126.0 / 255.0;

QImage sprite(int w, int h); // transparent, ARGB32 premultiplied
// A sprite painted by f (antialiasing on).
QImage painted(int w, int h, const std::function<void(QPainter&)>& f);
void smooth(QPainter& p); // antialiased painting
QImage finish(const QImage& sprite, Output out);

// Pixel art: rows of letters looked up in a palette; '.' is empty.
using Palette = std::map<char, QColor>;
QImage pixelArt(const std::vector<std::string>& rows, const Palette& palette);
// Left halves of a symmetric picture, mirrored into rows of `width` letters (an odd width
// keeps the last letter of each half as the middle column).
std::vector<std::string> mirrored(const std::vector<std::string>& halves, int width);

QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);
inline const QString kSans = QStringLiteral("Liberation Sans");

// Colours shared by several groups.
inline const QColor kInk(0x1c, 0x1c, 0x1c);
inline const QColor kPitchGreen(0x12, 0xbd, 0x57);
inline const QColor kPitchLight(0x0f, 0xc6, 0x5d);

} // namespace art
