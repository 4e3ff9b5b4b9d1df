// After a choice in a side-panel popup or the roster list the keyboard goes back to the
// drawing, so the arrows nudge the selection instead of changing that control.
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

#include <QEvent>

namespace dy {

namespace {

// Hands the focus to the drawing after every mouse release in the list it watches.
class ReleaseFocusFilter : public QObject {
public:
    ReleaseFocusFilter(Window1* window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) window_->focusDrawing();
        return QObject::eventFilter(watched, event);
    }

private:
    Window1* window_;
};

} // namespace

void Window1::focusDrawing() {
    if (!Modalup) Canvas1()->setFocus(Qt::OtherFocusReason);
}

void Window1::installFocusReturn() {
    // A user's choice; rows set by code leave the focus where it is.
    for (PopupMenu* popup : {PopupMenu1(), PopupMenu3(), PopupMenu4(), PopupMenu5(), PopupMenu6()})
        connect(popup, &QComboBox::activated, this, [this] { focusDrawing(); });
    QWidget* rows = ListBox1()->viewport();
    rows->installEventFilter(new ReleaseFocusFilter(this, rows));
}

} // namespace dy
