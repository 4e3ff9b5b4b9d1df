// A drawing handed over while a gesture of several clicks is under way waits for it: the
// curved arrow's second point and the polygon's closing click still land in the drawing
// they began in, and a formation in edit ends by its editor's own buttons, before the other
// drawing's save offer and reading.
#include "DocumentFixture.h"
#include "app/DataFolder.h"
#include "controls/ControlCanvas.h"
#include "controls/Listbox.h"
#include "platform/Database.h"
#include "windows/EditFormationsWindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

using namespace dy;
using dy::test::DocumentFixture;

namespace handover_gestures_test {

class HandOverGestures : public DocumentFixture {
public: // the gestures of the table reach these
    void SetUp() override {
        DocumentFixture::SetUp();
        Module1().myrealdb = std::make_unique<Database>(home.filePath("drillyard.rdb"));
        ASSERT_TRUE(Module1().myrealdb->createDatabaseFile());
        ASSERT_TRUE(createthedatabase(*Module1().myrealdb));
    }
    void clickAt(QPoint p) {
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
        input->now += 100; // never a double click
    }
    void arm(int button, int state) {
        w->DrawingElementCanvas()->customcontrols.at(size_t(button))->state = state;
        w->tryingtodraw = true;
    }
    EditFormationsWindow& editFormation() {
        w->_EditFormations_Action();
        EditFormationsWindow& editor = EditFormationsWindow::instance();
        editor.ListBox1()->setCurrentRow(0);
        editor.PushButton1()->click();
        return editor;
    }
};

TEST_F(HandOverGestures, AHandedDrawingWaitsUntilTheGestureIsDone) {
    const QString other = inDrawings(QStringLiteral("other.dyx"));
    writeOneObjectFile(other); // one ball
    const struct Case {
        const char* name;
        std::function<void(HandOverGestures&)> start, finish;
        int madeKind; // what the finished gesture left in its own drawing; -1 nothing
    } cases[] = {
        {"a curved arrow's first point",
         [](HandOverGestures& t) {
             t.arm(2, 2);
             t.clickAt({300, 300});
         },
         [](HandOverGestures& t) {
             t.clickAt({420, 360});
         },
         ObjectKind::curvedArrow},
        {"a polygon being entered",
         [](HandOverGestures& t) {
             t.arm(7, 8);
             for (QPoint p : {QPoint(400, 400), QPoint(480, 400), QPoint(440, 470)})
                 t.clickAt(p);
         },
         [](HandOverGestures& t) {
             t.clickAt({402, 402});
         },
         ObjectKind::polygon},
        {"a formation in edit", [](HandOverGestures& t) { t.editFormation(); },
         [](HandOverGestures&) { EditFormationsWindow::instance().PushButton3()->click(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        canvas().theDocument.clear();
        user->modalsShown.clear();
        c.start(*this);
        const int before = canvas().objectCount();
        if (c.madeKind >= 0) user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}});

        app->Event_OpenDocument(other);
        QTest::qWait(350); // tried again meanwhile
        EXPECT_EQ(app->heldDocuments(), QStringList{other});
        EXPECT_TRUE(user->modalsShown.isEmpty());
        EXPECT_EQ(canvas().objectCount(), before);

        c.finish(*this);
        if (c.madeKind >= 0) { // made where it began, then offered for saving
            ASSERT_EQ(canvas().objectCount(), before + 1);
            EXPECT_EQ(canvas().objectList[before + 1]->kindCode(), c.madeKind);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return canvas().theDocument == other; }, 3000));
        EXPECT_EQ(user->modalsShown, c.madeKind >= 0 ? QStringList{"SaveDoc"} : QStringList{});
        ASSERT_EQ(canvas().objectCount(), 1); // the other drawing alone
        EXPECT_EQ(canvas().objectList[1]->kindCode(), ObjectKind::ball);
        EXPECT_FALSE(canvas().inedit);
        EXPECT_FALSE(canvas().toolClicksPending());
    }
}

// A drawing replaced while a tool waits for its next click (File > Open, say) does not take
// the clicks of the one before: the next click starts afresh.
TEST_F(HandOverGestures, AReplacedDrawingTakesNoClickOfTheOneBefore) {
    const QString other = inDrawings(QStringLiteral("other.dyx"));
    writeOneObjectFile(other);
    const struct Case {
        const char* name;
        int button, state;
        std::vector<QPoint> clicks;
    } cases[] = {{"curved arrow", 2, 2, {{100, 100}}}, {"polygon", 7, 8, {{100, 100}, {180, 100}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arm(c.button, c.state);
        for (QPoint p : c.clicks)
            clickAt(p);
        ASSERT_TRUE(canvas().toolClicksPending());
        ASSERT_TRUE(documentHooks().readDocument(other));
        ASSERT_EQ(canvas().objectCount(), 1);
        EXPECT_FALSE(canvas().toolClicksPending());
        EXPECT_EQ(canvas().pendingPolygon, nullptr);

        arm(c.button, c.state); // the read left the palette armed
        clickAt({300, 300});
        EXPECT_EQ(canvas().objectCount(), 1); // a first point, nothing made
        EXPECT_EQ(QPoint(canvas().firstdownx, canvas().firstdowny), QPoint(300, 300));
        w->Clearbuttonsnfields();
        w->DrawingElementCanvas()->Clearbuttons();
    }
}

} // namespace handover_gestures_test

using namespace handover_gestures_test;
