#pragma once
// A picture: an RGB image with an optional mask picture of the same size.
// In the mask white hides, black shows and grey blends.
#include "platform/Color.h"

#include <QImage>
#include <memory>

namespace dy {

class Graphics;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

class Picture {
public:
    Picture(int width, int height); // filled with white
    explicit Picture(QImage image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    static PicturePtr create(int width, int height) {
        return std::make_shared<Picture>(width, height);
    }
    // Loads a file; null when it cannot be read.
    static PicturePtr open(const QString& path);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The picture's own graphics, the same object on every call, keeping its state.
    Graphics& graphics();

    // The mask, created on first use (all black: everything shows).
    Picture& mask();
    bool hasMask() const { return mask_ != nullptr; }
    void setMask(PicturePtr mask);
    PicturePtr maskPtr() const { return mask_; }

    // Per-pixel access inside the picture; outside it reads black and writes nothing.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    // Row y's pixels as stored, to read and write in place, one whole row per call: the low
    // 24 bits of each are the colour pixel() reads; a pixel written is 0xFF000000 | rgb, as
    // setPixel() writes it. Null outside the picture or when its image is no RGB32 image.
    // Counts as a change of the pixels.
    QRgb* pixelRow(int y);

    // The RGB image (without the mask).
    const QImage& image() const { return image_; }
    QImage& mutableImage();

    // The picture with its mask applied as alpha; cached until either changes.
    const QImage& composed() const;

    // Called by Graphics after each change of the pixels.
    void touch() { ++revision_; }
    std::uint64_t revision() const { return revision_; }

private:
    QImage image_;
    PicturePtr mask_;
    std::unique_ptr<Graphics> graphics_;
    std::uint64_t revision_ = 1;
    mutable QImage composed_;
    mutable std::uint64_t composedRevision_ = 0;
    mutable std::uint64_t composedMaskRevision_ = 0;
    mutable bool composedHadMask_ = false;
};

} // namespace dy
