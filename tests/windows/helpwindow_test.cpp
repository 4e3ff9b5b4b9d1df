// The help window in both modes, its editing steps, the splitter and the text input dialog.
#include "WindowsFixture.h"
#include "controls/Listbox.h"
#include "controls/TextControls.h"
#include "controls/splitterClass.h"
#include "windows/HelpWindow.h"
#include "windows/InputApprovalModal.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace dy;
using dy::test::WindowsTest;

namespace helpwindow_test {

// Three topics, with a subtopic between two main topics.
const char* const kHelp = "MAIN TOPIC: Intro\nDETAIL: first|line\nSUBTOPIC: Corners\nDETAIL: "
                          "c\nMAIN TOPIC: Last\nDETAIL: last text";

// The text source and user-name provider capture this, so a test sets helpText or userName before
// open(), and the window reads those values when it opens.
class HelpWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        setHelpTextSource([this] { return helpText; });
        setHelpUserNameProvider([this] { return userName; });
    }
    // The window is closed before the providers are cleared.
    void TearDown() override {
        if (HelpWindow* w = HelpWindow::existing()) w->close();
        setHelpTextSource(nullptr);
        setHelpUserNameProvider(nullptr);
        WindowsTest::TearDown();
    }

    // Waits until the window is exposed so that item geometry is laid out before any row position
    // is used for a click.
    HelpWindow& open() {
        HelpWindow& w = HelpWindow::instance();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }

    // Returns the row's centre in viewport coordinates, which is what the mouse events below are
    // sent to.
    static QPoint rowCentre(Listbox& list, int row) {
        return list.visualRect(list.model()->index(row, 0)).center();
    }
    // Sends the event synchronously. A move carries no button of its own but reports the held
    // buttons in buttons.
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, target->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // A press followed by a release at the row's centre, with no buttons held after the release.
    static void click(Listbox& list, int row) {
        const QPoint p = rowCentre(list, row);
        mouse(list.viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton);
        mouse(list.viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton);
    }

    QString helpText = QString::fromUtf8(kHelp);
    QString userName = QStringLiteral("jane");
};

} // namespace helpwindow_test

using namespace helpwindow_test;

