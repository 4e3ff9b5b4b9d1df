// The marker label editor and the marker-list name dialog.
#include "WindowsFixture.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"
#include "shapes/shapeClass.h"
#include "windows/EditMarkerListName.h"
#include "windows/MarkerEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dy;
using dy::test::WindowsTest;

// Built with the label "7", the field opens with the whole label selected, so the first typed key
// replaces it. The field holds at most two characters, so of "ABC" only "AB" stays.
TEST(MarkerEditDialog, OpensWithTheLabelSelectedAndTakesTwoCharacters) {
    // Starts as Cancel with no text, so only a confirmed close can change it.
    ModalAnswer answer{kMarkerEditCancel, QString()};
    MarkerEdit box(QStringLiteral("7"), 1, answer);
    EXPECT_EQ(box.windowTitle(), QString("Edit Marker"));
    EXPECT_EQ(box.EditField1()->text(), QString("7"));
    EXPECT_EQ(box.EditField1()->selectedText(), QString("7"));
    box.show();
    QTest::keyClicks(box.EditField1(), QStringLiteral("ABC"));
    EXPECT_EQ(box.EditField1()->text(), QString("AB"));
    // Return confirms the dialog and writes the Okay code and the field's text into the answer
    // passed in.
    QTest::keyClick(box.EditField1(), Qt::Key_Return);
    EXPECT_EQ(answer, (ModalAnswer{kMarkerEditOkay, QStringLiteral("AB")}));
}

// editMarkerLabel copies an Okay answer's text into the shape and calls the change callback once.
// A Cancel leaves both the text and the count alone.
TEST_F(WindowsTest, MarkerEditOkayWritesTheObjectAndRecordsOneChange) {
    ScopedCanvas canvas;
    canvas->addObject(17, 10, 10, 16, 16);
    shapeClass& marker = *canvas->objectList.at(1);
    marker.text = QStringLiteral("7");
    int changes = 0;
    // Only the first call uses this answer; the second call finds nothing queued.
    user->queueModal(QStringLiteral("MarkerEdit"), {kMarkerEditOkay, QStringLiteral("A")});
    editMarkerLabel(marker, marker.text, 1, [&] { ++changes; });
    EXPECT_EQ(marker.text, QString("A"));
    EXPECT_EQ(changes, 1);
    editMarkerLabel(marker, marker.text, 1, [&] { ++changes; }); // closed: Cancel
    EXPECT_EQ(marker.text, QString("A"));
    EXPECT_EQ(changes, 1);
}

// An empty name and a name already in the taken list are each refused with a message, and the
// answer stays at Cancel. The taken check ignores case, since "REDS" matches "Reds".
TEST_F(WindowsTest, ListNameDialogRefusesEmptyAndTakenNamesAndBeepsForNonDigits) {
    ModalAnswer answer{kListNameCancel, QString()};
    EditMarkerListName box(QStringLiteral("Markers 1"), 1, {QStringLiteral("Reds")}, answer);
    EXPECT_EQ(box.windowTitle(), QString("Change Markerlist Name"));
    EXPECT_EQ(box.EditField1()->selectedText(), QString("Markers 1"));
    EXPECT_EQ(box.EditField2()->text(), QString("1"));
    box.EditField1()->clear();
    box.PushButton2_Action();
    box.EditField1()->setText(QStringLiteral("REDS"));
    box.PushButton2_Action();
    EXPECT_EQ(user->messages, QStringList({"No new name has been speicfied for this markerlist...",
                                           "Another marker list already has this name."}));
    EXPECT_EQ(answer.code, kListNameCancel);
    // A non-digit in the number field beeps once, but the text is kept, since the final answer
    // still carries "5x".
    box.EditField2()->setText(QStringLiteral("5x"));
    EXPECT_EQ(user->beeps, 1);
    box.EditField1()->setText(QStringLiteral("Blues"));
    box.PushButton2_Action();
    // The answer joins the name and the number text with a newline.
    EXPECT_EQ(answer, (ModalAnswer{kListNameOkay, QStringLiteral("Blues\n5x")}));
}

