// The "Edit Textblock" dialog: layout, selection, OK and Cancel answers.
#include "shapes/ShapeEditors.h"
#include "windows/askTextDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace dy;

TEST(askTextDialog, OpensWithTheWholeTextSelected) {
    ModalAnswer answer{kTextDialogCancel, QString()};
    // The '\r' becomes '\n' in the editor, seven characters in all, which the selection checked
    // below spans.
    askTextDialog dialog(QStringLiteral("one\rtwo"), answer);
    EXPECT_EQ(dialog.windowTitle(), QString("Edit Textblock"));
    EXPECT_EQ(dialog.size(), QSize(300, 167));
    EXPECT_EQ(dialog.EditField1()->geometry(), QRect(12, 14, 276, 107));
    EXPECT_EQ(dialog.cancelButton()->geometry(), QRect(117, 136, 69, 20));
    EXPECT_EQ(dialog.okButton()->geometry(), QRect(206, 136, 69, 20));
    EXPECT_TRUE(dialog.okButton()->isDefault());
    EXPECT_EQ(dialog.EditField1()->toPlainText(), QString("one\ntwo"));
    const QTextCursor cursor = dialog.EditField1()->textCursor();
    EXPECT_EQ(cursor.selectionStart(), 0);
    // The whole text is selected on opening, 0 to 7, the length of "one\ntwo".
    EXPECT_EQ(cursor.selectionEnd(), 7);
}

TEST(askTextDialog, OkAnswersTheTextWithReturnsAndCancelLeavesTheAnswer) {
    // One answer object serves both dialogs, so the Cancel block shows its code keeps the starting
    // value before OK changes it.
    ModalAnswer answer{kTextDialogCancel, QString()};
    {
        askTextDialog dialog(QStringLiteral("old"), answer);
        dialog.EditField1()->setPlainText(QStringLiteral("new\nlines"));
        dialog.cancelButton()->click();
        EXPECT_EQ(answer.code, kTextDialogCancel);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        askTextDialog dialog(QStringLiteral("old"), answer);
        dialog.EditField1()->setPlainText(QStringLiteral("new\nlines"));
        dialog.okButton()->click();
        EXPECT_EQ(answer.code, kTextDialogOK);
        // The editor's '\n' comes back as '\r' in the answer.
        EXPECT_EQ(answer.text, QString("new\rlines"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(askTextDialog, LineBreaksConvertBothWays) {
    // Each of "\r\n", "\r" and "\n" becomes a single '\n'; the reverse turns only '\n' into '\r'.
    EXPECT_EQ(askTextDialog::toEditorText("a\r\nb\rc\nd"), QString("a\nb\nc\nd"));
    EXPECT_EQ(askTextDialog::fromEditorText("a\nb"), QString("a\rb"));
}

TEST(askTextDialog, LooksRight) {
    // Written out for a look when DRILLYARD_SHEET_DIR is set.
    const QString dir = qEnvironmentVariable("DRILLYARD_SHEET_DIR");
    ModalAnswer answer;
    askTextDialog dialog(QStringLiteral("Overlap on the left.\rThen cross early."), answer);
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    // grab() is in device pixels, so the expected 300×167 scales by the ratio.
    EXPECT_EQ(shot.size(), QSize(300, 167) * dialog.devicePixelRatio());
    // The size check always runs; the file is written only when the variable is set.
    if (!dir.isEmpty()) shot.save(dir + QStringLiteral("/askTextDialog.png"));
}
