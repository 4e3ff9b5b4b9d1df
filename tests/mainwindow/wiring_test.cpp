// What the main window installs when it is built: the object editors with its "drawing
// changed" action, the print loops' pause, and itself as the document file's host.
#include "app/Module1.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "platform/Input.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/Boxes.h"
#include "shapes/ObjectKind.h"
#include "shapes/ShapeEditors.h"
#include "shapes/boxes/PrintYield.h"

#include <gtest/gtest.h>

using namespace dy;

namespace {

struct WiringTest : ::testing::Test {
    ScopedCanvas canvas;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();
    std::shared_ptr<ManualInput> clock = std::make_shared<ManualInput>();
    std::shared_ptr<UiServices> oldUi;
    std::shared_ptr<TickClock> oldClock;
    std::shared_ptr<ShapeEditors> oldEditors;
    std::function<void()> oldYield;
    Window1* w = nullptr;

    void SetUp() override {
        ASSERT_EQ(Window1::existing(), nullptr);
        oldUi = installUiServices(user);
        oldClock = setTickClock(clock);
        oldEditors = installShapeEditors(nullptr);
        oldYield = setPrintYield({});
        resetModule1();
        w = new Window1(); // the main window: nothing else is
        w->Timer2()->setEnabled(false);
    }
    void TearDown() override {
        delete w;
        setPrintYield(oldYield);
        installShapeEditors(oldEditors);
        setTickClock(oldClock);
        installUiServices(oldUi);
        resetModule1();
    }
};

TEST_F(WiringTest, ATextBoxEditedThroughTheInstalledEditorsMarksTheDrawingChanged) {
    struct Case {
        const char* name;
        int code; // the dialog's answer; 0 closed without a button
        const char* text;
        bool changed;
    } cases[] = {
        {"OK with a new text", kTextDialogOK, "Passing square", true},
        {"OK with the same text", kTextDialogOK, "Warm-up", false},
        {"Cancel", kTextDialogCancel, "ignored", false},
        {"closed without a button", 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        canvas->addObject(ObjectKind::text, 40, 50, 120, 20);
        shapeClass& box = *canvas->objectList[1];
        box.text = QStringLiteral("Warm-up");
        box.textfont = QStringLiteral("Arial");
        w->havedragged = false;
        user->modalsShown.clear();
        if (c.text)
            user->queueModal(kTextDialogName, ModalAnswer{c.code, QString::fromUtf8(c.text)});

        box.doubleClicked();

        EXPECT_EQ(user->modalsShown, QStringList{kTextDialogName});
        EXPECT_EQ(w->havedragged, c.changed);
        EXPECT_EQ(box.text, c.changed ? QString::fromUtf8(c.text) : QStringLiteral("Warm-up"));
        EXPECT_TRUE(user->allAnswersUsed());
    }
}

TEST_F(WiringTest, PrintLoopsPauseThroughYieldtime) {
    Module1().lastupdate = 0;
    clock->now = 100; // more than 10 ticks since the last pause
    printYield();
    EXPECT_EQ(clock->delayCalls, 1);
    EXPECT_EQ(clock->delayedMs, 20);
    EXPECT_EQ(Module1().lastupdate, clock->now);
    printYield(); // just paused: goes on at once
    EXPECT_EQ(clock->delayCalls, 1);
}

TEST_F(WiringTest, TheWindowIsTheDocumentFilesHost) {
    DocumentHost& host = *w;
    host.setWindowTitle(QStringLiteral("Rondo.dyx"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rondo.dyx"));
}

} // namespace
