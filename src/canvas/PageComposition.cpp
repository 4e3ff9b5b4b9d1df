/*
 * Builds page pictures of the drawing. makePrintCopy clones a canvas object into a fresh object of
 * its kind, and appendPrintCopies collects one copy per object. composePrintPage then places only
 * the newly appended copies with placeOnPage and draws each, with a print pause after every one.
 * PageCompositionScope keeps the global print state on for the composition and wraps the pause so
 * it runs with the screen's state. composeScreenPage uses no copies and draws the canvas objects
 * at scale 1.
 */
#include "canvas/PageComposition.h"

#include "canvas/ObjectFactory.h"
#include "canvas/PitchGround.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "shapes/boxes/PrintYield.h"

namespace dy {

double printMultiplier(int horizontalDpi) {
    // 300 dpi is pinned to 4.0; every other resolution scales linearly, so 144 dpi gives 2.0.
    if (horizontalDpi == 300) return 4.0;
    return double(horizontalDpi) / 72.0;
}

ShapePtr makePrintCopy(const shapeClass& s) {
    ShapePtr copy = createObjectOfKind(s.kindCode());
    shapeClass& c = *copy;
    // The flag is set before init, so init already runs on an object marked for printing.
    c.isprintobject = true;
    c.init();
    c.left = s.left;
    c.top = s.top;
    c.width = s.width;
    c.height = s.height;
    c.x1 = s.x1;
    c.y1 = s.y1;
    c.x2 = s.x2;
    c.y2 = s.y2;
    c.rotatex = s.rotatex;
    c.rotatey = s.rotatey;
    c.rotatradians = s.rotatradians;
    c.fillclr = s.fillclr;
    c.borderclr = s.borderclr;
    c.fillop = s.fillop;
    c.borderop = s.borderop;
    c.borderwdth = s.borderwdth;
    c.wrapwidth = s.wrapwidth;
    c.polyobject = s.polyobject;
    c.pictureobject = s.pictureobject;
    c.ghost = s.ghost;
    c.picref = s.picref;
    // Every kind: polygons keep their vertices, checker players their labels, text boxes
    // their alignment.
    c.text = s.text;
    c.alignment = s.alignment;
    // Only text boxes carry their font settings over; other kinds keep what init gave them.
    if (s.kindCode() == ObjectKind::text) {
        c.bold = s.bold;
        c.italic = s.italic;
        c.underline = s.underline;
        c.font = s.font;
        c.textfont = s.textfont;
        c.fontsize = s.fontsize;
        c.stringheight = s.stringheight;
    }
    c.parametric = s.parametric;
    // The parametric flag is copied for every kind, but the path fields only when it is set.
    if (s.parametric) {
        c.segments = s.segments;
        c.order = s.order;
        c.c0x = s.c0x;
        c.c0y = s.c0y;
        c.c1x = s.c1x;
        c.c1y = s.c1y;
        c.cotx = s.cotx;
        c.coty = s.coty;
        c.endgap = s.endgap;
        c.interval = s.interval;
    }
    return copy;
}

void appendPrintCopies(drawCanvasClass& canvas, SlotList<ShapePtr>& copies) {
    const std::int32_t n = canvas.objectList.ubound();
    for (std::int32_t i = 1; i <= n; ++i) {
        canvas.currentObject = canvas.objectList[i];
        // checkNotNil throws on an empty slot before that object's copy is appended.
        copies.append(makePrintCopy(*checkNotNil(canvas.currentObject)));
    }
}

namespace {

std::int32_t placeX(std::int32_t x, std::int32_t half, double m) {
    // The distance from the page-centre point is taken in 64 bits, scaled, and measured back from
    // the half size. With half 1200 and m 4, x 316 lands at 1200 + 40 = 1240.
    return toInt32(double(half) - double(std::int64_t(kPageCentreX) - x) * m);
}
std::int32_t placeY(std::int32_t y, std::int32_t half, double m) {
    return toInt32(double(half) - double(std::int64_t(kPageCentreY) - y) * m);
}

bool scalesItsBox(std::int32_t kind) {
    return kind == ObjectKind::rect || kind == ObjectKind::circle || kind == ObjectKind::cone;
}

} // namespace

void placeOnPage(shapeClass& c, std::int32_t hw, std::int32_t hh, double m, double n) {
    c.left = placeX(c.left, hw, m);
    c.x1 = placeX(c.x1, hw, m);
    c.x2 = placeX(c.x2, hw, m);
    c.top = placeY(c.top, hh, n);
    c.y1 = placeY(c.y1, hh, n);
    c.y2 = placeY(c.y2, hh, n);
    if (c.parametric) {
        c.c0x = placeX(c.c0x, hw, m);
        c.c1x = placeX(c.c1x, hw, m);
        c.c0y = placeY(c.c0y, hh, n);
        c.c1y = placeY(c.c1y, hh, n);
        // The samples are cleared after the control points have moved, so none taken for the
        // canvas curve remain on the page copy.
        c.countx.clear();
        c.county.clear();
        c.interval = toInt32(c.interval * m);
        c.endgap = toInt32(c.endgap * m);
    }
    // Every other kind keeps its canvas width and height; only its position moves.
    if (scalesItsBox(c.kindCode())) {
        c.width = toInt32(c.width * m);
        c.height = toInt32(c.height * n);
    }
}

void paintPageBackground(Graphics& g, int scheme) {
    const int w = g.width(), h = g.height();
    paintPitchGround(g, scheme, stripeBandHeight(h));
    // The drawing state is reset after the ground, so the frame is a one-pixel, fully opaque black
    // line whatever state the ground left.
    g.setOpacity(1.0);
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setForeColor(Color(0x000000));
    g.drawRect(0, 0, w, h);
}

PageCompositionScope::PageCompositionScope(double multiplier) {
    PrintState& p = printState();
    p.printison = true;
    p.printmultx = multiplier;
    p.printmulty = multiplier;
    // Swapping in an empty yield returns the current one. It is kept for the destructor and is
    // also called from inside the new pause.
    std::function<void()> previous = setPrintYield({});
    previousYield_ = previous;
    setPrintYield([previous] {
        // The pause runs with the screen's print state and gives the page's back after.
        PrintState& state = printState();
        const bool on = state.printison;
        const double mx = state.printmultx, my = state.printmulty;
        // printison is off while the earlier yield runs. Restore's destructor puts the flag and
        // both multipliers back when the lambda exits, including when previous throws.
        state.printison = false;
        struct Restore {
            PrintState& s;
            bool on;
            double mx, my;
            ~Restore() {
                s.printison = on;
                s.printmultx = mx;
                s.printmulty = my;
            }
        } restore{state, on, mx, my};
        PauseWithoutUserInput noInput;
        if (previous) previous();
    });
}

PageCompositionScope::~PageCompositionScope() {
    setPrintYield(previousYield_);
    // Only the flag is cleared; the multipliers keep their page values.
    printState().printison = false;
}

void composePrintPage(drawCanvasClass& canvas, Picture& page, SlotList<ShapePtr>& copies,
                      double multiplier) {
    Graphics& g = page.graphics();
    paintPageBackground(g, canvas.fieldscheme);
    canvas.drawfield(&g, canvas.fieldtype, multiplier);
    // copies may already hold copies from earlier pages. first marks where this call's copies
    // begin, so only those are placed and drawn, and i - first + 1 is the source object's own
    // index.
    const std::int32_t first = copies.ubound() + 1;
    appendPrintCopies(canvas, copies);
    const std::int32_t hw = toInt32(page.width() / 2.0);
    const std::int32_t hh = toInt32(page.height() / 2.0);
    const std::int32_t last = copies.ubound();
    for (std::int32_t i = first; i <= last; ++i) {
        shapeClass* copy = copies[i].get();
        if (!copy) continue;
        placeOnPage(*copy, hw, hh, multiplier, multiplier);
        canvas.drawObjectAt(g, i - first + 1, copy);
        printYield();
    }
}

void composeScreenPage(drawCanvasClass& canvas, Picture& page) {
    Graphics& g = page.graphics();
    paintPageBackground(g, canvas.fieldscheme);
    canvas.drawfield(&g, canvas.fieldtype, 1.0);
    const std::int32_t n = canvas.objectList.ubound();
    for (std::int32_t i = 1; i <= n; ++i)
        canvas.drawObjectAt(g, i);
}

} // namespace dy
