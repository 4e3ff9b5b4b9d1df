// File > New, Open... and Close end a formation edit: the editor shows it at once, its
// Cancel then keeps the drawing on the canvas, and Save and Close writes nothing into the
// stored formation. (A document handed over by the desktop waits for the edit to end.)
#include "DocumentFixture.h"
#include "app/DataFolder.h"
#include "canvas/Formations.h"
#include "controls/Listbox.h"
#include "platform/Database.h"
#include "windows/EditFormationsWindow.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

using namespace dy;
using dy::test::DocumentFixture;

namespace formations_documents_test {

struct FormationsDocumentsTest : DocumentFixture {
    void SetUp() override {
        DocumentFixture::SetUp();
        Module1().myrealdb = std::make_unique<Database>(home.filePath("drillyard.rdb"));
        ASSERT_TRUE(db().createDatabaseFile());
        ASSERT_TRUE(createthedatabase(db()));
    }
    Database& db() { return *Module1().myrealdb; }
    std::array<QPoint, 10> stored() {
        const auto row = readFormation(db(), QStringLiteral("fullfield442attack"));
        EXPECT_TRUE(row);
        return row ? row->pairs : std::array<QPoint, 10>{};
    }
};

TEST_F(FormationsDocumentsTest, NewOpenAndCloseEndTheEdit) {
    enum class Cmd { New, NewOnEmptyCanvas, Open, OpenCancelled, Close };
    const char* names[] = {"New", "New, empty canvas", "Open", "Open, cancelled", "Close"};
    const QString other = inDrawings(QStringLiteral("other.dyx"));
    writeOneObjectFile(other);
    ASSERT_TRUE(app->w1hasopened);
    for (Cmd cmd : {Cmd::New, Cmd::NewOnEmptyCanvas, Cmd::Open, Cmd::OpenCancelled, Cmd::Close}) {
        SCOPED_TRACE(names[int(cmd)]);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        canvas().theDocument.clear();
        const auto before = stored();
        w->_EditFormations_Action();
        EditFormationsWindow& editor = EditFormationsWindow::instance();
        editor.ListBox1()->setCurrentRow(0);
        editor.PushButton1()->click();
        ASSERT_TRUE(canvas().inedit);
        canvas().objectList[1]->left = 1;
        if (cmd == Cmd::NewOnEmptyCanvas)
            canvas().emptyLists(kObjectListBit | kGroupListBit);
        else
            user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't Save

        switch (cmd) {
        case Cmd::New:
        case Cmd::NewOnEmptyCanvas:
            app->_FileNew_Action();
            break;
        case Cmd::Open:
            user->queueOpenFile(other);
            w->_FileOpen_Action();
            break;
        case Cmd::OpenCancelled:
            w->_FileOpen_Action();
            break;
        case Cmd::Close:
            w->_FileClose_Action();
            break;
        }
        EXPECT_TRUE(user->allAnswersUsed());
        EXPECT_FALSE(canvas().inedit);
        // The editor shows the ended edit at once.
        EXPECT_TRUE(editor.forminedit.isEmpty());
        EXPECT_FALSE(editor.PushButton2()->isEnabled());
        EXPECT_EQ(editor.PushButton2()->text(), "Save and Close");

        // The user's own drawing, with an attacker, survives the editor's buttons.
        canvas().addObject(ObjectKind::attacker, 50, 60, 10, 24);
        const int count = canvas().objectCount();
        editor.PushButton2()->click(); // Save and Close
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(canvas().objectCount(), count);
        editor.PushButton3()->click(); // Cancel
        EXPECT_EQ(canvas().objectCount(), count);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(EditFormationsWindow::existing(), nullptr);
    }
}

} // namespace formations_documents_test

using namespace formations_documents_test;
