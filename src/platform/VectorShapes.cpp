#include "platform/VectorShapes.h"

#include "platform/Numbers.h"
#include "platform/PathCut.h"
#include "platform/PathRaster.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace dy {

namespace {

double percent(double v) {
    return std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 100.0) / 100.0;
}

QColor withOpacity(Color c, double opacity) {
    QColor q = c.toQColor();
    q.setAlphaF(float(percent(opacity)));
    return q;
}

// The width on the device of a pen of width w under the painter's transform.
double deviceWidth(const QPainter& p, double w) {
    const QTransform& t = p.transform();
    return w * std::sqrt(std::abs(t.determinant()));
}

// Moves the drawing by half a device pixel when an outline of odd device width is drawn,
// so that thin lines along whole coordinates stay sharp.
void alignOddStroke(QPainter& p, double width) {
    const std::int32_t w = Round(deviceWidth(p, width));
    if (w % 2 == 1) p.setTransform(p.transform() * QTransform::fromTranslate(0.5, 0.5));
}

// A path of this many elements or more, or reaching this far beyond the device, is filled
// by PathRaster: the engine's own fill of many long or crossing edges costs far more than
// what of them shows.
constexpr int kManyElements = 32;
constexpr double kFarBeyond = 256;

bool largeOnDevice(const QPainter& p, const QPainterPath& path) {
    if (path.elementCount() >= kManyElements) return true;
    const QPaintDevice* device = p.device();
    if (!device) return false;
    const QRectF near = QRectF(0, 0, device->width(), device->height())
                            .adjusted(-kFarBeyond, -kFarBeyond, kFarBeyond, kFarBeyond);
    return !near.contains(p.combinedTransform().mapRect(path.controlPointRect()));
}

// Fills as QPainter::fillPath does, with the same pixels: a large figure through PathRaster, or
// where it cannot, cut to the device first when it reaches far off it.
void fillPath(QPainter& p, const QPainterPath& path, const QColor& c) {
    if (largeOnDevice(p, path) && fillStraightPath(p, path, c)) return;
    if (!fillCutToDevice(p, path, c)) p.fillPath(path, c);
}

bool drawsOutline(const Object2D& s) {
    return s.borderWidth > 0 && percent(s.border) > 0;
}

// Draws the outline of a path: the stroke's area is filled with non-zero winding, so
// where the stroke overlaps itself (at corners) it is covered once and fully.
void strokeOutline(QPainter& p, const QPainterPath& path, const Object2D& s, Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(s.borderWidth);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath area = stroker.createStroke(path);
    area.setFillRule(Qt::WindingFill);
    fillPath(p, area, withOpacity(s.borderColor, s.border));
}

// How far an outline reaches beyond its path: half the width, a miter join up to twice
// the width, and the half-pixel move of odd widths.
double strokeReach(const Object2D& s) {
    return drawsOutline(s) ? 2 * std::max(0.0, s.borderWidth) + 1 : 0;
}

} // namespace

QPainterPath RectShape::outline(double w, double h) const {
    QPainterPath path;
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    return path;
}

QPainterPath OvalShape::outline(double w, double h) const {
    QPainterPath path;
    path.addEllipse(QRectF(-w / 2, -h / 2, w, h));
    return path;
}

void RectShape::paint(QPainter& p) const {
    paintLayer(p, 0);
    paintLayer(p, 1);
}

double RectShape::stampRadius() const {
    // The outline lies inside the box.
    return 0.5 * std::hypot(width, height);
}

void RectShape::stampKey(std::vector<double>& key) const {
    key.push_back(width);
    key.push_back(height);
}

void RectShape::paintLayer(QPainter& p, int layer) const {
    const double w = std::abs(width), h = std::abs(height);
    if (!(w > 0) || !(h > 0)) return;
    if (layer == 0) {
        if (percent(fill) > 0) p.fillPath(outline(w, h), withOpacity(fillColor, fill));
        return;
    }
    if (!drawsOutline(*this)) return;
    const double bw = borderWidth;
    if (2 * bw >= std::min(w, h)) {
        // The outline covers the whole inside.
        p.fillPath(outline(w, h), withOpacity(borderColor, border));
        return;
    }
    // The outline lies inside the box: stroke the box shrunk by half the width.
    strokeOutline(p, outline(w - bw, h - bw), *this, Qt::SquareCap);
}

void FigureShape::addLine(float x1, float y1, float x2, float y2) {
    const QPointF from(x1, y1), to(x2, y2);
    if (path_.elementCount() == 0 || path_.currentPosition() != from) {
        if (path_.elementCount() > 0) path_.closeSubpath();
        path_.moveTo(from);
    }
    path_.lineTo(to);
}

