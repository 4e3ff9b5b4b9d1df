// The "Formatting" panel's strips: align, distribute and stacking order by quarters, and
// the four lock buttons. A strip's pressed quarter is only the picture it shows.
#include "assets/Pictures.h"
#include "canvas/drawCanvasClass.h"
#include "controls/ControlEvents.h"
#include "controls/ControlSurface.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

namespace dy {

namespace {

using PictureFn = PicturePtr (*)();
using Command = void (drawCanvasClass::*)();

// The picture a strip shows while this quarter is pressed, and the canvas member function run on
// release.
struct Quarter {
    PictureFn pressed;
    Command command;
};
struct Strip {
    const char* name;
    PictureFn resting;
    Quarter quarters[4];
};
// Each strip lists its quarters from left to right, matching the index quarterOf returns.
const Strip kStrips[] = {
    {"Canvas18",
     x_AlignUpper,
     {{x_AlignLeft, &drawCanvasClass::alignlefts},
      {x_AlignCenterVert, &drawCanvasClass::alignvertctr},
      {x_AlignRight, &drawCanvasClass::alignrights},
      {x_AlignEvenlyHorizontal, &drawCanvasClass::distributehz}}},
    {"Canvas19",
     x_AlignLower,
     {{x_AlignTop, &drawCanvasClass::aligntops},
      {x_AlignCenterHorizontal, &drawCanvasClass::alignhzctr},
      {x_AlignBottom, &drawCanvasClass::alignbottoms},
      {x_AlignEvenlyVertical, &drawCanvasClass::distributevert}}},
    {"Canvas24",
     x_ForwardBackward,
     {{x_MoveForward, &drawCanvasClass::sendforward},
      {x_MoveFront, &drawCanvasClass::sendtofront},
      {x_MoveBackward, &drawCanvasClass::sendbackward},
      {x_MoveBack, &drawCanvasClass::sendtoback}}},
};

// Quarter 0..3 of x on a strip W wide; left of the strip is the first, right the last.
int quarterOf(int x, int width) {
    // The maths is done in doubles so the bounds are not truncated. For width 10 the bounds are
    // 2.5, 5 and 7.5, so x=2 gives 0, x=7 gives 2 and x=8 gives 3. Negative x falls in quarter 0,
    // and x past the width falls in quarter 3.
    const double X = x, W = width;
    if (X < W / 4) return 0;
    if (X < W / 2) return 1;
    if (X < (W / 4) * 3) return 2;
    return 3;
}

struct LockButton {
    const char* name;
    PictureFn resting;
    PictureFn pressed;
    bool lock;
    bool selectedOnly;
};
// lock and selectedOnly go straight to setLocks; two buttons act on the selection and two on every
// object.
const LockButton kLockButtons[] = {
    {"Canvas20", x_LockedButton, x_LockedButtonDown, true, true},
    {"Canvas21", x_UnlockButton, x_UnlockButtonDown, false, true},
    {"Canvas23", x_LockedButton, x_LockedButtonDown, true, false},
    {"Canvas22", x_UnlockButton, x_UnlockButtonDown, false, false},
};

} // namespace

void Window1::installStripHandlers() {
    for (const Strip& s : kStrips) {
        const QString name = QString::fromLatin1(s.name);
        // The lambdas hold references into the static tables, which outlive the handlers.
        setHandler(name + "_MouseDown", [&s](QObject* c, EventArgs& a) {
            auto* strip = checkedCast<ControlSurface>(c);
            strip->setBackdrop(s.quarters[quarterOf(a.x, strip->width())].pressed());
            return true;
        });
        setHandler(name + "_MouseUp", [this, &s](QObject* c, EventArgs& a) {
            auto* strip = checkedCast<ControlSurface>(c);
            const Quarter& q = s.quarters[quarterOf(a.x, strip->width())];
            // The command runs only when the release lands in the quarter whose picture the press
            // set, so releasing in another quarter runs nothing. The resting picture comes back
            // either way.
            if (samePicture(strip->backdrop(), q.pressed())) (Canvas1()->model().*q.command)();
            strip->setBackdrop(s.resting());
            return false;
        });
    }
    for (const LockButton& b : kLockButtons) {
        const QString name = QString::fromLatin1(b.name);
        setHandler(name + "_MouseDown", [&b](QObject* c, EventArgs&) {
            checkedCast<ControlSurface>(c)->setBackdrop(b.pressed());
            return true;
        });
        // Wherever the mouse is released; a change marks the drawing changed.
        setHandler(name + "_MouseUp", [this, &b](QObject* c, EventArgs&) {
            drawCanvasClass& canvas = Canvas1()->model();
            // Unlike the strips, the lock buttons act on any release, with no check of where it
            // falls.
            canvas.setLocks(b.lock, b.selectedOnly);
            canvas.redraw();
            checkedCast<ControlSurface>(c)->setBackdrop(b.resting());
            return false;
        });
    }
}

} // namespace dy
