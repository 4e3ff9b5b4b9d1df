// The main window's canvas forwards its mouse and drops to the drawing: a click selects, a
// drag moves and flags the change, the readout follows, a double click edits a text box,
// and dropped text becomes a text box.
#include "app/Module1.h"
#include "canvas/drawCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/ObjectKind.h"
#include "shapes/ShapeEditors.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace dy;

namespace canvas_mouse_test {

// Builds its own Window1 over a ScopedCanvas, using scripted dialogs, a manual clock and key
// state, and no shape editors. SetUp keeps each previous provider, and TearDown restores it.
struct CanvasMouse : ::testing::Test {
    ScopedCanvas canvas;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    std::shared_ptr<UiServices> oldUi;
    std::shared_ptr<TickClock> oldClock;
    std::shared_ptr<KeyStateProvider> oldKeys;
    std::shared_ptr<ShapeEditors> oldEditors;
    Window1* w = nullptr;

    void SetUp() override {
        // No earlier window may be left over, so the new Window1 is the only one.
        ASSERT_EQ(Window1::existing(), nullptr);
        oldUi = installUiServices(user);
        oldClock = setTickClock(input);
        oldKeys = setKeyStateProvider(input);
        oldEditors = installShapeEditors(nullptr);
        resetModule1();
        w = new Window1();
        w->Timer2()->setEnabled(false);
        w->show();
    }
    void TearDown() override {
        // The window is deleted before the old providers come back, so it never runs with them.
        delete w;
        installShapeEditors(oldEditors);
        setKeyStateProvider(oldKeys);
        setTickClock(oldClock);
        installUiServices(oldUi);
        // Resets Module1 again so that globals changed by the test do not reach the next one.
        resetModule1();
    }

    void send(QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        // Moves carry no button, while presses and releases carry the left one. The held argument
        // is left during a press or a drag, and none for a release or a hover.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), QPointF(w->Canvas1()->mapToGlobal(p)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w->Canvas1(), &e);
    }
    void press(QPoint p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void dragTo(QPoint p) { send(QEvent::MouseMove, p, Qt::LeftButton); }
    void release(QPoint p) { send(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void hover(QPoint p) { send(QEvent::MouseMove, p, Qt::NoButton); }
};

} // namespace canvas_mouse_test

using namespace canvas_mouse_test;

TEST_F(CanvasMouse, ClickDragReadoutDoubleClickAndDrop) {
    EXPECT_EQ(w->StaticText24()->text(), "Label:");
    canvas->addObject(ObjectKind::attacker, 200, 300, 10, 24);
    shapeClass& player = *canvas->objectList[1];

    // The point 205,310 lies inside the object spanning 200..210 by 300..324. Dragging 10 px right
    // and down moves left from 200 to 210.
    press({205, 310});
    EXPECT_TRUE(player.selected);
    dragTo({215, 320});
    release({215, 320});
    EXPECT_EQ(player.left, 210);
    EXPECT_TRUE(w->havedragged);

    // The expected readouts hold for fieldtype 0. A hover at 600,20 clears the label.
    canvas->fieldtype = 0;
    hover({308, 395});
    EXPECT_EQ(w->StaticText24()->text(), "55");
    EXPECT_EQ(w->StaticText25()->text(), "0");
    hover({600, 20});
    EXPECT_EQ(w->StaticText24()->text(), "");

    canvas->addObject(ObjectKind::text, 300, 500, 100, 30);
    canvas->objectList[2]->text = "Overlap";
    canvas->objectList[2]->wrapwidth = 100;
    // With the clock held at 1000, both clicks come at the same tick, so the second counts as a
    // double click on the text box spanning 300..400 by 500..530.
    input->now = 1000;
    for (int i = 0; i < 2; ++i) {
        press({320, 505});
        release({320, 505});
    }
    EXPECT_EQ(user->modalsShown, QStringList{kTextDialogName});

    QMimeData data;
    data.setText("Goalkeeper");
    QDropEvent drop(QPointF(100, 650), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the canvas: Qt routes a sent drop only to the target of a running drag.
    static_cast<QObject*>(w->Canvas1())->event(&drop);
    // The dropped text becomes a third, selected object whose left is the drop's x of 100.
    ASSERT_EQ(canvas->objectCount(), 3);
    EXPECT_EQ(canvas->objectList[3]->text, "Goalkeeper");
    EXPECT_TRUE(canvas->objectList[3]->selected);
    EXPECT_EQ(canvas->objectList[3]->left, 100);
}
