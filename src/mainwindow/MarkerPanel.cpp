// The marker panel's handlers: the panel's Open and Paint, dropping a marker from a badge,
// double clicks that recolour or rename a list, the "+" label, the scroll arrows and the
// refresh timer.
#include "app/App.h"
#include "app/Module1.h"
#include "canvas/MarkerCount.h"
#include "canvas/MarkerPlace.h"
#include "canvas/drawCanvasClass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/Input.h"
#include "platform/UiServices.h"
#include "windows/EditMarkerListName.h"

#include <algorithm>
#include <cstdlib>

namespace dy {
namespace {

// List names are compared without case, both when matching objects to a list and when checking
// that a new name is free.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The hot areas of a double click, in panel coordinates, within rows 1 to 5.
enum class MarkerArea { None, Dot, Number, Name };

// Rows are 20 pixels tall, and the hot band inside each runs from y 3 to 18. row is set on any hit
// inside a band, even when x misses every area, and is left untouched otherwise. Example: (95, 45)
// falls in row 3 (43 to 58) and returns Dot.
MarkerArea areaAt(int x, int y, int& row) {
    for (int r = 1; r <= 5; ++r) {
        const int top = 20 * (r - 1) + 3, bottom = 20 * (r - 1) + 18;
        if (y < top || y > bottom) continue;
        row = r;
        if (x >= 90 && x <= 104) return MarkerArea::Dot;
        if (x >= 115 && x <= 129) return MarkerArea::Number;
        if (x >= 21 && x <= 84) return MarkerArea::Name;
        return MarkerArea::None;
    }
    return MarkerArea::None;
}

} // namespace

void Window1::installMarkerPanelHandlers() {
    setHandler(QStringLiteral("Canvas34_Open"), [this](QObject*, EventArgs&) {
        Canvas34_Open();
        return false;
    });
    // Painting is skipped when no graphics came with the event and while the application is
    // quitting.
    setHandler(QStringLiteral("Canvas34_Paint"), [this](QObject*, EventArgs& a) {
        if (a.g && !(App::existing() && App::existing()->quitting))
            Canvas34()->candraw(*a.g, &Canvas1()->model());
        return false;
    });
    setHandler(QStringLiteral("Canvas34_MouseDown"),
               [this](QObject*, EventArgs& a) { return Canvas34_MouseDown(a.x, a.y); });
    setHandler(QStringLiteral("Canvas34_MouseUp"), [this](QObject*, EventArgs& a) {
        Canvas34_MouseUp(a.x, a.y);
        return false;
    });
    setHandler(QStringLiteral("PopupArrow2_MouseDown"),
               [this](QObject*, EventArgs&) { return PopupArrow2_MouseDown(); });
    setHandler(QStringLiteral("PopupArrow1_MouseDown"),
               [this](QObject*, EventArgs&) { return PopupArrow1_MouseDown(); });
    setHandler(QStringLiteral("StaticText26_MouseDown"),
               [this](QObject*, EventArgs&) { return StaticText26_MouseDown(); });
    setHandler(QStringLiteral("Timer3_Action"), [this](QObject*, EventArgs&) {
        Timer3_Action();
        return false;
    });
}

void Window1::Canvas34_Open() {
    Canvas34()->paintfrom = 1;
    Canvas1()->model().ensureMarkerList();
}

// A nonzero result from withinmarker is passed to dropMarker as a list index.
bool Window1::Canvas34_MouseDown(int x, int y) {
    const std::int32_t k = withinmarker(x, y);
    if (k != 0) dropMarker(k);
    return true; // the release always comes here
}

// Adds an object of kind 17 at the place newMarkerPlace picks for the list's current count, then
// takes the last object as the new marker. It is tagged with the list's name, the number count +
// 1, the dot colour and a white border. Only after the redraw is the count advanced, so the badge
// shows the next number. Example: count 4 gives a marker labelled 5 and leaves count 5.
void Window1::dropMarker(int k) {
    drawCanvasClass& canvas = Canvas1()->model();
    if (!canvas.markerlist.validIndex(k)) return;
    Markerthreadclass& list = *canvas.markerlist.at(k);
    const std::int32_t c = list.count;
    const QPoint place = newMarkerPlace(canvas, k, c);
    canvas.addObject(17, place.x(), place.y(), 16, 16);
    shapeClass& m = *canvas.objectList.at(canvas.objectCount());
    m.markerlistname = list.givenname;
    m.text = QString::number(c + 1);
    m.fillclr = list.dotcolor;
    m.borderclr = Color(0xFFFFFF);
    canvas.redraw();
    list.count = c + 1;
    Canvas34()->candraw();
}

// A release within 20 ticks of the recorded one and less than 5 pixels away on each axis counts as
// a double click. Any other release records itself as the new first click. A double click does not
// reset startclick, so a third quick click also counts.
void Window1::Canvas34_MouseUp(int x, int y) {
    const std::int32_t now = ticks();
    const bool isDouble =
        now - startclick < 20 && std::abs(x - xstart) < 5 && std::abs(y - ystart) < 5;
    if (!isDouble) {
        startclick = ticks();
        xstart = x;
        ystart = y;
        return;
    }
    int row = 0;
    const MarkerArea area = areaAt(x, y, row);
    if (area == MarkerArea::None) return;
    // Screen row to list index: with paintfrom 3, row 2 is list 4.
    const int k = Canvas34()->paintfrom + row - 1;
    if (!Canvas1()->model().markerlist.validIndex(k)) return;
    try {
        if (area == MarkerArea::Name)
            renameMarkerList(k);
        else
            recolourMarkerList(k, area == MarkerArea::Dot);
    } catch (const std::exception&) {
        // The panel's editing ends silently on a failure.
    }
}

// A confirmed dot colour also fills every object tagged with the list's name, and a number colour
// becomes those objects' border. A cancelled dialog changes nothing and leaves havedragged as it
// was.
void Window1::recolourMarkerList(int k, bool dot) {
    drawCanvasClass& canvas = Canvas1()->model();
    Markerthreadclass& list = *canvas.markerlist.at(k);
    Color chosen = dot ? list.dotcolor : list.textcolor;
    if (!ui().selectColor(chosen, dot ? QStringLiteral("Select a fill color")
                                      : QStringLiteral("Select a font color")))
        return;
    (dot ? list.dotcolor : list.textcolor) = chosen;
    const int n = canvas.objectCount();
    for (int i = 1; i <= n; ++i) {
        shapeClass& o = *canvas.objectList.at(i);
        if (sameName(o.markerlistname, list.givenname)) (dot ? o.fillclr : o.borderclr) = chosen;
    }
    if (n > 0) canvas.redraw();
    havedragged = true;
    Canvas34()->candraw();
}

// The current name and next number reach the dialog through Module1's pending fields, with the
// other lists' names for its check. On Okay the list takes the new name and a count one below the
// entered number, clamped to plus or minus kMarkerCountReach; entering 10 sets count 9. Objects
// tagged with the old name take the new one.
void Window1::renameMarkerList(int k) {
    drawCanvasClass& canvas = Canvas1()->model();
    Markerthreadclass& list = *canvas.markerlist.at(k);
    const QString old = list.givenname;
    Module1().pendingstring = list.givenname;
    Module1().pendingmarkernext = list.count + 1;
    QStringList others;
    for (int i = 1; i <= canvas.markerlist.ubound(); ++i)
        if (i != k) others << canvas.markerlist.at(i)->givenname;
    // The answer is reset before the dialog shows: a Cancel never re-applies an earlier Okay.
    if (!askMarkerListName(others)) return;
    list.givenname = Module1().pendingstring;
    list.count = std::int32_t(std::clamp<std::int64_t>(
        std::int64_t(Module1().pendingmarkernext) - 1, -kMarkerCountReach, kMarkerCountReach));
    const int n = canvas.objectCount();
    for (int i = 1; i <= n; ++i) {
        shapeClass& o = *canvas.objectList.at(i);
        if (sameName(o.markerlistname, old)) o.markerlistname = list.givenname;
    }
    havedragged = true;
}

bool Window1::PopupArrow2_MouseDown() {
    MarkerCanvasClass& panel = *Canvas34();
    // Scrolls up one list unless the top list already shows or the arrow is disabled.
    if (panel.paintfrom >= 2 && PopupArrow2()->isEnabled()) {
        --panel.paintfrom;
        panel.candraw();
    }
    return false;
}

bool Window1::PopupArrow1_MouseDown() {
    MarkerCanvasClass& panel = *Canvas34();
    const int n = Canvas1()->model().markerlist.ubound();
    // Scrolls down while lists remain below the fifth row: with 8 lists paintfrom stops at 4,
    // showing lists 4 to 8.
    if (PopupArrow1()->isEnabled() && panel.paintfrom < n - 4) {
        ++panel.paintfrom;
        panel.candraw();
    }
    return false;
}

// Adds a list named "Markers k", with k starting one past the list count and rising until no list
// bears that name, ignoring case. Example: with "Markers 1" and "markers 3", k tries 3 and then
// takes 4. A Failure is reported in a message box and leaves the click unhandled.
bool Window1::StaticText26_MouseDown() {
    try {
        drawCanvasClass& canvas = Canvas1()->model();
        const int n = canvas.markerlist.ubound();
        // The first "Markers k" (k > n) that no list bears.
        int k = n + 1;
        auto taken = [&](const QString& name) {
            for (int i = 1; i <= n; ++i)
                if (sameName(canvas.markerlist.at(i)->givenname, name)) return true;
            return false;
        };
        while (taken(QStringLiteral("Markers %1").arg(k)))
            ++k;
        canvas.markerlist.append(canvas.makeMarkerList(QStringLiteral("Markers %1").arg(k)));
        Canvas34()->candraw();
        return true;
    } catch (const Failure& f) {
        ui().messageBox(failureMessage(QStringLiteral("addmarkerlist"), f.kind()));
        return false;
    }
}

// Does nothing while there are no lists; otherwise the down arrow is enabled from six lists on,
// the up arrow once scrolled past the first list, and the panel is repainted.
void Window1::Timer3_Action() {
    const int n = Canvas1()->model().markerlist.ubound();
    if (n < 1) return;
    PopupArrow1()->setEnabled(n >= 6);
    PopupArrow2()->setEnabled(Canvas34()->paintfrom >= 2);
    Canvas34()->candraw();
}

} // namespace dy
