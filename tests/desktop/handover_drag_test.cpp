// A drawing handed over while a name is dragged out of the Rosters list waits for the drop:
// the save offer does not come up mid-drag. Only a real X display runs the drag's own loop.
#include "controls/Listbox.h"
#include "mainwindow/DocumentFixture.h"
#include "platform/Database.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>

using namespace dy;

namespace handover_drag_test {

// The list's drag start, which the list runs itself once a press moves far enough.
struct DragStarter : Listbox {
    using Listbox::startDrag;
};

class HandOverDrag : public dy::test::DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X display (tests/support/run-under-xvfb.sh)";
        DocumentFixture::SetUp();
        Module1().myrealdb = std::make_unique<Database>(home.filePath("drillyard.rdb"));
        ASSERT_TRUE(Module1().myrealdb->createDatabaseFile());
        ASSERT_TRUE(createthedatabase(*Module1().myrealdb));
        ASSERT_TRUE(Module1().myrealdb->insertRecord(
            "players", {{"name", "Otto Brandvik"}, {"team", "Team 1"}}));
        w->propagateteams(); // chooses the first team, whose players the list shows
    }
};

TEST_F(HandOverDrag, AHandedDrawingWaitsForTheDropOfADraggedName) {
    const QString other = inDrawings(QStringLiteral("other.dyx"));
    writeOneObjectFile(other);
    drawTwo(); // a drawing worth the save offer
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't save
    Listbox* list = w->ListBox1();
    ASSERT_GT(list->rowCount(), 0);
    list->selectRow(0);

    bool during = false;
    QTimer::singleShot(0, list, [&] {
        during = true;
        app->Event_OpenDocument(other);
        QTest::qWait(350); // tried again meanwhile
        EXPECT_EQ(app->heldDocuments(), QStringList{other});
        EXPECT_TRUE(user->modalsShown.isEmpty());
        QTest::keyClick(list, Qt::Key_Escape); // the drag ends
    });
    const auto startDrag = &DragStarter::startDrag;
    (list->*startDrag)(Qt::CopyAction); // returns when the drag ends
    ASSERT_TRUE(during);

    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas().theDocument == other; }, 3000));
    EXPECT_EQ(user->modalsShown, QStringList{"SaveDoc"});
    EXPECT_EQ(canvas().objectCount(), 1);
}

} // namespace handover_drag_test

using namespace handover_drag_test;
