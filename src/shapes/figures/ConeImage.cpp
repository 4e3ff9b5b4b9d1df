#include "shapes/figures/ConeImage.h"

#include "platform/Graphics.h"

#include <cstdint>
#include <unordered_map>

namespace dy {

namespace {

// Turns a mask (RGB32) into the fill colour through it, premultiplied, as a masked picture
// composes: the mask's grey (qGray) hides, white wholly. In place: no second image of its
// size is made.
QImage maskedFill(QImage mask, Color fill) {
    const std::uint32_t rb = fill.rgb & 0xFF00FFu, g = (fill.rgb >> 8) & 0xFFu;
    const int w = mask.width(), h = mask.height();
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t m = row[x];
            const std::uint32_t grey =
                (((m >> 16) & 0xFFu) * 11 + ((m >> 8) & 0xFFu) * 16 + (m & 0xFFu) * 5) >> 5;
            const std::uint32_t a = 255 - grey;
            // qPremultiply of (a, fill)
            std::uint32_t t = rb * a;
            t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
            std::uint32_t u = g * a;
            u = (u + ((u >> 8) & 0xFFu) + 0x80u) & 0xFF00u;
            row[x] = u | t | (a << 24);
        }
    }
    mask.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied); // the same bytes
    return mask;
}

QImage makeImage(const PicturePtr& mask, QSize box, const QRect& part, Color fill) {
    QImage scaled;
    {
        Picture scaledMask(part.width(), part.height());
        scaledMask.graphics().drawPicture(mask.get(), -part.left(), -part.top(), box.width(),
                                          box.height());
        scaledMask.graphics().flush();
        scaled = scaledMask.image();
    } // the picture and its graphics are gone: the pixels are the image's alone
    return maskedFill(std::move(scaled), fill);
}

struct Key {
    const Picture* mask;
    int boxW, boxH, partX, partY, partW, partH;
    std::uint32_t fill;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::size_t h = std::hash<const void*>()(k.mask);
        for (std::uint64_t v :
             {std::uint64_t(unsigned(k.boxW)) << 32 | unsigned(k.boxH),
              std::uint64_t(unsigned(k.partX)) << 32 | unsigned(k.partY),
              std::uint64_t(unsigned(k.partW)) << 32 | unsigned(k.partH), std::uint64_t(k.fill)})
            h ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};

struct Entry {
    QImage image;
    PicturePtr mask; // held, so that its address stays its own
};

constexpr qsizetype kMaxImageBytes = 256 * 1024; // bigger images are not shared
constexpr qsizetype kMaxBytes = 8 * 1024 * 1024; // kept before the memo starts over
constexpr std::size_t kMaxImages = 1024;

struct Memo {
    std::unordered_map<Key, Entry, KeyHash> entries;
    qsizetype bytes = 0;
};

} // namespace

QImage coneScreenImage(const PicturePtr& mask, QSize box, const QRect& part, Color fill) {
    if (qsizetype(part.width()) * part.height() * 4 > kMaxImageBytes)
        return makeImage(mask, box, part, fill);
    thread_local Memo memo;
    const Key key{mask.get(), box.width(),  box.height(),  part.x(),
                  part.y(),   part.width(), part.height(), fill.rgb};
    if (const auto it = memo.entries.find(key); it != memo.entries.end()) return it->second.image;
    QImage made = makeImage(mask, box, part, fill);
    if (memo.entries.size() >= kMaxImages || memo.bytes + made.sizeInBytes() > kMaxBytes) {
        memo.entries.clear();
        memo.bytes = 0;
    }
    memo.bytes += made.sizeInBytes();
    memo.entries.emplace(key, Entry{made, mask});
    return made;
}

} // namespace dy
