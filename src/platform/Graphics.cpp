/*
 * Draws onto one of three surfaces (a Picture, a bare QImage, or a painter the caller supplies)
 * using the colour, pen size, opacity and text settings held in the object. Every primitive goes
 * through withPainter. It uses the external painter, reuses a pass painter kept open while a
 * PaintPass lives, or opens a painter for the one call. A static list of the objects holding pass
 * painters lets one Graphics close another's painter on a shared image before it paints. After
 * drawing on an image, changed() touches the Picture and runs the change callback.
 */
#include "platform/Graphics.h"

#include "platform/LineSpans.h"
#include "platform/Numbers.h"
#include "platform/Object2D.h"
#include "platform/ShapeStamps.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace dy {

// Maps the fallback names (empty, "system", "arial", in any case and with surrounding spaces) to
// installed families; any other name passes through as written.
QString resolveFontFamily(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n.isEmpty() || n == QLatin1String("system") || n == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("geneva")) return QStringLiteral("DejaVu Sans");
    return name;
}

QFont makeFont(const QString& name, double pixelSize, bool bold, bool italic, bool underline) {
    // The last few fonts made are handed out again: copies share what Qt has worked out for
    // a font (its font engine), which a font made anew looks up again.
    struct Made {
        QString name;
        double pixelSize = 0;
        bool bold = false, italic = false, underline = false;
        QFont font;
    };
    // Eight cached fonts per thread, replaced round robin: next points at the oldest slot, so a
    // ninth distinct font overwrites the first one made.
    thread_local std::array<std::optional<Made>, 8> made;
    thread_local std::size_t next = 0;
    // The key is the requested name, not the resolved family, so "Arial" and "arial" take separate
    // slots.
    for (const std::optional<Made>& m : made)
        if (m && m->pixelSize == pixelSize && m->bold == bold && m->italic == italic &&
            m->underline == underline && m->name == name)
            return m->font;
    QFont f(resolveFontFamily(name));
    // A positive size is rounded and kept at least 1, so any size below a pixel gives 1; zero or a
    // negative size falls back to 12.
    f.setPixelSize(pixelSize > 0 ? qMax(1, Round(pixelSize)) : 12);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    made[next] = Made{name, pixelSize, bold, italic, underline, f};
    next = (next + 1) % made.size();
    return f;
}

Graphics::Graphics(Picture* picture)
    : picture_(picture), width_(picture->width()), height_(picture->height()) {}

Graphics::Graphics(QImage* image)
    : image_(image), width_(image->width()), height_(image->height()) {}

Graphics::Graphics(QPainter* painter, int width, int height)
    : external_(painter), width_(width), height_(height) {}

Graphics::~Graphics() {
    closePassPainter();
}

// The Picture or image is asked each time rather than trusting the size taken at construction;
// width_ serves only the external painter.
int Graphics::width() const {
    if (picture_) return picture_->width();
    if (image_) return image_->width();
    return width_;
}

int Graphics::height() const {
    if (picture_) return picture_->height();
    if (image_) return image_->height();
    return height_;
}

void Graphics::changed() {
    if (picture_) picture_->touch();
    if (onChange_) onChange_();
}

namespace {

// The Graphics objects that hold a pass painter open, so that another one painting the
// same image can have it closed first (an image takes one painter at a time).
std::vector<Graphics*>& openPassPainters() {
    static std::vector<Graphics*> open;
    return open;
}

// Shapes are drawn unsmoothed so that their edges land on whole pixels; text keeps its smoothing.
void setUpPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

} // namespace

Graphics::PaintPass::PaintPass(Graphics& g) : g_(g) {
    // Passes may nest on one Graphics, and the count lets only the outermost destructor close the
    // pass painter.
    ++g_.passDepth_;
}

Graphics::PaintPass::~PaintPass() {
    if (--g_.passDepth_ == 0) g_.closePassPainter();
}

QImage* Graphics::target() {
    QImage* t = picture_ ? &picture_->mutableImage() : image_;
    return t && !t->isNull() ? t : nullptr;
}

