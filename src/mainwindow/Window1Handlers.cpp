// The main window's own handlers (canvas enter and exit, the modifier-key poll), and the
// stand-in answer of a bound name that no handler has been installed for.
#include "controls/ControlEvents.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"

#include "platform/Input.h"

namespace dy {

void Window1::installOwnHandlers() {
    setHandler(QStringLiteral("Canvas1_MouseEnter"), [this](QObject* c, EventArgs&) {
        Canvas1_MouseEnter(checkedCast<DrawingCanvas>(c));
        return false;
    });
    setHandler(QStringLiteral("Canvas1_MouseExit"), [this](QObject* c, EventArgs&) {
        Canvas1_MouseExit(checkedCast<DrawingCanvas>(c));
        return false;
    });
    setHandler(QStringLiteral("Timer2_Action"), [this](QObject* t, EventArgs&) {
        Timer2_Action(checkedCast<WindowTimer>(t));
        return false;
    });
}

void Window1::Canvas1_MouseEnter(DrawingCanvas* canvas) {
    if (!Modalup) checkNotNil(canvas)->setFocus(Qt::MouseFocusReason);
}

void Window1::Canvas1_MouseExit(DrawingCanvas* canvas) {
    checkNotNil(canvas);
    setCursor(Qt::ArrowCursor);
}

// Shift comes before Control; each key is read only as far as needed. Alt alone shows no
// hint: the Ctrl hint tells of the bunch of balls, which Alt does not give. The canvas is
// redrawn only when the status changes.
void Window1::Timer2_Action(WindowTimer*) {
    std::int32_t status = 0;
    if (asyncShiftKey())
        status = 1;
    else if (asyncControlKey())
        status = 2;
    if (status == specialkeysstatus) return;
    specialkeysstatus = status;
    Canvas1()->redraw();
}

Window1::Handler Window1::placeholderHandler(const QString& name) {
    // The font popup's press only leads to the font chooser: its own menu never opens.
    const bool answer = name == QLatin1String("PopupMenu2_MouseDown");
    return [answer](QObject*, EventArgs&) { return answer; };
}

QStringList Window1::placeholderHandlerNames() const {
    QStringList out;
    for (const QString& n : boundHandlers_)
        if (placeholders_.contains(n)) out.append(n);
    return out;
}

} // namespace dy
