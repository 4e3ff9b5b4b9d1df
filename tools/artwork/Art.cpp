/*
 * Builds the artwork generator's images from three starting points: sprite gives a transparent
 * premultiplied canvas, painted runs a drawing callback on one with the hints from smooth, and
 * pixelArt fills one from rows of letters through a palette, where mirrored first widens half
 * rows. finish then turns any such sprite into one Output form. colourPart either flattens it over
 * white or keeps its straight colours, maskPart maps its alpha to a grey mask, and Alpha only
 * changes the pixel format. font builds fully hinted fonts sized in pixels.
 */
#include "Art.h"

#include <cmath>
#include <stdexcept>

namespace art {

QImage sprite(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage painted(int w, int h, const std::function<void(QPainter&)>& f) {
    QImage img = sprite(w, h);
    QPainter p(&img);
    // The hints are set before f runs, so every callback starts antialiased; f can still change
    // the hints or any other painter state for its own strokes.
    smooth(p);
    f(p);
    return img;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

QImage colourPart(const QImage& s, bool overWhite) {
    // Converting to non-premultiplied ARGB32 makes qRed and the others return straight colour
    // rather than colour already scaled by alpha, which both branches below rely on.
    const QImage src = s.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // A fully transparent pixel becomes white in both modes, so the ground of the image is
            // always white.
            if (a == 0) {
                o[x] = qRgb(255, 255, 255);
            } else if (overWhite) {
                // This composites straight colour over white with rounding. For example, c 0 at
                // alpha 128 gives (0 + 255 * 127 + 127) / 255 = 32512 / 255, which is 127 after
                // integer division.
                auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
                o[x] = qRgb(blend(qRed(in[x])), blend(qGreen(in[x])), blend(qBlue(in[x])));
            } else {
                // In Colour mode a partly covered pixel keeps its full colour; the separate mask
                // carries the coverage.
                o[x] = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])); // unmultiplied colour
            }
        }
    }
    return out;
}

QImage maskPart(const QImage& s, double opacity) {
    const QImage src = s.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x)
            o[x] = static_cast<uchar>(255 - std::lround(qAlpha(in[x]) * opacity));
    }
    return out;
}

} // namespace

QImage finish(const QImage& s, Output out) {
    switch (out) {
    case Output::Opaque:
        return colourPart(s, true);
    case Output::Colour:
        return colourPart(s, false);
    case Output::Mask:
        return maskPart(s, 1.0);
    case Output::GhostMask:
        return maskPart(s, kGhostOpacity);
    case Output::Alpha:
        return s.convertToFormat(QImage::Format_ARGB32);
    }
    // This is reached only for a value outside the enumerators; the sprite is then returned
    // unconverted.
    return s;
}

QImage pixelArt(const std::vector<std::string>& rows, const Palette& palette) {
    const int h = static_cast<int>(rows.size());
    // An empty list gives a 0 x 0 image. The width comes from the first row, and every row must
    // match it or a runtime_error names the offending row.
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    QImage img = sprite(w, h);
    for (int y = 0; y < h; ++y) {
        if (static_cast<int>(rows[y].size()) != w)
            throw std::runtime_error("pixel art row " + std::to_string(y) + " has a wrong width");
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            // A '.' leaves the pixel transparent from sprite. Any other letter must be in the
            // palette or the call throws.
            if (c == '.') continue;
            const auto it = palette.find(c);
            if (it == palette.end())
                throw std::runtime_error(std::string("pixel art letter without colour: ") + c);
            img.setPixelColor(x, y, it->second);
        }
    }
    return img;
}

std::vector<std::string> mirrored(const std::vector<std::string>& halves, int width) {
    std::vector<std::string> rows;
    for (const std::string& half : halves) {
        // The first width / 2 letters are reversed and appended, and a half must have (width + 1)
        // / 2 letters. At width 10, halves of 5 become 5 + 5. At width 23, halves of 12 append
        // their first 11 reversed, so the 12th letter stays as the single middle column.
        const std::size_t keep = static_cast<std::size_t>(width / 2);
        if (half.size() != static_cast<std::size_t>((width + 1) / 2))
            throw std::runtime_error("half row of a wrong width: " + half);
        std::string right(half.begin(), half.begin() + static_cast<long>(keep));
        rows.push_back(half + std::string(right.rbegin(), right.rend()));
    }
    return rows;
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace art
