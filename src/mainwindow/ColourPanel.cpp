// The colour panel: the fifteen wells' handlers, their repaint, the colour pickers of the
// large wells and the passes that apply fill, border and text colours to the selection.
#include "app/Module1.h"
#include "assets/Cursors.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlEvents.h"
#include "controls/SliderCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/StylePasses.h"
#include "mainwindow/Window1.h"
#include "platform/UiServices.h"
#include "shapes/PreferencesModule.h"
#include "shapes/figures/FigureRules.h"

#include <QApplication>

namespace dy {

namespace {

// The wells by drag number (1..15): fill, border and text wells, swatches 1..10, the
// black and the white inkwell. The first thirteen receive drops, in this order.
const char* const kWells[15] = {
    "colorcanvas1",     "Colorcanvas2",     "Colorcanvas3",     "Colorwellclass1",
    "Colorwellclass2",  "Colorwellclass3",  "Colorwellclass4",  "Colorwellclass5",
    "Colorwellclass6",  "Colorwellclass7",  "Colorwellclass8",  "Colorwellclass9",
    "Colorwellclass10", "Colorwellclass11", "Colorwellclass12",
};
// Wells 14 and 15, the inkwells, can be dragged from but are never checked as drop targets.
constexpr int kDropTargets = 13;

// Drag numbers run from 1 to 15; the name is looked up anew on each call.
Colorwellclass* well(const Window1& w, int number) {
    return w.member<Colorwellclass>(QString::fromLatin1(kWells[number - 1]));
}

// The text colour to the selected, unlocked text boxes and, in the checker theme, to the
// labels of the selected, unlocked players; answers whether an object changed.
bool textColourPass(drawCanvasClass& canvas, Color c) {
    const bool checkers = isCheckersTheme(PreferencesModule().prefPlayerTheme);
    return restyleSelection(canvas, {}, [&](shapeClass& o) {
        const std::int32_t k = o.kindCode();
        if (k == ObjectKind::text) return assign(o.fillclr, c);
        // A player's label colour is held in borderclr, so the checker theme writes there.
        if (checkers &&
            kindIn(k, {ObjectKind::defender, ObjectKind::attacker, ObjectKind::neutral}))
            return assign(o.borderclr, c);
        return false;
    });
}

} // namespace

void Window1::installStylePanelHandlers() {
    // Each well gets the same four handlers, keyed by its name plus the event, as in
    // "Colorwellclass1_Open"; n is captured so that the double-click handler knows which well it
    // serves.
    for (int n = 1; n <= 15; ++n) {
        const QString name = QString::fromLatin1(kWells[n - 1]);
        setHandler(name + "_Open", [](QObject* c, EventArgs&) {
            // Without the paperclip cursor, the well keeps its default cursor.
            if (CursorPtr clip = paperclip())
                checkedCast<Colorwellclass>(c)->setCursor(clip->cursor());
            return false;
        });
        // Leaving a well gives up the keyboard focus only when a well holds it, so crossing
        // a well does not cut off typing in a field.
        setHandler(name + "_MouseExit", [](QObject*, EventArgs&) {
            if (auto* f = qobject_cast<Colorwellclass*>(QApplication::focusWidget()))
                f->clearFocus();
            return false;
        });
        setHandler(name + "_KeyDown", [](QObject* c, EventArgs& a) {
            // Backspace (character 8) repaints the well through fillrectcolor; every handler
            // answers false.
            if (a.key == QString(QChar(8))) {
                auto* w = checkedCast<Colorwellclass>(c);
                w->fillrectcolor(w->graphics());
            }
            return false;
        });
        setHandler(name + "_doubleclicked", [this, n](QObject* c, EventArgs&) {
            auto* w = checkedCast<Colorwellclass>(c);
            // Only wells 1 to 3 open a picker; the others just clear dubclick. The canvas is
            // redrawn here for fill and border only.
            if (n == 1) selectfill();
            if (n == 2) selectborder();
            if (n == 3) selectfontcolor();
            w->dubclick = false;
            if (n <= 2) Canvas1()->redraw();
            return false;
        });
    }
    // The slider, strip and text panels install their handlers after the wells.
    installSliderHandlers();
    installStripHandlers();
    installTextPanelHandlers();
}

void Window1::paintcolors() {
    try {
        const PreferenceValues& prefs = PreferencesModule();
        auto plain = [](Colorwellclass* w, Color pen) {
            Graphics& g = w->graphics();
            g.setForeColor(pen);
            w->fillrectcolor(g);
        };
        // Every well is repainted from the current colours: the border well through fillbdrctclr,
        // the rest through fillrectcolor.
        plain(Colorcanvas3(), textcolor);
        plain(colorcanvas1(), fillcolor);
        Graphics& g = Colorcanvas2()->graphics();
        g.setForeColor(bordercolor);
        Colorcanvas2()->fillbdrctclr(g);
        for (int k = 1; k <= 10; ++k)
            plain(well(*this, 3 + k), prefs.colorwell[k]);
        plain(Colorwellclass11(), Black);
        plain(Colorwellclass12(), white);
    } catch (const Failure& f) {
        // A Failure is reported by name; any other exception is dropped, and wells painted before
        // it stay as painted.
        ui().messageBox(failureMessage(QStringLiteral("paintcolors"), f.kind()));
    } catch (...) {
    }
}

bool Window1::droplocation(int x, int y) {
    // dragon is the drag number of the well the drag began in; outside 1..15 nothing is marked.
    const int source = Module1().dragon;
    if (source < 1 || source > 15) return false;
    const QRect from = windowRect(well(*this, source));
    // x and y are relative to that well, so its window top-left turns them into window
    // coordinates: a well at (10, 20) with x 5 and y 5 gives (15, 25).
    const QPoint p = from.topLeft() + QPoint(x, y);
    for (int n = 1; n <= kDropTargets; ++n) {
        Colorwellclass* target = well(*this, n);
        const QRect r = windowRect(target);
        // The comparisons are strict, so a point on a well's edge is not inside it. The first
        // target found is marked, and other flags are left for cleardrops to reset.
        if (r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
            p.y() < r.top() + r.height()) {
            target->readyfordrop = true;
            return true;
        }
    }
    return false;
}

void Window1::cleardrops() {
    for (int n = 1; n <= kDropTargets; ++n)
        well(*this, n)->readyfordrop = false;
}

void Window1::dropswatch() {
    try {
        const Color c = Module1().dragswatch;
        int target = 0;
        // The lowest-numbered ready well wins; if none is ready, there is no drop.
        for (int n = 1; n <= kDropTargets && !target; ++n)
            if (well(*this, n)->readyfordrop) target = n;
        switch (target) {
        case 0:
            return;
        // Fill and border drops also restyle the selection, through changefill and changeborder.
        case 1:
            fillcolor = c;
            colorcanvas1()->wellcolor = c;
            changefill();
            return;
        case 2:
            bordercolor = c;
            Colorcanvas2()->wellcolor = c;
            changeborder();
            return;
        case 3: {
            textcolor = c;
            Colorcanvas3()->wellcolor = c;
            drawCanvasClass& canvas = Canvas1()->model();
            // havedragged is set only when some object actually changed.
            if (textColourPass(canvas, c)) havedragged = true;
            canvas.redraw();
            return;
        }
        default:
            // Wells 4 to 13 hold swatches 1 to 10, the same mapping that paintcolors reads.
            PreferencesModule().colorwell[target - 3] = c;
            well(*this, target)->wellcolor = c;
            return;
        }
    } catch (const Failure& f) {
        ui().messageBox(failureMessage(QStringLiteral("withincolorwell"), f.kind(), true));
    } catch (...) {
    }
}

void Window1::selectfill() {
    // Cancelling the picker leaves every colour as it was; a chosen colour also becomes the drag
    // swatch.
    Color c = fillcolor;
    if (!ui().selectColor(c, QStringLiteral("Select a fill color"))) return;
    Module1().dragswatch = c;
    fillcolor = c;
    colorcanvas1()->wellcolor = c;
    changefill();
    paintcolors();
}

void Window1::changefill() {
    const Color c = colorcanvas1()->wellcolor;
    // Fill opacity comes from Slider3; border opacity comes from Slider2.
    const double op = Slider3()->value;
    drawCanvasClass& canvas = Canvas1()->model();
    // Both assignments run for each object; writing them as one || chain would skip the second
    // whenever the first changed something.
    if (restyleSelection(canvas, {}, [&](shapeClass& o) {
            const bool colour = assign(o.fillclr, c);
            return assign(o.fillop, op) || colour;
        }))
        havedragged = true;
    canvas.redraw();
}

void Window1::changeborder() {
    const Color c = bordercolor;
    const double op = Slider2()->value;
    drawCanvasClass& canvas = Canvas1()->model();
    // Only these kinds take a border colour here.
    if (restyleSelection(canvas,
                         {ObjectKind::rect, ObjectKind::circle, ObjectKind::dotArrow,
                          ObjectKind::circleArrow, ObjectKind::line, ObjectKind::curvedArrow},
                         [&](shapeClass& o) {
                             const bool colour = assign(o.borderclr, c);
                             return assign(o.borderop, op) || colour;
                         }))
        havedragged = true;
    canvas.redraw();
}

// Locked objects keep their border, as in every other style pass.
void Window1::selectborder() {
    Color c = bordercolor;
    drawCanvasClass& canvas = Canvas1()->model();
    // The well and the selection change only when a colour is chosen; the canvas is redrawn either
    // way.
    if (ui().selectColor(c, QStringLiteral("Select a border color"))) {
        Graphics& g = Colorcanvas2()->graphics();
        g.setForeColor(c);
        bordercolor = c;
        Colorcanvas2()->wellcolor = c;
        Colorcanvas2()->fillbdrctclr(g);
        const double op = Slider2()->value;
        if (restyleSelection(canvas,
                             {ObjectKind::rect, ObjectKind::circle, ObjectKind::dotArrow,
                              ObjectKind::circleArrow, ObjectKind::line},
                             [&](shapeClass& o) {
                                 const bool colour = assign(o.borderclr, c);
                                 return assign(o.borderop, op) || colour;
                             }))
            havedragged = true;
    }
    canvas.redraw();
}

void Window1::selectfontcolor() {
    // The picker starts from the well's colour rather than from textcolor.
    Color c = Colorcanvas3()->wellcolor;
    drawCanvasClass& canvas = Canvas1()->model();
    if (ui().selectColor(c, QStringLiteral("Select a font color"))) {
        Colorcanvas3()->wellcolor = c;
        textcolor = c;
        Colorcanvas3()->fillrectcolor(Colorcanvas3()->graphics());
        if (textColourPass(canvas, c)) havedragged = true;
    }
    canvas.redraw();
}

} // namespace dy
