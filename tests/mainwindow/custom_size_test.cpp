// A size typed in the custom font size dialog reaches the selected text box as a listed size
// does: on the canvas, in the saved file and as one step of the undo history. Cancel changes
// nothing.
#include "DocumentFixture.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "windows/Window3.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

using namespace dy;
using dy::test::DocumentFixture;

namespace custom_size_test {

class CustomSize : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        if (HasFatalFailure()) return;
        sizes()->setListIndex(sizes()->findText(QStringLiteral("12")));
        w->addtextfrompalette(); // "Aa", selected
        tick();
    }
    void TearDown() override {
        if (Window3* d = Window3::existing()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DocumentFixture::TearDown();
    }
    PopupMenu* sizes() { return w->PopupMenu1(); }
    shapeClass& box() { return *canvas().objectList[1]; }
    // "Custom..." in the size popup, as the coach chooses it.
    Window3& chooseCustom() {
        sizes()->setListIndex(sizes()->count() - 1);
        EXPECT_NE(Window3::existing(), nullptr);
        return *Window3::existing();
    }
    // The font size of the only object of the document saved at path; -1 when unreadable.
    static int savedFontSize(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        drawCanvasClass reader;
        const auto content = doc::parseDocument(f.readAll(), doc::canvasObjectMaker(reader));
        if (!content || content->objects.ubound() != 1) return -1;
        return content->objects[1]->fontsize;
    }
};

TEST_F(CustomSize, TheTypedSizeReachesTheSelectedBoxAsOneUndoableChange) {
    ASSERT_EQ(box().kindCode(), ObjectKind::text);
    ASSERT_TRUE(box().selected);
    ASSERT_EQ(box().fontsize, 12);
    const int snapshots = w->undos.ubound();

    Window3& dialog = chooseCustom();
    EXPECT_TRUE(box().selected);
    EXPECT_EQ(box().fontsize, 12); // "Custom..." itself is no size
    EXPECT_FALSE(w->changePending());
    dialog.EditField1()->setText(QStringLiteral("20"));
    QTest::keyClick(dialog.EditField1(), Qt::Key_Return);
    EXPECT_EQ(Window3::existing() && Window3::existing()->isVisible(), false);
    EXPECT_EQ(sizes()->currentText(), QStringLiteral("20"));
    EXPECT_TRUE(box().selected);
    EXPECT_EQ(box().fontsize, 20);

    tick();
    EXPECT_EQ(w->undos.ubound(), snapshots + 1);
    user->queueSaveFile(inDrawings(QStringLiteral("Sizes")));
    w->_FileSave_Action();
    EXPECT_EQ(savedFontSize(canvas().theDocument), 20);

    choose("EditUndo");
    ASSERT_EQ(canvas().objectCount(), 1);
    EXPECT_EQ(box().fontsize, 12);
    choose("EditRedo");
    EXPECT_EQ(box().fontsize, 20);
}

TEST_F(CustomSize, CancelLeavesTheSelectionAndTheSize) {
    Window3& dialog = chooseCustom();
    dialog.EditField1()->setText(QStringLiteral("20"));
    dialog.PushButton2()->click();
    EXPECT_EQ(Window3::existing() && Window3::existing()->isVisible(), false);
    EXPECT_EQ(sizes()->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(box().selected);
    EXPECT_EQ(box().fontsize, 12);
    EXPECT_FALSE(w->changePending());
}

} // namespace custom_size_test

using namespace custom_size_test;
