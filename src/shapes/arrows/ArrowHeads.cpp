/*
 * Draws the filled triangle that ends eight path kinds, each kind described by one row of a
 * constant table. drawArrowHead looks up the row and turns the caller's angle through the heading
 * rule along the row's vector. It then builds the triangle with makeArrowHead at the row's print
 * scale and draws it with its origin on P2. The angle is passed by reference, so a caller such as
 * the bar arrow hands in the last bar's rotation and gets back the head's.
 */
#include "shapes/arrows/ArrowHeads.h"

#include "platform/Graphics.h"
#include "shapes/arrows/PathHeading.h"
#include "shapes/arrows/PathPaint.h"
#include "shapes/shapeClass.h"

#include <QPointF>

namespace dy {

namespace {

enum class Vector { startToEnd, controlToEnd };   // P1 -> P2 or C1 -> P2
enum class Scaled { whilePrinting, onPrintCopy }; // by the page scale

// One kind's head: corners in unscaled pixels, joined in order and back to the first.
struct HeadRow {
    HeadKind kind;
    Vector vector;
    QPointF corners[3]; // tip first, origin on P2, pointing up
    bool clearOutline;  // Border 0 and BorderWidth 0 are set
    Scaled scaled;
};

// clang-format off
constexpr HeadRow kHeads[] = {
    {HeadKind::straight,     Vector::startToEnd,   {{0, -8},  {5, 8},   {-5, 8}},   false, Scaled::whilePrinting},
    {HeadKind::dotted,       Vector::controlToEnd, {{0, -8},  {5, 8},   {-5, 8}},   false, Scaled::onPrintCopy},
    {HeadKind::circleDotted, Vector::controlToEnd, {{0, 0},   {5, 16},  {-5, 16}},  false, Scaled::onPrintCopy},
    {HeadKind::footprint,    Vector::controlToEnd, {{0, -8},  {5, 8},   {-5, 8}},   false, Scaled::onPrintCopy},
    {HeadKind::bar,          Vector::controlToEnd, {{0, -12}, {10, 12}, {-10, 12}}, false, Scaled::onPrintCopy},
    {HeadKind::curved,       Vector::controlToEnd, {{0, -16}, {5, 0},   {-5, 0}},   true,  Scaled::onPrintCopy},
    {HeadKind::shot,         Vector::controlToEnd, {{0, -8},  {5, 8},   {-5, 8}},   true,  Scaled::onPrintCopy},
    {HeadKind::dribble,      Vector::controlToEnd, {{0, -16}, {5, 0},   {-5, 0}},   true,  Scaled::onPrintCopy},
};
// clang-format on

const HeadRow& row(HeadKind kind) {
    for (const HeadRow& r : kHeads)
        if (r.kind == kind) return r;
    // A kind without a row falls back to the straight arrow's row.
    return kHeads[0];
}

// The straight arrow scales whenever a print is running; every other kind scales only when o is
// drawn as a print copy. Either way the factor is printmultx, otherwise 1.
double headScale(const HeadRow& r, const shapeClass& o, const PathPaintContext& ctx) {
    const bool scaled = r.scaled == Scaled::whilePrinting ? ctx.printison : ctx.printCopy(o);
    return scaled ? ctx.printmultx : 1.0;
}

} // namespace

FigureShape makeArrowHead(HeadKind kind, Color fill, double fillOpacity, double scale) {
    const HeadRow& r = row(kind);
    FigureShape head;
    head.fillColor = fill;
    head.fill = fillOpacity;
    // Curved, shot and dribble heads have their outline turned off; the others keep whatever
    // border FigureShape starts with.
    if (r.clearOutline) {
        head.border = 0;
        head.borderWidth = 0;
    }
    // Three edges, corner i to corner i+1 and the last back to the tip; at scale 2 the straight
    // head runs from tip (0, -16) to base corners (10, 16) and (-10, 16).
    for (int i = 0; i < 3; ++i) {
        const QPointF a = r.corners[i] * scale, b = r.corners[(i + 1) % 3] * scale;
        head.addLine(float(a.x()), float(a.y()), float(b.x()), float(b.y()));
    }
    return head;
}

void drawArrowHead(Graphics& g, HeadKind kind, const shapeClass& o, Color fill, double fillOpacity,
                   const PathPaintContext& ctx, double& workingAngle) {
    const HeadRow& r = row(kind);
    if (r.vector == Vector::startToEnd)
        headingRule(o.x1, o.y1, o.x2, o.y2, workingAngle);
    else
        headingRule(o.c1x, o.c1y, o.x2, o.y2, workingAngle);
    FigureShape head = makeArrowHead(kind, fill, fillOpacity, headScale(r, o, ctx));
    // The triangle points up before turning; the rotation aims it along the vector, and drawing at
    // P2 puts its origin on the end point.
    head.rotation = workingAngle;
    g.drawObject(head, o.x2, o.y2);
}

} // namespace dy
