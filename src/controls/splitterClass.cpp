/*
 * Turns mouse drags into moves of the bar itself, clamped to its bounds, and reports each move
 * through "movedsplitter". The press position is kept, and each drag step compares the pointer
 * with it. Event_Open sets the resize cursor, falling back to Qt's split cursor when the picture
 * is missing, and then raises "Open".
 */
#include "controls/splitterClass.h"

#include "controls/ControlPictures.h"
#include "platform/Numbers.h"

namespace dy {

splitterClass::splitterClass(QWidget* parent) : ControlSurface(parent) {}

void splitterClass::passalongopenevent() {
    raiseEvent(QStringLiteral("Open"));
}

void splitterClass::movedthesplitter(int distance) {
    EventArgs a;
    a.distance = distance;
    raiseEvent(QStringLiteral("movedsplitter"), a);
}

void splitterClass::Event_Open() {
    const auto cursor = isvert ? controlPictures::resizervert() : controlPictures::resizerhor();
    setCursor(cursor ? *cursor : QCursor(isvert ? Qt::SplitVCursor : Qt::SplitHCursor));
    passalongopenevent();
}

void splitterClass::Event_Paint(Graphics& g) {
    // Centres a 4-pixel grip: width 20 gives gx = 8.
    const int gx = toInt32(g.width() / 2.0 - 2), gy = toInt32(g.height() / 2.0 - 2);
    if (PicturePtr grip = controlPictures::dimple()) {
        g.drawPicture(grip.get(), gx, gy);
    } else {
        // A small grip of its own while the picture is missing.
        g.setForeColor(Color(0x7F7F7Fu));
        g.fillRect(gx, gy, 4, 4);
        g.setForeColor(Color(0xE6E6E6u));
        g.fillRect(gx, gy, 2, 2);
    }
}

// Always answers true, for a press anywhere on the bar.
bool splitterClass::Event_MouseDown(int x, int y) {
    startx = x;
    starty = y;
    return true;
}

void splitterClass::Event_MouseDrag(int x, int y) {
    if (!isvert) {
        const int d = x - startx, left = this->x();
        if (d < 0 && minleft < left) {
            // A step past the bound stops at it: left 100, minleft 90 and d = −15 move the bar to
            // 90, yet the event still carries −15.
            move(left - minleft < -d ? minleft : left + d, this->y());
            movedthesplitter(d);
        } else if (d > 0 && left < maxleft) {
            move(maxleft - left < d ? maxleft : left + d, this->y());
            movedthesplitter(d);
        }
        return;
    }
    int lo = mintop, hi = maxtop;
    if (topsbyformula) {
        if (!parentwindow) return; // no window to measure: the bar stays
        // Bounds are measured from the window's height: height 600 with mintopfromwintop 400 gives
        // lo = 200.
        lo = parentwindow->height() - mintopfromwintop;
        hi = parentwindow->height() - maxtopfromwinheight;
    }
    const int d = y - starty, top = this->y();
    // The event carries the requested step, as in the left-right direction.
    if (d < 0 && lo < top) {
        move(this->x(), top - lo < -d ? lo : top + d);
        movedthesplitter(d);
    } else if (d > 0 && top < hi) {
        move(this->x(), hi < top + d ? hi : top + d);
        movedthesplitter(d);
    }
}

} // namespace dy
