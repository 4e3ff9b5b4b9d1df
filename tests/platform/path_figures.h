#pragma once
// Figures of straight edges for the path filling tests: a closed polygon and the area of its
// outline as the vector shapes stroke it (flat caps, miter joins, non-zero winding).
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <vector>

namespace dy::test {

inline QPainterPath polygon(const std::vector<QPointF>& points,
                            Qt::FillRule rule = Qt::WindingFill) {
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();
    path.setFillRule(rule);
    return path;
}

inline QPainterPath outlineOf(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath area = stroker.createStroke(path);
    area.setFillRule(Qt::WindingFill);
    return area;
}

// The pixels in which two images differ.
inline int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// `image` painted by `paint` with smoothing on, the painter moved to (dx, dy).
template <class Paint> QImage paintedAt(QImage image, double dx, double dy, Paint paint) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(dx, dy);
    paint(p);
    p.end();
    return image;
}

} // namespace dy::test