QPainter* Graphics::openPassPainter(QImage* t) {
    // The open painter is reused only for the same image; a different target closes the old
    // painter first.
    if (passPainter_ && passTarget_ == t && passPainter_->isActive()) return passPainter_.get();
    closePassPainter();
    // An image takes one active painter, so another Graphics holding one on it must close it
    // before begin can succeed.
    if (t->paintingActive()) {
        for (Graphics* other : openPassPainters())
            if (other != this && other->passTarget_ == t) {
                other->closePassPainter();
                break;
            }
    }
    auto p = std::make_unique<QPainter>();
    // A nullptr return sends withPainter on to its one-off painter.
    if (!p->begin(t)) return nullptr;
    setUpPainter(*p);
    passPainter_ = std::move(p);
    passTarget_ = t;
    // Registered so that other objects can close it; closePassPainter removes the entry again.
    openPassPainters().push_back(this);
    return passPainter_.get();
}

void Graphics::closePassPainter() {
    if (!passPainter_) return;
    passPainter_->end();
    passPainter_.reset();
    passTarget_ = nullptr;
    auto& open = openPassPainters();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void Graphics::withPainter(const std::function<void(QPainter&)>& f) {
    // save/restore hands the caller's painter back with its own opacity, hints and whatever f
    // changed.
    if (external_) {
        external_->save();
        external_->setRenderHint(QPainter::Antialiasing, false);
        external_->setOpacity(opacity_);
        f(*external_);
        external_->restore();
        return;
    }
    QImage* t = target();
    if (!t) return;
    // Within a pass the painter stays open across calls, which saves a begin and end per
    // primitive; save/restore keeps one call's pen, brush and hints from reaching the next.
    if (passDepth_ > 0) {
        if (QPainter* p = openPassPainter(t)) {
            p->save();
            p->setOpacity(opacity_);
            f(*p);
            p->restore();
            changed();
            return;
        }
    }
    // Outside a pass, another object's pass painter on this image would make begin fail, so it is
    // closed first.
    if (t->paintingActive())
        for (Graphics* other : openPassPainters())
            if (other != this && other->passTarget_ == t) {
                other->closePassPainter();
                break;
            }
    QPainter p(t);
    setUpPainter(p);
    p.setOpacity(opacity_);
    f(p);
    p.end();
    changed();
}

QFont Graphics::currentFont() const {
    return makeFont(textFont_, textSize_, bold_, italic_, underline_);
}

void Graphics::clearRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    withPainter([&](QPainter& p) {
        // Clearing always paints opaque white and ignores the object's opacity.
        p.setOpacity(1.0);
        p.fillRect(QRect(x, y, w, h), Qt::white);
    });
}

void Graphics::fillRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) { p.fillRect(QRect(x, y, w, h), c); });
}

void Graphics::drawRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    const int pw = qMax(1, penWidth_), ph = qMax(1, penHeight_);
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        // When the bands would meet in the middle, the whole box is solid: a 3-pixel pen on a
        // 5-wide box (6 ≥ 5) fills it.
        if (2 * pw >= w || 2 * ph >= h) {
            p.fillRect(QRect(x, y, w, h), c);
            return;
        }
        // Four bands inside the box; the corners are covered once.
        QPainterPath path;
        path.addRect(x, y, w, h);
        path.addRect(x + pw, y + ph, w - 2 * pw, h - 2 * ph);
        // Odd-even filling leaves the inner rectangle empty, which gives a frame pw thick at left
        // and right and ph at top and bottom, all inside the box.
        path.setFillRule(Qt::OddEvenFill);
        p.fillPath(path, c);
    });
}

void Graphics::fillOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        QPainterPath path;
        path.addEllipse(QRectF(x, y, w, h));
        p.fillPath(path, c);
    });
}

void Graphics::drawOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    const int pw = qMax(1, penWidth_), ph = qMax(1, penHeight_);
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        QPainterPath path;
        path.addEllipse(QRectF(x, y, w, h));
        // A pen too thick for the oval leaves only the outer ellipse, so the oval is filled, as
        // drawRect does.
        if (2 * pw < w && 2 * ph < h) {
            path.addEllipse(QRectF(x + pw, y + ph, w - 2 * pw, h - 2 * ph));
            path.setFillRule(Qt::OddEvenFill);
        }
        p.fillPath(path, c);
    });
}

