// The main window's keys: Delete (or Backspace) removes the selection, the arrows move it
// one pixel. The held state decides, never the key that raised the event.
#include "canvas/SelectionKeys.h"
#include "canvas/drawCanvasClass.h"
#include "controls/ControlEvents.h"
#include "controls/EventGuard.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Input.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace dy {
namespace {

// The arrows in the order they are asked, with their group codes.
constexpr struct {
    int key;
    std::int32_t code;
} kArrows[] = {
    {PhysicalKey::Up, NudgeCode::Up},
    {PhysicalKey::Down, NudgeCode::Down},
    {PhysicalKey::Left, NudgeCode::Left},
    {PhysicalKey::Right, NudgeCode::Right},
};

// The objects and groups selected now: a run of nudges goes on while they stay the same.
std::uint64_t selectionSignature(const drawCanvasClass& canvas) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const void* p) {
        h = (h ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(p))) * 1099511628211ull;
    };
    for (const ShapePtr& o : canvas.objectList)
        if (o && o->selected) mix(o.get());
    for (const GroupPtr& g : canvas.grouplist)
        if (g && g->selected) mix(g.get());
    return h;
}

// Hands every mouse press, release and key press to the window before it is handled.
class NudgeRunWatch : public QObject {
public:
    explicit NudgeRunWatch(Window1* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            guardEvent("Window1.NudgeRunWatch",
                       [this] { window_->endNudgeRunIfSelectionChanged(); });
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    Window1* window_;
};

} // namespace

void Window1::installNudgeRunWatch() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new NudgeRunWatch(this));
}

// Nudges of one selection make one step only while that selection lasts: once another
// selection is seen, their change is recorded now and the next nudge starts a new step, even
// when the selection comes back to the same objects.
void Window1::endNudgeRunIfSelectionChanged() {
    const bool pending = pendingGesture.kind == UndoGesture::Nudge;
    const bool recorded = recordedGesture.kind == UndoGesture::Nudge;
    if (!pending && !recorded) return;
    const std::uint64_t now = selectionSignature(Canvas1()->model());
    if (pending && pendingGesture.id != now && !dontrun) recordChange();
    if (recordedGesture.kind == UndoGesture::Nudge && recordedGesture.id != now)
        recordedGesture = {};
}

bool Window1::Event_KeyDown(const QString&) {
    drawCanvasClass& canvas = Canvas1()->model();
    if (asyncKeyDown(PhysicalKey::Delete)) {
        InRotation = false;
        setCursor(Qt::ArrowCursor);
        if (removeSelectedUnlocked(canvas)) havedragged = true;
        canvas.redraw();
        canvas.currentObject.reset();
        return false;
    }
    for (const auto& arrow : kArrows) {
        if (!asyncKeyDown(arrow.key)) continue;
        if (nudgeSelection(canvas, arrow.code))
            markGestureChange({UndoGesture::Nudge, selectionSignature(canvas)});
        // Like a drag step: a held arrow repaints only where the selection was and is.
        canvas.redrawMoveStep();
        return false;
    }
    return false;
}

void Window1::keyPressEvent(QKeyEvent* e) {
    guardEvent("Window1.KeyDown", [&] { return Event_KeyDown(keyCodeString(*e)); });
    QMainWindow::keyPressEvent(e);
}

} // namespace dy
