// Text dropped on the canvas is copied, never moved, and only a roster drag keeps its press
// offset; a double click below the roster's last row places nothing; after a choice in a
// side-panel popup or the roster list the arrows nudge the drawing again.
#include "app/Module1.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "platform/Input.h"
#include "shapes/ObjectKind.h"
#include "support/RosterFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest/QTest>

using namespace dy;
using dy::test::RosterWindowTest;

namespace drops_focus_test {

struct DropsFocusTest : RosterWindowTest {
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    std::shared_ptr<KeyStateProvider> oldKeys;

    void SetUp() override {
        RosterWindowTest::SetUp();
        oldKeys = setKeyStateProvider(input);
        w->show();
        w->propagateroster();
        QApplication::processEvents();
    }
    void TearDown() override {
        setKeyStateProvider(oldKeys);
        RosterWindowTest::TearDown();
    }
    shapeClass& last() const { return *canvas->objectList[canvas->objectCount()]; }
    // A selected text box of size 12.
    shapeClass& textBox() {
        canvas->addObject(ObjectKind::text, 100, 120, 80, 20);
        shapeClass& box = last();
        box.text = QStringLiteral("Drill");
        box.fontsize = 12;
        box.selected = true;
        return box;
    }
    // The arrow reaches whatever holds the window's focus, held as the window asks it.
    void pressRight() {
        input->keysDown = {PhysicalKey::Right};
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Right);
        input->keysDown.clear();
    }
    QPoint rowCentre(int row) const {
        Listbox* list = w->ListBox1();
        return list->visualRect(list->model()->index(row, 0)).center();
    }
};

TEST_F(DropsFocusTest, TextDropsAreCopiesAndOnlyARosterDragKeepsItsOffset) {
    Module1().dragplayerdeltax = 35; // the last press in a roster row
    Module1().dragplayerdeltay = 8;
    struct Case {
        const char* name;
        Qt::DropActions offered;
        const char* fromList; // the list a drag of rows names, if any
        bool placed;
        int left;
    } cases[] = {
        {"text from another program, move proposed", Qt::CopyAction | Qt::MoveAction, nullptr, true,
         100},
        {"a roster name", Qt::CopyAction, "ListBox1", true, 65},
        {"a drag that can only be moved is refused", Qt::MoveAction, nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = canvas->objectCount();
        QMimeData data;
        data.setText(QStringLiteral("Goalkeeper"));
        if (c.fromList) data.setData(QString::fromLatin1(kListDragFormat), c.fromList);
        const QPointF at(100, 200);
        QWidget* target = w->Canvas1();
        // Straight to the canvas: Qt routes a sent drop only to the target of a running drag.
        QDragEnterEvent enter(at.toPoint(), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        static_cast<QObject*>(target)->event(&enter);
        QDropEvent drop(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        static_cast<QObject*>(target)->event(&drop);
        EXPECT_EQ(enter.isAccepted(), c.placed);
        EXPECT_EQ(drop.isAccepted(), c.placed);
        if (!c.placed) {
            EXPECT_EQ(canvas->objectCount(), before);
            continue;
        }
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction); // the source keeps its text
        ASSERT_EQ(canvas->objectCount(), before + 1);
        EXPECT_EQ(last().text, QStringLiteral("Goalkeeper"));
        EXPECT_EQ(last().left, c.left);
        EXPECT_EQ(w->focusWidget(), w->Canvas1());
    }
    // The roster's press offset is kept for its next drag.
    EXPECT_EQ(Module1().dragplayerdeltax, 35);
}

TEST_F(DropsFocusTest, ADoubleClickBelowTheLastRowPlacesNothing) {
    Listbox* list = w->ListBox1();
    ASSERT_EQ(list->rowCount(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(1));
    ASSERT_EQ(list->currentRow(), 1);
    const QPoint empty(40, list->rowViewportPosition(2) + 3 * list->rowHeight(2));
    ASSERT_EQ(list->rowAt(empty.y()), -1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(canvas->objectCount(), 0);
    EXPECT_TRUE(user->messages.isEmpty());

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(2));
    ASSERT_EQ(canvas->objectCount(), 1);
    EXPECT_EQ(last().text, QStringLiteral("Jasper Quillon"));
}

TEST_F(DropsFocusTest, AfterAChoiceTheArrowsNudgeTheDrawing) {
    shapeClass& box = textBox();
    // The user's choice of 14 in the size popup sizes the selected box.
    PopupMenu* size = w->PopupMenu1();
    size->setFocus();
    ASSERT_EQ(w->focusWidget(), size);
    const int fourteen = size->findText(QStringLiteral("14"));
    ASSERT_GE(fourteen, 0);
    size->setCurrentIndex(fourteen);
    emit size->activated(fourteen);
    EXPECT_EQ(box.fontsize, 14);
    EXPECT_EQ(w->focusWidget(), w->Canvas1());
    pressRight();
    EXPECT_EQ(box.left, 101);
    EXPECT_EQ(box.fontsize, 14);
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));

    // The team and value-list popups and the roster list give the focus back too.
    for (PopupMenu* popup : {w->PopupMenu3(), w->PopupMenu5()}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        popup->setFocus();
        emit popup->activated(popup->currentIndex());
        EXPECT_EQ(w->focusWidget(), w->Canvas1());
    }
    box.selected = true;
    QTest::mouseClick(w->ListBox1()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    EXPECT_EQ(w->ListBox1()->currentRow(), 0);
    EXPECT_EQ(w->focusWidget(), w->Canvas1());
    const int left = box.left;
    pressRight();
    EXPECT_EQ(box.left, left + 1);
    EXPECT_EQ(w->ListBox1()->currentRow(), 0);
}

} // namespace drops_focus_test

using namespace drops_focus_test;