void Graphics::drawLine(int x1, int y1, int x2, int y2) {
    // Only the part of the line whose pen reaches the surface is walked (LineSpans.h).
    const std::vector<QRect> spans =
        lineSpans(x1, y1, x2, y2, penWidth_, penHeight_, width(), height());
    if (spans.empty()) return;
    // Opaque spans on an image of 32-bit pixels are stored straight: what filling them gives,
    // without a painter call per row. An image shared with a copy would be detached by the
    // write from under an open painter, so it is left to the painter.
    QImage* t = external_ ? nullptr : target();
    // The direct path needs full opacity and a format that stores one QRgb per pixel.
    if (t && opacity_ >= 1.0 && t->isDetached() &&
        (t->format() == QImage::Format_RGB32 || t->format() == QImage::Format_ARGB32 ||
         t->format() == QImage::Format_ARGB32_Premultiplied)) {
        // Alpha is forced to 255; at full alpha the premultiplied and plain values are the same.
        const QRgb v = 0xFF000000u | fore_.rgb;
        uchar* bits = t->bits();
        const qsizetype stride = t->bytesPerLine();
        for (const QRect& r : spans)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                // Rows are reached through bytesPerLine, which can exceed four bytes per pixel
                // when rows are padded.
                QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride) + r.left();
                std::fill(row, row + r.width(), v);
            }
        changed();
        return;
    }
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        // One call for all spans: the same pixels as filling each (no outline, no smoothing).
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRects(spans.data(), int(spans.size()));
    });
}

void Graphics::fillPolygon(const QPolygon& points) {
    if (points.size() < 3) return;
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        QPainterPath path;
        path.addPolygon(QPolygonF(points));
        path.closeSubpath();
        p.fillPath(path, c);
    });
}

void Graphics::drawPolygon(const QPolygon& points) {
    // Consecutive points are joined, and from three points on the last joins the first: two points
    // give one segment, and a single point draws nothing.
    for (int i = 0; i + 1 < points.size(); ++i)
        drawLine(points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y());
    if (points.size() > 2)
        drawLine(points.last().x(), points.last().y(), points.first().x(), points.first().y());
}

void Graphics::fillPath(const QPainterPath& path, bool antialias) {
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, antialias);
        p.fillPath(path, c);
    });
}

void Graphics::strokePath(const QPainterPath& path, double width, bool antialias) {
    const QColor c = fore_.toQColor();
    withPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, antialias);
        QPen pen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.strokePath(path, pen);
    });
}

void Graphics::drawPicture(const Picture* pic, int x, int y) {
    if (!pic) return;
    drawPicture(pic, x, y, pic->width(), pic->height());
}

void Graphics::drawPicture(const Picture* pic, int dx, int dy, int dw, int dh, int sx, int sy,
                           int sw, int sh) {
    if (!pic || dw <= 0 || dh <= 0 || pic->width() <= 0 || pic->height() <= 0) return;
    // A negative source size reaches the picture's edge: sw -1 with sx 10 on a 50-wide picture
    // gives 40.
    if (sw < 0) sw = pic->width() - sx;
    if (sh < 0) sh = pic->height() - sy;
    if (sw <= 0 || sh <= 0) return;
    drawImage(pic->composed(), QRect(dx, dy, dw, dh), QRect(sx, sy, sw, sh));
}

void Graphics::drawImage(const QImage& img, const QRect& dest, const QRect& source) {
    if (img.isNull() || dest.isEmpty()) return;
    const QRect src = source.isNull() ? img.rect() : source;
    withPainter([&](QPainter& p) {
        // Smoothing is used only when the image is scaled, so a 1:1 copy keeps exact pixels.
        p.setRenderHint(QPainter::SmoothPixmapTransform, src.size() != dest.size());
        p.drawImage(dest, img, src);
    });
}

namespace {

void paintObject(QPainter& p, const Object2D& shape, double x, double y) {
    // When drawStamped reports that it drew the shape, nothing more is painted.
    if (drawStamped(p, shape, x, y)) return;
    p.save();
    // The translation comes first, so the rotation and scale act about the shape's own position
    // rather than the surface origin.
    p.translate(x + shape.x, y + shape.y);
    // Rotation is held in radians and Qt takes degrees: π/2 becomes 90.
    p.rotate(shape.rotation * 180.0 / std::numbers::pi); // clockwise on the screen
    p.scale(shape.scale, shape.scale);
    shape.paint(p);
    p.restore();
}

} // namespace

