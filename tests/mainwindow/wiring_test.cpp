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

#include "support/WindowFixture.h"

#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace wiring_test {

struct WiringTest : WindowFixture {};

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
        canvas().emptyLists();
        canvas().addObject(ObjectKind::text, 40, 50, 120, 20);
        shapeClass& box = *canvas().objectList[1];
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
    input->now = 100; // more than 10 ticks since the last pause
    printYield();
    EXPECT_EQ(input->delayCalls, 1);
    EXPECT_EQ(input->delayedMs, 20);
    EXPECT_EQ(Module1().lastupdate, input->now);
    printYield(); // just paused: goes on at once
    EXPECT_EQ(input->delayCalls, 1);
}

TEST_F(WiringTest, TheWindowIsTheDocumentFilesHost) {
    DocumentHost& host = *w;
    host.setWindowTitle(QStringLiteral("Rondo.dyx"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rondo.dyx"));
}

} // namespace wiring_test

using namespace wiring_test;
