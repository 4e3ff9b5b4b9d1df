/*
 * Holds an RGB32 image together with an optional mask picture and a lazily created Graphics. Each
 * change of the pixels bumps a revision counter. composed() keys its cached masked image on this
 * picture's revision, the mask's revision and whether a mask exists. setPixel and pixelRow flush
 * an open Graphics before writing.
 */
#include "platform/Picture.h"

#include "platform/Graphics.h"

namespace dy {

// A negative width or height is clamped to zero, giving an empty image rather than a failed
// allocation.
Picture::Picture(int width, int height)
    : image_(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

Picture::~Picture() = default;

PicturePtr Picture::open(const QString& path) {
    QImage img(path);
    if (img.isNull()) return nullptr;
    auto pic = std::make_shared<Picture>(img.convertToFormat(QImage::Format_RGB32));
    // A file with alpha carries its own mask: transparent is white (hidden).
    if (img.hasAlphaChannel()) {
        QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        QImage m(argb.size(), QImage::Format_RGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            QRgb* dst = reinterpret_cast<QRgb*>(m.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                // The alpha becomes mask brightness: opaque (alpha 255) gives black 0, which
                // shows; fully transparent gives white 255, which hides; alpha 64 gives grey 191.
                int v = 255 - qAlpha(src[x]);
                dst[x] = qRgb(v, v, v);
            }
        }
        pic->setMask(std::make_shared<Picture>(m));
    }
    return pic;
}

Graphics& Picture::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(this);
    return *graphics_;
}

Picture& Picture::mask() {
    if (!mask_) {
        // The mask takes the picture's current size and is filled black, so composed() computes
        // alpha 255 - gray(black) = 255 and everything shows.
        mask_ = std::make_shared<Picture>(width(), height());
        mask_->image_.fill(Qt::black);
    }
    return *mask_;
}

void Picture::setMask(PicturePtr mask) {
    mask_ = std::move(mask);
    // The picture's own revision is bumped so the composed cache is rebuilt even if the new mask's
    // revision equals the old one's.
    touch();
}

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color();
    return Color::fromQRgb(image_.pixel(x, y));
}

void Picture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    if (graphics_) graphics_->flush(); // a write may detach the image from an open painter
    // The alpha byte is forced to 0xFF so the stored RGB32 pixel stays opaque.
    image_.setPixel(x, y, 0xFF000000u | c.rgb);
    touch();
}

QRgb* Picture::pixelRow(int y) {
    if (y < 0 || y >= height() || image_.format() != QImage::Format_RGB32) return nullptr;
    if (graphics_) graphics_->flush(); // writing may detach the image from an open painter
    // Counted as a change on every call, before the caller writes through the pointer, even if it
    // only reads.
    touch();
    return reinterpret_cast<QRgb*>(image_.scanLine(y));
}

QImage& Picture::mutableImage() {
    // Counted as a change once, at the call; writes made later through a kept reference bump
    // nothing.
    touch();
    return image_;
}

const QImage& Picture::composed() const {
    const std::uint64_t maskRev = mask_ ? mask_->revision() : 0;
    // The cache is reused only when all three match, so a change to the picture, a change to its
    // mask, or adding or removing a mask each rebuilds it.
    if (!composed_.isNull() && composedRevision_ == revision_ && composedMaskRevision_ == maskRev &&
        composedHadMask_ == (mask_ != nullptr))
        return composed_;
    if (!mask_) {
        composed_ = image_;
    } else {
        composed_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        const QImage& m = mask_->image_;
        for (int y = 0; y < image_.height(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            QRgb* dst = reinterpret_cast<QRgb*>(composed_.scanLine(y));
            const QRgb* ms =
                y < m.height() ? reinterpret_cast<const QRgb*>(m.constScanLine(y)) : nullptr;
            for (int x = 0; x < image_.width(); ++x) {
                // Mask brightness: white hides, black shows.
                int a = 255;
                if (ms && x < m.width()) a = 255 - qGray(ms[x]);
                // Mask grey 128 gives alpha 127, so a pure red pixel is stored premultiplied with
                // red scaled to about half.
                dst[x] = qPremultiply(qRgba(qRed(src[x]), qGreen(src[x]), qBlue(src[x]), a));
            }
        }
    }
    composedRevision_ = revision_;
    composedMaskRevision_ = maskRev;
    composedHadMask_ = mask_ != nullptr;
    return composed_;
}

} // namespace dy
