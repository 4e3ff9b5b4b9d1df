// The element palette's events: building the buttons, tooltips, the press, the hold that
// opens a choice strip, and the release that inserts an element or arms a drawing tool.
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/PaletteButtons.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Input.h"
#include "platform/UiServices.h"
#include "shapes/PreferencesModule.h"

#include <QTimer>

namespace dy {

namespace {

CustomControlClass& button(ControlCanvas* palette, int index) {
    return *checkNotNil(palette->customcontrols.at(size_t(index)));
}

bool inside(const CustomControlClass& b, int x, int y) {
    return b.left < x && x < b.left + b.width && b.top < y && y < b.top + b.height;
}

// The insertion of each plain button; the selection arrow inserts nothing.
using Insertion = void (Window1::*)();
Insertion insertionFor(int index) {
    switch (index) {
    case 0:
        return &Window1::addattackerfrompalette;
    case 1:
        return &Window1::addballfrompalette;
    case 4:
        return &Window1::adddefenderfrompalette;
    case 5:
        return &Window1::addconefrompalette;
    case 8:
        return &Window1::addkeeperfrompalette;
    case 9:
        return &Window1::addflagfrompalette;
    case 12:
        return &Window1::addneutralfrompalette;
    case 13:
        return &Window1::addtextfrompalette;
    default:
        return nullptr;
    }
}

// A press on the shape button showing an option up: (state before, original, state after).
struct ShapePressRow {
    int before;
    int original;
    int after;
    bool saveLineState;
};
const ShapePressRow kShapePress[] = {
    {0, 0, 1, true},
    {3, 3, 4, true},
    {6, 6, 7, true},
    {8, 8, 7, false},
};

// A press on the line button showing an option: (state before, original, state after).
struct LinePressRow {
    int before;
    int original;
    int after;
};
const LinePressRow kLinePress[] = {{0, 0, 1}, {2, 2, 1}, {3, 3, 4}, {5, 5, 4}};

// A release of a strip button or a toggle by the state its press recorded:
// (original, state after, arms).
struct ReleaseRow {
    int original;
    int after;
    bool arms;
};
const ReleaseRow kLineRelease[] = {{0, 2, true}, {2, 0, false}, {3, 5, true}, {5, 3, false}};
const ReleaseRow kToggleRelease[] = {{0, 2, true}, {2, 0, false}};

template <typename Row, size_t N> const Row* rowFor(const Row (&rows)[N], int key) {
    for (const Row& r : rows)
        if (r.before == key) return &r;
    return nullptr;
}
template <size_t N> const ReleaseRow* releaseRowFor(const ReleaseRow (&rows)[N], int original) {
    for (const ReleaseRow& r : rows)
        if (r.original == original) return &r;
    return nullptr;
}

} // namespace

void Window1::installPaletteHandlers() {
    auto bind = [this](const char* name, auto fn) {
        setHandler(QString::fromLatin1(name), [this, fn](QObject* c, EventArgs& a) {
            return fn(this, checkedCast<ControlCanvas>(c), a);
        });
    };
    bind("DrawingElementCanvas_Open", [](Window1* w, ControlCanvas* p, EventArgs&) {
        w->DrawingElementCanvas_Open(p);
        return false;
    });
    bind("DrawingElementCanvas_MouseDown", [](Window1* w, ControlCanvas* p, EventArgs& a) {
        return w->DrawingElementCanvas_MouseDown(p, a.x, a.y);
    });
    bind("DrawingElementCanvas_MouseDrag", [](Window1* w, ControlCanvas* p, EventArgs& a) {
        w->DrawingElementCanvas_MouseDrag(p, a.x, a.y);
        return false;
    });
    bind("DrawingElementCanvas_MouseUp", [](Window1* w, ControlCanvas* p, EventArgs& a) {
        w->DrawingElementCanvas_MouseUp(p, a.x, a.y);
        return false;
    });
    bind("DrawingElementCanvas_MouseMove", [](Window1* w, ControlCanvas* p, EventArgs& a) {
        w->DrawingElementCanvas_MouseMove(p, a.x, a.y);
        return false;
    });

    paletteHoldTimer = new QTimer(this);
    paletteHoldTimer->setInterval(50);
    connect(paletteHoldTimer, &QTimer::timeout, this, [this] {
        guarded("Window1.paletteHold", [this] {
            ControlCanvas* palette = DrawingElementCanvas();
            if (!palette->mousePressClaimed()) {
                paletteHoldTimer->stop();
                return;
            }
            palette->dragAt(paletteHoldPoint.x(), paletteHoldPoint.y());
        });
    });
}

std::int32_t Window1::armedToolKind() const {
    return dy::armedToolKind(*DrawingElementCanvas());
}

void Window1::DrawingElementCanvas_Open(ControlCanvas* palette) {
    if (palette->customcontrols.empty()) buildPaletteButtons(*palette);
    palette->candraw();
}

void Window1::DrawingElementCanvas_MouseMove(ControlCanvas* palette, int x, int y) {
    if (!PreferencesModule().showdrawingpalettetooltips) return;
    const int i = paletteButtonAt(*palette, x, y);
    if (i >= 0) palette->setToolTip(paletteTooltip(i));
}

bool Window1::DrawingElementCanvas_MouseDown(ControlCanvas* palette, int x, int y) {
    const int i = paletteButtonAt(*palette, x, y);
    if (i < 0) return false;
    CustomControlClass& b = button(palette, i);
    switch (paletteKind(i)) {
    case PaletteKind::Plain:
        palette->Clearbuttons();
        b.state = 1;
        break;
    case PaletteKind::Toggle:
        // Taken before the reset, which would show an armed tool up.
        b.originalstate = b.state == 0 ? 0 : 2;
        palette->Clearbuttons();
        b.state = 1;
        Canvas1()->model().DeselectAll();
        break;
    case PaletteKind::Shape:
        palette->startticks = ticks();
        if (b.state == 9) {
            const double T = b.top, H = b.height;
            b.chosenstate = y < T + H / 3 ? 0 : (y < T + 2 * (H / 3) ? 3 : 6);
        } else if (const ShapePressRow* r = rowFor(kShapePress, b.state)) {
            b.originalstate = r->original;
            if (r->saveLineState) {
                CustomControlClass& line = button(palette, kLineButton);
                line.originalstate = line.state;
            }
            palette->Clearbuttons();
            b.state = r->after;
        }
        break;
    case PaletteKind::Line:
        palette->startticks = ticks();
        if (b.state == 9) {
            const double T = b.top, H = b.height;
            b.chosenstate = y < T + H / 2 ? 0 : 3;
            button(palette, kPressureButton).state = 0;
        } else if (const LinePressRow* r = rowFor(kLinePress, b.state)) {
            b.originalstate = r->original;
            b.state = r->after;
        }
        break;
    }
    palette->candraw();
    paletteHoldPoint = QPoint(x, y);
    paletteHoldTimer->start();
    return true;
}

void Window1::DrawingElementCanvas_MouseDrag(ControlCanvas* palette, int x, int y) {
    paletteHoldPoint = QPoint(x, y);
    if (palette->lastIndex() != kPaletteButtons - 1) return;
    CustomControlClass& shape = button(palette, kShapeButton);
    CustomControlClass& line = button(palette, kLineButton);
    CustomControlClass& pressure = button(palette, kPressureButton);
    const bool held = ticks() - palette->startticks > 60;
    if (held && inside(shape, x, y)) {
        line.state = 10;
        pressure.state = 10;
        shape.height = 96;
        shape.state = 9;
        shape.chosenstate = -1;
        palette->candraw();
    } else if (held && inside(line, x, y)) {
        pressure.state = 10;
        line.height = 64;
        line.state = 9;
        line.chosenstate = -1;
        palette->candraw();
    }
}

namespace {

// Closes an open strip with the option its last press picked; the strip stays open while
// nothing has been picked. Answers whether the line button came back armed.
bool closeStrip(ControlCanvas* palette, int index) {
    CustomControlClass& b = button(palette, index);
    if (b.chosenstate == -1) return false;
    b.state = b.chosenstate;
    b.height = 32;
    bool lineArmed = false;
    if (index == kShapeButton) {
        CustomControlClass& line = button(palette, kLineButton);
        line.state = line.originalstate;
        lineArmed = line.state == 2 || line.state == 5;
        button(palette, kPressureButton).state = 0;
    }
    palette->candraw();
    return lineArmed;
}

} // namespace

void Window1::DrawingElementCanvas_MouseUp(ControlCanvas* palette, int x, int y) {
    paletteHoldTimer->stop();
    if (palette->lastIndex() != kPaletteButtons - 1) return;
    const int i = paletteButtonAt(*palette, x, y);
    if (i < 0) {
        palette->Clearbuttons();
        ui().beep();
        return;
    }
    CustomControlClass& b = button(palette, i);
    switch (paletteKind(i)) {
    case PaletteKind::Plain: {
        if (Insertion insert = insertionFor(i)) (this->*insert)();
        b.state = 0;
        palette->candraw();
        Canvas1()->model().candraw(Canvas1()->graphics());
        break;
    }
    case PaletteKind::Shape:
        if (b.state == 9) {
            // The line button may come back armed: the palette and the canvas agree on it.
            if (closeStrip(palette, i)) tryingtodraw = true;
            break;
        }
        switch (b.originalstate) {
        case 0:
            addsquarefrompalette();
            b.state = 0;
            break;
        case 3:
            addcirclefrompalette();
            b.state = 3;
            break;
        case 6:
            b.state = 8;
            tryingtodraw = true;
            break;
        case 8:
            b.state = 6;
            break;
        default:
            return;
        }
        palette->candraw();
        break;
    case PaletteKind::Line:
        if (b.state == 9) {
            closeStrip(palette, i);
            break;
        }
        if (const ReleaseRow* r = releaseRowFor(kLineRelease, b.originalstate)) {
            b.state = r->after;
            // A disarmed line leaves armed only what the palette still shows armed.
            tryingtodraw = r->arms || armedToolKind() >= 0;
        }
        palette->candraw();
        break;
    case PaletteKind::Toggle:
        if (const ReleaseRow* r = releaseRowFor(kToggleRelease, b.originalstate)) {
            b.state = r->after;
            if (r->arms) tryingtodraw = true;
        }
        palette->candraw();
        break;
    }
}

} // namespace dy
