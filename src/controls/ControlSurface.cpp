/*
 * Routes CanvasControl's hooks to the Event_ virtuals and from there to the holder's handlers.
 * Opening happens once, on the first show: it refreshes the surface, then runs Event_Open. Mouse
 * input passes through a claim. pressAt records whether Event_MouseDown claimed the press, dragAt
 * forwards only while claimed, and releaseAt forwards once and drops the claim. Show and focus
 * handlers run inside guarded, labelled by event.
 */
#include "controls/ControlSurface.h"

#include "platform/EventGuard.h"

#include <QKeyEvent>
#include <QPainter>

namespace dy {

ControlSurface::ControlSurface(QWidget* parent) : CanvasControl(parent) {
    // Controls take no keyboard focus unless setAcceptFocus turns it on.
    setFocusPolicy(Qt::NoFocus);
}

ControlSurface::~ControlSurface() = default;

void ControlSurface::setBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    // Before opening there is no refresh; open does the first one.
    if (opened_) refresh();
}

void ControlSurface::setAcceptFocus(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void ControlSurface::open() {
    if (opened_) return;
    // Set before the refresh and Event_Open run, so a nested open call returns and setBackdrop
    // refreshes at once.
    opened_ = true;
    refresh();
    Event_Open();
}

void ControlSurface::paintContent(Graphics& g) {
    // The backdrop goes under whatever the control's Paint draws.
    if (backdrop_) g.drawPicture(backdrop_.get(), 0, 0);
    Event_Paint(g);
}

bool ControlSurface::pressAt(int x, int y) {
    // Cleared first, so a press whose handler throws leaves no claim and no drag or release
    // follows.
    claimed_ = false;
    claimed_ = Event_MouseDown(x, y);
    return claimed_;
}

void ControlSurface::dragAt(int x, int y) {
    if (claimed_) Event_MouseDrag(x, y);
}

void ControlSurface::releaseAt(int x, int y) {
    if (!claimed_) return;
    // Cleared before the handler runs, so each claimed press gets exactly one release even if
    // Event_MouseUp throws.
    claimed_ = false;
    Event_MouseUp(x, y);
}

void ControlSurface::moveAt(int x, int y) {
    // Moves are forwarded whether or not a press is claimed.
    Event_MouseMove(x, y);
}

void ControlSurface::Event_Open() {
    raiseEvent(QStringLiteral("Open"));
}

void ControlSurface::Event_Paint(Graphics& g) {
    EventArgs a;
    a.g = &g;
    raiseEvent(QStringLiteral("Paint"), a);
}

namespace {
EventArgs at(int x, int y) {
    EventArgs a;
    a.x = x;
    a.y = y;
    return a;
}
} // namespace

bool ControlSurface::Event_MouseDown(int x, int y) {
    EventArgs a = at(x, y);
    return raiseEvent(QStringLiteral("MouseDown"), a);
}

void ControlSurface::Event_MouseDrag(int x, int y) {
    EventArgs a = at(x, y);
    raiseEvent(QStringLiteral("MouseDrag"), a);
}

void ControlSurface::Event_MouseUp(int x, int y) {
    EventArgs a = at(x, y);
    raiseEvent(QStringLiteral("MouseUp"), a);
}

void ControlSurface::Event_MouseMove(int x, int y) {
    EventArgs a = at(x, y);
    raiseEvent(QStringLiteral("MouseMove"), a);
}

bool ControlSurface::Event_KeyDown(const QString& key) {
    EventArgs a;
    a.key = key;
    return raiseEvent(QStringLiteral("KeyDown"), a);
}

void ControlSurface::mouseEnter() {
    raiseEvent(QStringLiteral("MouseEnter"));
}
void ControlSurface::mouseExit() {
    raiseEvent(QStringLiteral("MouseExit"));
}

bool ControlSurface::keyDown(QKeyEvent& e) {
    const QString key = keyCodeString(e);
    // A key with no code string is not raised and answers false.
    return !key.isEmpty() && Event_KeyDown(key);
}

void ControlSurface::showEvent(QShowEvent* e) {
    CanvasControl::showEvent(e);
    // Runs on every show, but open acts only the first time.
    guarded("Canvas.Open", [this] { open(); });
}

void ControlSurface::focusInEvent(QFocusEvent* e) {
    CanvasControl::focusInEvent(e);
    guarded("Canvas.GotFocus", [this] { raiseEvent(QStringLiteral("GotFocus")); });
}

void ControlSurface::focusOutEvent(QFocusEvent* e) {
    CanvasControl::focusOutEvent(e);
    guarded("Canvas.LostFocus", [this] { raiseEvent(QStringLiteral("LostFocus")); });
}

} // namespace dy
