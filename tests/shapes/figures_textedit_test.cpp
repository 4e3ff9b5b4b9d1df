// The double click on a text box: the "Edit Textblock" dialog through UiServices.
#include "figures_fixture.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/Boxes.h"
#include "shapes/ShapeEditors.h"

using namespace dy;
using namespace dy::test;

namespace figures_textedit_test {

// Counts each drawingChanged call so a test can tell whether an edit was reported as a change.
// Everything else keeps the placeholder behaviour.
class CountingEditors : public PlaceholderShapeEditors {
public:
    int changes = 0;
    void drawingChanged() override { ++changes; }
};

class TextEdit : public FigurePaintTest {
protected:
    // Installs scripted UI services and the counting editors, and keeps the previous ones so
    // TearDown can reinstall them. The box starts with known text, font, size and alignment so
    // each test can see what an edit keeps.
    void SetUp() override {
        FigurePaintTest::SetUp();
        ui = std::make_shared<ScriptedUiServices>();
        previousUi = installUiServices(ui);
        editors = std::make_shared<CountingEditors>();
        previousEditors = installShapeEditors(editors);
        // This preferred font is what OkFillsAnEmptyFontWithThePreferredOne expects an empty
        // textfont to take.
        PreferencesModule().prefFont = QStringLiteral("geneva");
        box = make<textClass>(10, 10, 100, 20);
        box->text = QStringLiteral("old");
        box->textfont = QStringLiteral("Arial");
        box->fontsize = 18;
        box->alignment = 2;
        canvas->objectList.append(box);
        canvas->currentObject = box;
    }
    void TearDown() override {
        // Reinstalls the services saved in SetUp, which also undoes anything a test installed
        // itself, before the base fixture tears down.
        installShapeEditors(previousEditors);
        installUiServices(previousUi);
        FigurePaintTest::TearDown();
    }
    std::shared_ptr<ScriptedUiServices> ui;
    std::shared_ptr<UiServices> previousUi;
    std::shared_ptr<CountingEditors> editors;
    std::shared_ptr<ShapeEditors> previousEditors;
    std::shared_ptr<textClass> box;
};

} // namespace figures_textedit_test

using namespace figures_textedit_test;

// The queued answer pairs the OK button with the dialog's text. The "\r" is stored as it comes.
// Font, size and alignment must come through the edit unchanged, and exactly one change is
// reported.
TEST_F(TextEdit, OkWritesTheTextKeepsTheFontAndMarksTheChange) {
    ui->queueModal(kTextDialogName, ModalAnswer{kTextDialogOK, QStringLiteral("new\rlines")});
    box->doubleClicked();
    EXPECT_EQ(ui->modalsShown, QStringList{kTextDialogName});
    EXPECT_EQ(box->text, QString("new\rlines"));
    EXPECT_EQ(box->textfont, QString("Arial"));
    EXPECT_EQ(box->fontsize, 18);
    EXPECT_EQ(box->alignment, 2);
    EXPECT_EQ(editors->changes, 1);
}

// With textfont cleared, even an OK that leaves the text as "old" fills in the preferred "geneva"
// and counts as one change.
TEST_F(TextEdit, OkFillsAnEmptyFontWithThePreferredOne) {
    box->textfont.clear();
    ui->queueModal(kTextDialogName, ModalAnswer{kTextDialogOK, QStringLiteral("old")});
    box->doubleClicked();
    EXPECT_EQ(box->textfont, QString("geneva"));
    EXPECT_EQ(editors->changes, 1);
}

// A null QString from the dialog replaces the text: an empty answer is stored, not treated as a
// cancel.
TEST_F(TextEdit, OkWithAnEmptiedTextStoresIt) {
    ui->queueModal(kTextDialogName, ModalAnswer{kTextDialogOK, QString()});
    box->doubleClicked();
    EXPECT_EQ(box->text, QString());
}

// OK with the text the box already has reports no change, so drawingChanged is called only when
// something differs.
TEST_F(TextEdit, OkUnchangedIsNoChange) {
    ui->queueModal(kTextDialogName, ModalAnswer{kTextDialogOK, QStringLiteral("old")});
    box->doubleClicked();
    EXPECT_EQ(box->text, QString("old"));
    EXPECT_EQ(editors->changes, 0);
}

// Only one answer is queued, yet both double clicks show the dialog. The typed text of the cancel
// answer is thrown away, and nothing about the box or the change count moves.
TEST_F(TextEdit, CancelAndClosingLeaveTheBox) {
    ui->queueModal(kTextDialogName, ModalAnswer{kTextDialogCancel, QStringLiteral("typed")});
    box->doubleClicked();
    box->doubleClicked(); // closed without a button: the cancel answer
    EXPECT_EQ(ui->modalsShown.size(), 2);
    EXPECT_EQ(box->text, QString("old"));
    EXPECT_EQ(box->textfont, QString("Arial"));
    EXPECT_EQ(editors->changes, 0);
}

// Each double click fills the dialog from the box's current text. The first shows "old" and
// answers "old!"; the second shows "old!" and answers "old!!".
TEST_F(TextEdit, DialogIsFilledFromTheBoxEveryTime) {
    // The dialog's show function hands the box's current text to the installed editors.
    struct Showing : PlaceholderShapeEditors {
        QStringList shown;
        void showTextDialog(const QString& text, ModalAnswer& answer) override {
            shown << text;
            answer = ModalAnswer{kTextDialogOK, text + QStringLiteral("!")};
        }
    };
    auto showing = std::make_shared<Showing>();
    installShapeEditors(showing);
    // Runs the dialog's own show function, starting from its cancel answer, so the answer comes
    // from Showing instead of a queue.
    struct Runs : ScriptedUiServices {
        ModalAnswer runModal(const ModalDialog& d) override {
            modalsShown << d.name;
            ModalAnswer a = d.cancel;
            d.show(a);
            return a;
        }
    };
    // Neither installed replacement is undone here; TearDown reinstalls the services saved in
    // SetUp.
    installUiServices(std::make_shared<Runs>());
    box->doubleClicked();
    box->doubleClicked();
    EXPECT_EQ(showing->shown, (QStringList{"old", "old!"}));
    EXPECT_EQ(box->text, QString("old!!"));
}
