// Circles and rectangles: vector shapes on screen, the print blend on print copies.
#include "canvas/PrintState.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/VectorShapes.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/PrintBlend.h"
#include "shapes/boxes/PrintYield.h"
#include "shapes/figures/FigurePaint.h"

namespace dy {

namespace {

// Copies the box's size, colours, opacities and rotation into the given shape and draws it about
// the box centre, made whole by toInt32; an OvalShape can be passed as well as a RectShape.
void paintBoxOnScreen(Graphics& g, const shapeClass& box, RectShape& shape) {
    shape.width = box.width;
    shape.height = box.height;
    shape.borderColor = box.borderclr;
    shape.border = box.borderop;
    shape.borderWidth = box.borderwdth;
    shape.fillColor = box.fillclr;
    shape.fill = box.fillop;
    shape.rotation = box.rotatradians;
    g.drawObject(shape, toInt32(box.left + box.width / 2.0), toInt32(box.top + box.height / 2.0));
}

// Copies the box's geometry and style into a PrintedBox for the print blend; form picks ellipse or
// rectangle.
PrintedBox printedBox(const shapeClass& box, BoxForm form) {
    PrintedBox b;
    b.form = form;
    b.left = box.left;
    b.top = box.top;
    b.width = box.width;
    b.height = box.height;
    b.rotation = box.rotatradians;
    b.fillColor = box.fillclr;
    b.fillOpacity = box.fillop;
    b.borderColor = box.borderclr;
    b.borderOpacity = box.borderop;
    b.borderWidth = box.borderwdth;
    return b;
}

} // namespace

void turnedBoxClass::Event_paint(Graphics& g) {
    // A negative width or height draws nothing, on screen or in print.
    if (width < 0 || height < 0) return;
    // Print copies go through the pixel blend in sendtoprinter instead of the vector shape.
    if (paintRoadFor(*this).print) {
        sendtoprinter(g);
        return;
    }
    if (ellipse_) {
        OvalShape shape;
        paintBoxOnScreen(g, *this, shape);
    } else {
        RectShape shape;
        paintBoxOnScreen(g, *this, shape);
    }
}

// Stores the turned box's bounding rows and columns, clamped to 32 bits; the page size bounds the
// minimums.
void turnedBoxClass::getextremes(const Graphics& page) {
    const BoxExtremes e =
        turnedBoxExtremes(left, top, width, height, rotatradians, page.width(), page.height());
    rtop = e.top;
    rbottom = e.bottom;
    rleft = e.left;
    rright = e.right;
}

void turnedBoxClass::sendtoprinter(Graphics& page) {
    // Extremes are refreshed before printing; printYield is handed on to run after each scanned
    // row.
    getextremes(page);
    printBoxIntoPage(page, printedBox(*this, ellipse_ ? BoxForm::Ellipse : BoxForm::Rectangle),
                     printState().printmultx, printYield);
}

} // namespace dy
