// Placing elements from the palette: figures in their rows and columns, goalkeepers on
// the pitch's keeper spots, text boxes in the text panel's style, squares and circles in
// the colour panel's colours and opacities.
#include "assets/Pictures.h"
#include "canvas/NewText.h"
#include "canvas/ObjectFactory.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/SliderCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "platform/UiServices.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"

#include <vector>

namespace dy {

namespace {

// How a figure's step and size are worked out.
enum class FigureSize {
    Player, // checker theme: checkersize square, step checkersize + 5
    Ball,   // Option: the wide box 29 x 16 on a 34 step
    Fixed,
};

// One line of places: a row keeps `top` fixed and steps `left`; a column the other way.
struct FigureLine {
    std::int32_t kind;
    bool row;
    int fixed;
    int start;
    int step;
    int width;
    int height;
    FigureSize size;
    bool whiteLabel; // the attacker: white label and a centred rotation centre
};

const FigureLine kAttackers{ObjectKind::attacker, true, 300, 200, 15, 10, 24,
                            FigureSize::Player,   true};
const FigureLine kDefenders{ObjectKind::defender, true, 200, 200, 15, 10, 24,
                            FigureSize::Player,   false};
const FigureLine kNeutrals{ObjectKind::neutral, true, 400, 300, 15, 10, 24,
                           FigureSize::Player,  false};
const FigureLine kBalls{ObjectKind::ball, true, 250, 200, 15, 10, 10, FigureSize::Ball, false};
const FigureLine kCones{ObjectKind::cone, false, 25, 150, 15, 10, 10, FigureSize::Fixed, false};
const FigureLine kFlags{ObjectKind::flag, false, 400, 150, 20, 10, 16, FigureSize::Fixed, false};

struct Metrics {
    int step, width, height;
};

Metrics metricsOf(const FigureLine& f) {
    switch (f.size) {
    case FigureSize::Player:
        if (PreferencesModule().prefPlayerTheme == 2) {
            const int side = PreferencesModule().checkersize;
            return {side + 5, side, side};
        }
        break;
    case FigureSize::Ball:
        if (keyState().option()) return {34, 29, 16};
        break;
    case FigureSize::Fixed:
        break;
    }
    return {f.step, f.width, f.height};
}

// The first place of the line whose corner no object holds exactly. Only the places
// start + k * step can be reached, and with n objects at most n of them are taken, so the
// answer is among the first n + 1: one pass marks them.
int firstFreePlace(const drawCanvasClass& canvas, const FigureLine& f, int step) {
    const std::int32_t n = canvas.objectCount();
    static thread_local std::vector<char> taken;
    taken.assign(size_t(n) + 1, 0);
    for (std::int32_t i = n; i >= 1; --i) {
        const shapeClass& o = *canvas.objectList[i];
        if ((f.row ? o.top : o.left) != f.fixed) continue;
        const std::int64_t d = std::int64_t(f.row ? o.left : o.top) - f.start;
        if (d < 0 || step <= 0 || d % step != 0 || d / step > n) continue;
        taken[size_t(d / step)] = 1;
    }
    size_t k = 0;
    while (k < taken.size() && taken[k])
        ++k;
    return toInt32(f.start + double(k) * step);
}

// Keeper spots 1 and 3 by pitch type; spots 2 and 4 lie 10 right and 10 down of them.
struct KeeperSpots {
    int x1, y1, x3, y3;
};
const KeeperSpots kKeeperSpots[9] = {
    {299, 113, 299, 650}, // full field
    {299, 113, 299, 386}, // half field
    {299, 139, 299, 386}, // penalty area
    {100, 370, 500, 370}, // penalty area, vertical
    {440, 139, 440, 386}, // quadrant upper left
    {110, 139, 110, 600}, // quadrant upper right
    {440, 600, 440, 139}, // quadrant lower left
    {110, 600, 110, 139}, // quadrant lower right
    {299, 139, 299, 624}, // none
};

// The spot for the keepers present (counts of variants 1..4); -1 means any count.
struct KeeperRule {
    int c1, c2, c3, c4;
    int plain, shifted; // spot, 0 for none
};
const KeeperRule kKeeperRules[] = {
    {0, -1, -1, -1, 1, 2}, {1, 0, 0, 0, 3, 2}, {1, 1, 0, 0, 3, 4},
    {1, 1, 1, 0, 0, 4},    {1, 1, 0, 1, 3, 0}, {1, 0, 1, 0, 0, 2},
};

bool countMatches(int rule, int count) {
    return rule < 0 || rule == count;
}

} // namespace

namespace {

void placeFigure(Window1& w, const FigureLine& f) {
    drawCanvasClass& canvas = w.Canvas1()->model();
    canvas.DeselectAll();
    const int p = firstFreePlace(canvas, f, metricsOf(f).step);
    const Metrics m = metricsOf(f);
    canvas.addObjectWithKeys(f.kind, f.row ? p : f.fixed, f.row ? f.fixed : p, m.width, m.height);
    shapeClass& o = *canvas.objectList[canvas.objectCount()];
    if (f.whiteLabel) {
        o.borderclr = w.white;
        o.rotatex = toInt32(o.left + o.width / 2.0);
        o.rotatey = toInt32(o.top + o.height / 2.0);
    }
    o.selected = true;
}

} // namespace

void Window1::addattackerfrompalette() {
    placeFigure(*this, kAttackers);
}
void Window1::adddefenderfrompalette() {
    placeFigure(*this, kDefenders);
}
void Window1::addneutralfrompalette() {
    placeFigure(*this, kNeutrals);
}
void Window1::addballfrompalette() {
    placeFigure(*this, kBalls);
}
void Window1::addconefrompalette() {
    placeFigure(*this, kCones);
}
void Window1::addflagfrompalette() {
    placeFigure(*this, kFlags);
}

void Window1::addkeeperfrompalette() {
    drawCanvasClass& canvas = Canvas1()->model();
    canvas.DeselectAll();
    const KeeperSpots& s = kKeeperSpots[qBound(0, canvas.fieldtype, 8)];
    int c[5] = {};
    for (std::int32_t i = canvas.objectCount(); i >= 1; --i) {
        const shapeClass& o = *canvas.objectList[i];
        if (o.kindCode() == ObjectKind::goalie && o.picref >= 1 && o.picref <= 4) ++c[o.picref];
    }
    int spot = 0;
    for (const KeeperRule& r : kKeeperRules) {
        if (countMatches(r.c1, c[1]) && countMatches(r.c2, c[2]) && countMatches(r.c3, c[3]) &&
            countMatches(r.c4, c[4])) {
            spot = keyState().shift() ? r.shifted : r.plain;
            break;
        }
    }
    if (spot == 0) {
        ui().beep();
        return;
    }
    goaliepic = spot;
    const bool first = spot <= 2, ghostSpot = spot % 2 == 0;
    const int x = (first ? s.x1 : s.x3) + (ghostSpot ? 10 : 0);
    const int y = (first ? s.y1 : s.y3) + (ghostSpot ? 10 : 0);
    canvas.addObjectWithKeys(ObjectKind::goalie, x, y, 23, 30);
    shapeClass& o = *canvas.objectList[canvas.objectCount()];
    o.picref = spot;
    o.selected = true;
}

void Window1::addtextfrompalette() {
    drawCanvasClass& canvas = Canvas1()->model();
    canvas.DeselectAll();
    Graphics& g = Canvas1()->graphics();
    const NewTextStyle style = newTextStyleFromPanel();
    measureIn(g, style);
    const int h = g.textHeight();
    canvas.addObjectWithKeys(ObjectKind::text, 150, 250 + h, 100, h);
    shapeClass& o = *canvas.objectList[canvas.objectCount()];
    o.left = 150;
    o.top = 250;
    o.width = 100;
    o.wrapwidth = 100;
    o.height = h != 0 ? h : 12;
    giveTextStyle(o, style);
    o.pictureobject = true;
    o.fillclr = Colorcanvas3()->wellcolor;
    canvas.objectList[canvas.objectCount()]->selected = true;
}

namespace {

// A square or a circle at (150, 150), 100 by 100, in the wells' colours and the sliders'
// opacities; the colour panel shows its style again.
void placeBox(Window1& w, std::int32_t kind) {
    drawCanvasClass& canvas = w.Canvas1()->model();
    canvas.DeselectAll();
    canvas.objectList.append(createObjectOfKind(kind));
    const std::int32_t n = canvas.objectCount();
    shapeClass& o = *canvas.objectList[n];
    o.init();
    o.left = 150;
    o.top = 150;
    o.width = 100;
    o.height = 100;
    o.x1 = 150;
    o.x2 = 250;
    o.y1 = 150;
    o.y2 = 250;
    o.borderclr = w.Colorcanvas2()->wellcolor;
    o.borderop = w.Slider2()->value;
    o.borderwdth = 1.0;
    o.fillclr = w.colorcanvas1()->wellcolor;
    o.fillop = w.Slider3()->value;
    o.rotatex = 200;
    o.rotatey = 250;
    o.rotatradians = 0;
    o.polyobject = true;

    Graphics& bg = w.Colorcanvas2()->graphics();
    bg.setForeColor(o.borderclr);
    w.Colorcanvas2()->fillbdrctclr(bg);
    w.Slider2()->value = toInt32(o.borderop);
    Graphics& fg = w.colorcanvas1()->graphics();
    fg.setForeColor(o.fillclr);
    w.colorcanvas1()->fillrectcolor(fg);
    w.Slider3()->value = toInt32(o.fillop);

    if (kind == ObjectKind::rect) {
        w.fillcolor = o.fillclr;
        w.bordercolor = o.borderclr;
    }
    o.selected = true;
    if (kind == ObjectKind::rect) canvas.controli = n;
    canvas.redraw();
}

} // namespace

void Window1::addsquarefrompalette() {
    placeBox(*this, ObjectKind::rect);
}
void Window1::addcirclefrompalette() {
    placeBox(*this, ObjectKind::circle);
}

} // namespace dy
