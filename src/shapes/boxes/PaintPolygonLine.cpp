// Polygons from their vertex lists and straight lines.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/VectorShapes.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/PolygonVertices.h"
#include "shapes/figures/FigurePaint.h"

namespace dy {

void polygonClass::Event_paint(Graphics& g) {
    const QList<QPoint> points = polygonVertices(text);
    if (points.size() < 2) return;
    // A print copy's vertices keep their offsets from the first one, scaled to the page.
    const PaintRoad road = paintRoadFor(*this);
    const double sx = road.print ? road.multX : 1.0, sy = road.print ? road.multY : 1.0;
    const QPoint first = points.first();
    FigureShape shape;
    shape.borderColor = borderclr;
    shape.fillColor = fillclr;
    shape.border = borderop;
    shape.fill = fillop;
    for (int i = 0; i + 1 < points.size(); ++i) {
        const QPoint a = points[i] - first, b = points[i + 1] - first;
        shape.addLine(float(a.x() * sx), float(a.y() * sy), float(b.x() * sx), float(b.y() * sy));
    }
    g.drawObject(shape, x1, y1);
}

void lineclass::Event_paint(Graphics& g) {
    const PaintRoad road = paintRoadFor(*this);
    const double sx = road.print ? road.multX : 1.0, sy = road.print ? road.multY : 1.0;
    CurveShape line;
    line.order = 0;
    line.x2 = (x2 >= x1 ? width : -width) * sx;
    line.y2 = (y2 >= y1 ? height : -height) * sy;
    borderclr = fillclr; // a line's border colour follows its colour
    line.borderColor = borderclr;
    const int penWidth = toInt32(borderwdth * sx), penHeight = toInt32(borderwdth * sy);
    g.setPenWidth(penWidth);
    g.setPenHeight(penHeight);
    line.borderWidth = penWidth;
    line.border = 100;
    g.drawObject(line, x1, y1);
}

} // namespace dy