// Okay with the number field untouched keeps the list's numbering, however long the number.
TEST_F(WindowsTest, ListNameDialogKeepsAHandedInNumberWhole) {
    // Numbers of three and four digits, longer than the two a user may type, must still come
    // through the answer unchanged.
    for (const int next : {9, 99, 100, 1234}) {
        SCOPED_TRACE(next);
        const int count = next - 1;
        ModalAnswer answer{kListNameCancel, QString()};
        EditMarkerListName box(QStringLiteral("Markers 1"), next, {}, answer);
        EXPECT_EQ(box.EditField2()->text(), QString::number(next));
        // Okay is pressed at once, so the answer holds the number exactly as the dialog filled it.
        box.PushButton2_Action();
        Module1().pendingstring = QStringLiteral("Markers 1");
        Module1().pendingmarkernext = count + 1;
        // The same answer is replayed through askMarkerListName, which parses the number back into
        // pendingmarkernext.
        user->queueModal(QStringLiteral("EditMarkerListName"), answer);
        ASSERT_TRUE(askMarkerListName({}));
        EXPECT_EQ(Module1().pendingmarkernext - 1, count);
    }
    // Typing is still held to two digits.
    ModalAnswer answer{kListNameCancel, QString()};
    EditMarkerListName box(QStringLiteral("Markers 1"), 1, {}, answer);
    box.show();
    box.EditField2()->selectAll();
    // The whole "1" is selected, so "12" replaces it and the third key is refused.
    QTest::keyClicks(box.EditField2(), QStringLiteral("123"));
    EXPECT_EQ(box.EditField2()->text(), QString("12"));
}

// However the number field gets the focus, its whole number is selected and typing
// replaces it.
TEST_F(WindowsTest, ListNameDialogNumberIsReplacedByTypingAfterAClickOrTab) {
    for (const bool byMouse : {true, false}) {
        SCOPED_TRACE(byMouse ? "click" : "tab");
        ModalAnswer answer{kListNameCancel, QString()};
        EditMarkerListName box(QStringLiteral("Markers 1"), 13, {}, answer);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QLineEdit* number = box.EditField2();
        if (byMouse) {
            QTest::mouseClick(number, Qt::LeftButton, {}, number->rect().center());
        } else {
            box.EditField1()->setFocus(Qt::OtherFocusReason);
            // Tab moves the focus from the name field on to the number field.
            QTest::keyClick(box.EditField1(), Qt::Key_Tab);
        }
        ASSERT_TRUE(number->hasFocus());
        EXPECT_EQ(number->selectedText(), QString("13"));
        // With "13" fully selected, typing "12" replaces it rather than adding to it.
        QTest::keyClicks(number, QStringLiteral("12"));
        EXPECT_EQ(number->text(), QString("12"));
        box.PushButton2_Action();
        EXPECT_EQ(answer, (ModalAnswer{kListNameOkay, QStringLiteral("Markers 1\n12")}));
    }
}

TEST_F(WindowsTest, ListNameAnswerReachesTheGlobalsAndCancelWritesNothing) {
    // askMarkerListName parses the number part of the answer. An empty part keeps the earlier 4, a
    // text with no leading number gives 0, and "5x" gives its leading 5.
    const struct {
        const char* number;
        int next;
    } cases[] = {{"", 4}, {"1", 1}, {"0", 0}, {"x", 0}, {"5x", 5}};
    for (const auto& c : cases) {
        Module1().pendingstring = QStringLiteral("Markers 1");
        Module1().pendingmarkernext = 4;
        // Cleared so the check below shows that an Okay answer sets it.
        Module1().modalresult = false;
        user->queueModal(QStringLiteral("EditMarkerListName"),
                         {kListNameOkay, QStringLiteral("Reds\n") + QString::fromLatin1(c.number)});
        EXPECT_TRUE(askMarkerListName({}));
        EXPECT_EQ(Module1().pendingstring, QString("Reds"));
        EXPECT_EQ(Module1().pendingmarkernext, c.next) << c.number;
        EXPECT_TRUE(Module1().modalresult);
    }
    // With no answer queued nothing is written, as the kept name shows.
    Module1().pendingstring = QStringLiteral("Keep");
    EXPECT_FALSE(askMarkerListName({})); // closed without a button
    EXPECT_EQ(Module1().pendingstring, QString("Keep"));
}