void Graphics::drawObject(const Object2D& shape, double x, double y) {
    withPainter([&](QPainter& p) {
        // Vector shapes are smoothed; the primitives above are not.
        p.setRenderHint(QPainter::Antialiasing, true);
        paintObject(p, shape, x, y);
    });
}

void Graphics::drawObject(const Object2D& shape, double x, double y, ShapeImprint& kept) {
    withPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        if (!kept.draw(p, shape, x, y)) paintObject(p, shape, x, y);
    });
}

void Graphics::drawObjects(const std::vector<PlacedObject>& objects) {
    if (objects.empty()) return;
    withPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const PlacedObject& o : objects)
            if (o.shape) paintObject(p, *o.shape, o.x, o.y);
    });
}

QStringList Graphics::wrapLines(const QString& text, int wrapWidth) const {
    const QFontMetrics fm(currentFont());
    QStringList out;
    // CRLF, CR and LF line breaks all become LF before the text is split into paragraphs.
    const QStringList paragraphs = QString(text)
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                       .split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        if (wrapWidth <= 0) {
            out << para;
            continue;
        }
        QString line;
        // Splitting on single spaces keeps runs of spaces: "a  b" yields an empty word, and the
        // join restores both spaces.
        const QStringList words = para.split(QLatin1Char(' '));
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word starts a new line only when the line already holds one, so a single word
            // wider than wrapWidth stays whole on its own line.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > wrapWidth) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        out << line;
    }
    return out;
}

void Graphics::drawString(const QString& text, double x, double y, int wrapWidth) {
    const QFont font = currentFont();
    const QColor c = fore_.toQColor();
    // One line needs neither breaking nor the line height.
    const bool oneLine =
        wrapWidth <= 0 && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
    const QStringList lines = oneLine ? QStringList{text} : wrapLines(text, wrapWidth);
    const int lineHeight = oneLine ? 0 : QFontMetrics(font).height();
    withPainter([&](QPainter& p) {
        p.setFont(font);
        p.setPen(c);
        // y is the baseline of the first line; each later line moves down by the font's height.
        double baseline = y;
        for (const QString& line : lines) {
            p.drawText(QPointF(x, baseline), line);
            baseline += lineHeight;
        }
    });
}

int Graphics::stringWidth(const QString& text) const {
    return QFontMetrics(currentFont()).horizontalAdvance(text);
}

int Graphics::stringHeight(const QString& text, int wrapWidth) const {
    // The wrapped lines are counted, so the result matches what drawString lays out for the same
    // width.
    return int(wrapLines(text, wrapWidth).size()) * textHeight();
}

int Graphics::textHeight() const {
    return QFontMetrics(currentFont()).height();
}

int Graphics::textAscent() const {
    return QFontMetrics(currentFont()).ascent();
}

Color Graphics::pixel(int x, int y) const {
    // Raster painters write straight into the image, so an open pass painter can stay.
    if (picture_) return picture_->pixel(x, y);
    // Outside the image, or with only an external painter, the result is the default Color.
    if (image_ && x >= 0 && y >= 0 && x < image_->width() && y < image_->height())
        return Color::fromQRgb(image_->pixel(x, y));
    return Color();
}

void Graphics::setPixel(int x, int y, Color c) {
    // A direct write may detach the image from under an open painter: close it first.
    closePassPainter();
    if (picture_) {
        picture_->setPixel(x, y, c);
    } else if (image_ && x >= 0 && y >= 0 && x < image_->width() && y < image_->height()) {
        image_->setPixel(x, y, 0xFF000000u | c.rgb);
    } else if (external_) {
        withPainter([&](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), c.toQColor()); });
    }
}

QRgb* Graphics::pixelRow(int y) {
    if (external_) return nullptr;
    // The pass painter is closed before a row is handed out, so that the caller can write straight
    // into the image.
    closePassPainter();
    if (picture_) return picture_->pixelRow(y);
    // Only RGB32 images hand out rows, because the caller writes QRgb values; any other format
    // gives nullptr.
    if (!image_ || y < 0 || y >= image_->height() || image_->format() != QImage::Format_RGB32)
        return nullptr;
    return reinterpret_cast<QRgb*>(image_->scanLine(y));
}

} // namespace dy