void FigureShape::paint(QPainter& p) const {
    paintParts(p, true, true);
}

double FigureShape::stampRadius() const {
    double r = 0;
    for (int i = 0; i < path_.elementCount(); ++i) {
        const QPainterPath::Element e = path_.elementAt(i);
        r = std::max(r, std::hypot(e.x, e.y));
    }
    return r + strokeReach(*this);
}

void FigureShape::stampKey(std::vector<double>& key) const {
    for (int i = 0; i < path_.elementCount(); ++i) {
        const QPainterPath::Element e = path_.elementAt(i);
        key.insert(key.end(), {double(e.type), e.x, e.y});
    }
}

void FigureShape::paintLayer(QPainter& p, int layer) const {
    paintParts(p, layer == 0, layer == 1);
}

void FigureShape::paintParts(QPainter& p, bool inside, bool outline) const {
    if (path_.elementCount() == 0) return;
    QPainterPath closed = path_;
    closed.closeSubpath();
    closed.setFillRule(Qt::WindingFill);
    const bool stroke = drawsOutline(*this);
    // The half-pixel move applies to the inside too, so that both meet.
    if (stroke) alignOddStroke(p, borderWidth);
    if (inside && percent(fill) > 0) fillPath(p, closed, withOpacity(fillColor, fill));
    if (outline && stroke) strokeOutline(p, closed, *this, Qt::FlatCap);
}

QPainterPath CurveShape::path() const {
    QPainterPath path(QPointF(0, 0));
    const QPointF end(x2, y2), c0(controlX[0], controlY[0]), c1(controlX[1], controlY[1]);
    if (order == 2)
        path.cubicTo(c0, c1, end);
    else if (order == 1)
        path.quadTo(c0, end);
    else
        path.lineTo(end);
    return path;
}

void CurveShape::paint(QPainter& p) const {
    if (!drawsOutline(*this)) return;
    alignOddStroke(p, borderWidth);
    strokeOutline(p, path(), *this, Qt::FlatCap);
}

double CurveShape::stampRadius() const {
    // The curve lies inside the hull of its end points and control points.
    double r = std::hypot(x2, y2);
    for (int i = 0; i < order && i < 2; ++i)
        r = std::max(r, std::hypot(controlX[i], controlY[i]));
    return r + strokeReach(*this);
}

void CurveShape::stampKey(std::vector<double>& key) const {
    key.insert(key.end(),
               {double(order), x2, y2, controlX[0], controlY[0], controlX[1], controlY[1]});
}

void CurveShape::paintLayer(QPainter& p, int layer) const {
    if (layer == 0) paint(p);
}

void PixmapShape::paint(QPainter& p) const {
    if (!picture_ || picture_->width() <= 0 || picture_->height() <= 0) return;
    const QImage& img = picture_->composed();
    const QTransform placed =
        QTransform::fromTranslate(-img.width() / 2.0, -img.height() / 2.0) * p.transform();
    if (placed.type() <= QTransform::TxTranslate) {
        p.drawImage(QPointF(-img.width() / 2.0, -img.height() / 2.0), img);
        return;
    }
    // Turned or scaled: turn the picture into a small image of its own box first, then place
    // that box untransformed (drawing a turned image straight onto a large page costs time
    // in proportion to the page).
    const QRect box = placed.mapRect(QRectF(0, 0, img.width(), img.height())).toAlignedRect();
    if (box.isEmpty()) return;
    QImage turned(box.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    {
        QPainter q(&turned);
        q.setRenderHint(QPainter::SmoothPixmapTransform, true);
        q.setTransform(placed * QTransform::fromTranslate(-box.x(), -box.y()));
        q.drawImage(0, 0, img);
    }
    p.save();
    p.resetTransform();
    p.drawImage(box.topLeft(), turned);
    p.restore();
}

double PixmapShape::stampRadius() const {
    if (!picture_) return 0;
    // The turned picture's box, and a pixel of smoothing around it.
    return 0.5 * std::hypot(picture_->width(), picture_->height()) + 2;
}

void PixmapShape::stampKey(std::vector<double>& key) const {
    // The composed image's key changes with every change of the picture or its mask.
    const qint64 image = picture_ ? picture_->composed().cacheKey() : 0;
    key.insert(key.end(), {double(image >> 32), double(image & 0xFFFFFFFF)});
}

void PixmapShape::paintLayer(QPainter& p, int layer) const {
    if (layer == 0) paint(p);
}

} // namespace dy