// "jane" does not open editing mode, so only the close button shows, the text is read-only and
// rows cannot be dragged.
TEST_F(HelpWindowTest, ViewingModeShowsTopicsAndOnlyClose) {
    HelpWindow& w = open();
    EXPECT_EQ(w.windowTitle(), QString("Help"));
    EXPECT_EQ(w.size(), QSize(535, 451));
    EXPECT_FALSE(w.editingMode());
    EXPECT_EQ(w.topics, QStringList({"Intro", "   Corners", "Last"}));
    ASSERT_EQ(w.ListBox1()->rowCount(), 3);
    EXPECT_EQ(w.ListBox1()->cell(1, 0), QString("   Corners"));
    EXPECT_TRUE(w.PushButton1()->isHidden());
    EXPECT_TRUE(w.PushButton3()->isHidden());
    EXPECT_TRUE(w.PushButton4()->isHidden());
    EXPECT_FALSE(w.PushButton2()->isHidden());
    EXPECT_TRUE(w.EditField1()->isReadOnly());
    EXPECT_FALSE(w.ListBox1()->dragReorderRows());
    EXPECT_TRUE(w.ListBox1()->selectedItems().isEmpty());
    EXPECT_TRUE(w.EditField1()->toPlainText().isEmpty());

    click(*w.ListBox1(), 0);
    EXPECT_EQ(w.clickedrow, 0);
    // The editor shows '\r' as a line feed, while the stored detail keeps its '\r'.
    EXPECT_EQ(w.EditField1()->toPlainText(), QString("first\nline"));
    EXPECT_EQ(w.contents[0], QString("first\rline")); // showing stores nothing
    // A key move shows the row it lands on.
    QTest::keyClick(w.ListBox1(), Qt::Key_Down);
    EXPECT_EQ(w.EditField1()->toPlainText(), QString("c"));
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(HelpWindowTest, MaintainerEditsInAnyLetterCase) {
    // The maintainer name is embedded, upper-cased, inside a longer name, and editing mode still
    // opens.
    userName = QStringLiteral("Dr ") + helpMaintainerName().toUpper() + QStringLiteral(" Jr");
    HelpWindow& w = open();
    EXPECT_TRUE(w.editingMode());
    EXPECT_FALSE(w.PushButton1()->isHidden());
    EXPECT_FALSE(w.PushButton3()->isHidden());
    EXPECT_FALSE(w.PushButton4()->isHidden());
    EXPECT_FALSE(w.EditField1()->isReadOnly());
    EXPECT_TRUE(w.ListBox1()->dragReorderRows());

    click(*w.ListBox1(), 2);
    w.EditField1()->setPlainText(QStringLiteral("new\ntext"));
    // Text typed into the editor is stored at once, with line feeds turned back into '\r'.
    EXPECT_EQ(w.contents[2], QString("new\rtext"));
}

TEST_F(HelpWindowTest, NewAndNewSubAppendTopicsAndCancelAddsNothing) {
    userName = helpMaintainerName();
    HelpWindow& w = open();
    // PushButton1 adds a main topic and PushButton4 a subtopic. The Okay with empty text gives a
    // subtopic named "   " with an empty detail.
    user->queueModal(QStringLiteral("InputApprovalModal"), {kInputOkay, QStringLiteral("Fresh")});
    w.PushButton1()->click();
    user->queueModal(QStringLiteral("InputApprovalModal"), {kInputOkay, QString()});
    w.PushButton4()->click();
    // Nothing is queued for this third dialog, so it counts as Cancel and adds no topic.
    w.PushButton1()->click(); // closed without a button: Cancel
    EXPECT_EQ(user->modalsShown.size(), 3);
    EXPECT_EQ(w.topics, QStringList({"Intro", "   Corners", "Last", "Fresh", "   "}));
    EXPECT_EQ(w.contents.size(), 5);
    EXPECT_EQ(w.contents[4], QString());
    EXPECT_EQ(w.ListBox1()->rowCount(), 5);
    EXPECT_EQ(w.ListBox1()->currentRow(), 4);
    EXPECT_FALSE(Module1().modalresponse);
    // A cancelled dialog leaves dialoguetext as the last Okay set it.
    EXPECT_EQ(Module1().dialoguetext, QString()); // the last Okay's text
    // Typed text goes to the new, selected topic.
    w.EditField1()->setPlainText(QStringLiteral("typed"));
    EXPECT_EQ(w.contents[4], QString("typed"));
    EXPECT_EQ(w.clickedrow, 0); // New does not change the clicked row
}

TEST_F(HelpWindowTest, InputDialogSitsLevelWithTheTopAndCentred) {
    HelpWindow& w = open();
    w.move(100, 50);
    // The dialog is centred on the window's width and set level with its top: 100 + 535/2 − 292/2
    // = 100 + 267 − 146 = 221.
    EXPECT_EQ(w.inputDialogPosition(), QPoint(100 + 267 - 146, w.y()));
}

TEST_F(HelpWindowTest, SplitterKeepsPanesBesideTheBar) {
    HelpWindow& w = open();
    splitterClass& bar = *w.Canvas2();
    // The expected bar x, list width, text x and text width after one drag.
    struct Step {
        int dx, left, listWidth, textLeft, textWidth;
    };
    // Each drag starts where the last one ended, so the bar starts at 244. From the values, list
    // width = bar x − 22, text x = bar x + 10 and text width = 535 − bar x − 30. The +200 drag
    // from 214 stops at 300.
    const Step steps[] = {{-30, 214, 192, 224, 535 - 244},
                          {200, 300, 278, 310, 535 - 330},
                          {-77, 223, 201, 233, 282}};
    for (const Step& s : steps) {
        // The press, drag and release use the bar's own coordinates.
        ASSERT_TRUE(bar.pressAt(3, 10));
        bar.dragAt(3 + s.dx, 10);
        bar.releaseAt(3 + s.dx, 10);
        EXPECT_EQ(bar.x(), s.left);
        EXPECT_EQ(w.ListBox1()->width(), s.listWidth);
        EXPECT_EQ(w.EditField1()->x(), s.textLeft);
        EXPECT_EQ(w.EditField1()->width(), s.textWidth);
    }
}

// Dragging the last row to the top moves its detail with it. Saving then writes the new order,
// with Corners still a subtopic under Intro.
TEST_F(HelpWindowTest, LastRowDraggedToTheTopKeepsItsTextAndSavesFirst) {
    userName = helpMaintainerName();
    HelpWindow& w = open();
    Listbox& list = *w.ListBox1();
    const QPoint from = rowCentre(list, 2), to = rowCentre(list, 0);
    mouse(list.viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The drag is made of two moves with the button held before the release.
    mouse(list.viewport(), QEvent::MouseMove, from + QPoint(0, -3), Qt::LeftButton);
    mouse(list.viewport(), QEvent::MouseMove, to, Qt::LeftButton);
    mouse(list.viewport(), QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_EQ(w.topics, QStringList({"Last", "Intro", "   Corners"}));
    EXPECT_EQ(list.cell(0, 0), QString("Last"));
    EXPECT_EQ(list.cell(2, 0), QString("   Corners"));
    click(list, 0);
    EXPECT_EQ(w.EditField1()->toPlainText(), QString("last text"));

    w.PushButton3()->click();
    QFile saved(dataFolder() + QStringLiteral("/helpfile.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("MAIN TOPIC: Last\nDETAIL: last text\nMAIN TOPIC: "
                                          "Intro\nDETAIL: first|line\nSUBTOPIC: Corners\n"
                                          "DETAIL: c"));
    EXPECT_TRUE(user->messages.isEmpty());
}

// In viewing mode as well, a double-click opens an in-place editor on a row, while a double-click
// below the last row opens nothing.
TEST_F(HelpWindowTest, DoubleClickRenamesInPlaceInViewingModeToo) {
    HelpWindow& w = open();
    Listbox& list = *w.ListBox1();
    // Below the last row nothing is selected: nothing opens.
    const QPoint empty(20, list.viewport()->height() - 5);
    mouse(list.viewport(), QEvent::MouseButtonPress, empty, Qt::LeftButton);
    mouse(list.viewport(), QEvent::MouseButtonRelease, empty, Qt::NoButton);
    mouse(list.viewport(), QEvent::MouseButtonDblClick, empty, Qt::LeftButton);
    EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr);

    click(list, 1);
    mouse(list.viewport(), QEvent::MouseButtonDblClick, rowCentre(list, 1), Qt::LeftButton);
    auto* editor = list.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Renamed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits in a queued call
    EXPECT_EQ(w.topics[1], QString("Renamed"));
    EXPECT_EQ(list.cell(1, 0), QString("Renamed"));
}

// Topic B has no detail. Clicking it reports "showhelptopic Out Of Bounds" and leaves A's text in
// the editor. The guard flag is cleared again, but typing stores nothing because B has no detail
// to store into.
TEST_F(HelpWindowTest, TopicWithoutDetailReportsAndTypingStoresNothing) {
    helpText = QStringLiteral("MAIN TOPIC: A\nDETAIL: a\nMAIN TOPIC: B");
    userName = helpMaintainerName();
    HelpWindow& w = open();
    click(*w.ListBox1(), 0);
    click(*w.ListBox1(), 1);
    EXPECT_EQ(user->messages, QStringList({"showhelptopic Out Of Bounds"}));
    EXPECT_EQ(w.EditField1()->toPlainText(), QString("a"));
    EXPECT_FALSE(w.dontupdatecontents);
    w.EditField1()->setPlainText(QStringLiteral("typed"));
    EXPECT_EQ(w.contents, QStringList({"a"}));
}

// Two topics with one detail make the writer throw, so saving reports the error and the existing
// file keeps its bytes.
TEST_F(HelpWindowTest, FailedSaveKeepsTheOldFile) {
    helpText = QStringLiteral("MAIN TOPIC: A\nDETAIL: a\nMAIN TOPIC: B");
    HelpWindow& w = open();
    const QString path = dataFolder() + QStringLiteral("/helpfile.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    w.savehelpfile();
    EXPECT_EQ(user->messages, QStringList({"savehelpfile Out Of Bounds"}));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(HelpWindowTest, NoHelpFileOpensEmpty) {
    // An empty text source gives a window with no rows.
    helpText.clear();
    HelpWindow& w = open();
    EXPECT_EQ(w.ListBox1()->rowCount(), 0);
    EXPECT_TRUE(w.topics.isEmpty());
    EXPECT_TRUE(w.contents.isEmpty());
}

// Okay and Return write {kInputOkay, text}, even when the text is empty. Cancel writes
// kInputCancel and rejects the dialog, and Escape leaves it open.
TEST(InputApprovalModal, OkayCancelReturnAndEscape) {
    ModalAnswer answer{kInputCancel, QString()};
    {
        InputApprovalModal box(answer);
        EXPECT_EQ(box.windowTitle(), QString("Input Modal"));
        EXPECT_EQ(box.size(), QSize(292, 137));
        EXPECT_EQ(box.StaticText1()->text(), QString("Label:"));
        box.PushButton3()->click(); // Okay with an empty field
        EXPECT_EQ(answer, (ModalAnswer{kInputOkay, QString()}));
    }
    {
        InputApprovalModal box(answer);
        box.EditField1()->setText(QStringLiteral("x"));
        box.PushButton4()->click();
        EXPECT_EQ(answer.code, kInputCancel);
        EXPECT_EQ(box.result(), QDialog::Rejected);
    }
    {
        InputApprovalModal box(answer);
        box.show();
        box.EditField1()->setText(QStringLiteral("typed"));
        QTest::keyClick(box.EditField1(), Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(box.EditField1(), Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(answer, (ModalAnswer{kInputOkay, QStringLiteral("typed")}));
    }
}

// Installs scripted UI services, saves the previous ones, and resets Module1 on both sides so no
// global state leaks into other tests.
TEST(InputApprovalModal, AskResetsTheAnswerBeforeShowing) {
    auto user = std::make_shared<ScriptedUiServices>();
    auto previous = installUiServices(user);
    resetModule1();
    Module1().modalresponse = true; // stale
    Module1().dialoguetext = QStringLiteral("earlier");
    // askForInput clears modalresponse before showing. A dialog closed without a button leaves
    // dialoguetext as it was.
    askForInput(QStringLiteral("Name?"), QPoint(0, 0)); // closed without a button
    EXPECT_FALSE(Module1().modalresponse);
    EXPECT_EQ(Module1().dialoguetext, QString("earlier"));
    user->queueModal(QStringLiteral("InputApprovalModal"), {kInputOkay, QStringLiteral("n")});
    askForInput(QStringLiteral("Name?"), QPoint(0, 0));
    EXPECT_TRUE(Module1().modalresponse);
    EXPECT_EQ(Module1().dialoguetext, QString("n"));
    resetModule1();
    installUiServices(previous);
}
