// What the program makes stays within the limits the document reader applies: a far-off
// drawing moved by every road is written and read back unchanged, and paints the same.
#include "MouseFixture.h"

#include "canvas/AxisShift.h"
#include "canvas/DocumentCodec.h"
#include "canvas/DocumentLayout.h"
#include "canvas/RotationCursors.h"
#include "canvas/SelectionKeys.h"
#include "shapes/ObjectKind.h"

#include <functional>

using namespace dy;
using namespace dy::test;

namespace working_area_test {

class WorkingArea : public MouseFixture {
protected:
    // Paths, a straight arrow, a line, a polygon and boxes reaching the limits, two of them
    // grouped, and a ball to press on; everything selected.
    void buildFarDrawing() {
        canvas().emptyLists();
        canvas().ensureMarkerList(); // as every drawing the program reads holds
        const int kinds[] = {ObjectKind::curvedArrow, ObjectKind::curvedLine, ObjectKind::footprint,
                             ObjectKind::pressureLine};
        for (int i = 0; i < 4; ++i) {
            ShapePtr o = add(kinds[i], 100, 100, 10, 10);
            o->x1 = -10000 + 40 * i, o->y1 = -9990, o->x2 = 9990 - 40 * i, o->y2 = 9980;
            o->c0x = -9990, o->c0y = 9990 - 40 * i, o->c1x = 9990 - 40 * i, o->c1y = -10000;
        }
        ShapePtr arrow = add(ObjectKind::straightArrow, 0, 0, 10, 10);
        arrow->x1 = -10000, arrow->y1 = -9993, arrow->x2 = 9998, arrow->y2 = 9993;
        add(ObjectKind::line, 9995, 50, 5, 300);
        ShapePtr polygon = add(ObjectKind::polygon, 9990, 9990, 10, 10);
        polygon->text = QStringLiteral("0,0 -19990,-9000 -10000,-19900");
        add(ObjectKind::rect, -10000, 40, 2000, 120);
        add(ObjectKind::circle, 300, 300, 60, 60)->grouplist.append(7.0);
        add(ObjectKind::rect, 9900, 9990, 100, 10)->grouplist.append(7.0);
        addGroup(7.0, 0, 0, 0, 0);
        add(ObjectKind::ball, 500, 700, 10, 10);
        for (const ShapePtr& o : canvas().objectList)
            o->selected = true;
        canvas().grouplist[1]->selected = true;
        canvas().redraw();
    }
    QImage painted() {
        Picture pic(kCanvasWidth, kCanvasHeight);
        canvas().candraw(pic.graphics());
        return pic.image();
    }
    // The drawing written, read back and installed: written again, the same bytes; the same
    // pixels.
    void expectReadBackAsWritten() {
        const QImage before = painted();
        const QByteArray written = doc::documentBytes(canvas());
        auto content = doc::parseDocument(written, doc::canvasObjectMaker(canvas()));
        ASSERT_TRUE(content);
        doc::installDocument(canvas(), std::move(*content));
        EXPECT_EQ(doc::documentBytes(canvas()), written);
        EXPECT_TRUE(painted() == before);
    }
};

TEST_F(WorkingArea, AMovedFarDrawingIsReadBackAsWrittenAndPaintsTheSame) {
    struct Road {
        const char* name;
        std::function<void()> run;
    };
    const Road roads[] = {
        {"nudges right and down",
         [&] {
             for (int i = 0; i < 5; ++i)
                 nudgeSelection(canvas(), NudgeCode::Right);
             for (int i = 0; i < 3; ++i)
                 nudgeSelection(canvas(), NudgeCode::Down);
         }},
        {"nudges left and up",
         [&] {
             for (int i = 0; i < 20; ++i) {
                 nudgeSelection(canvas(), NudgeCode::Left);
                 nudgeSelection(canvas(), NudgeCode::Up);
             }
         }},
        {"a drag",
         [&] {
             press(505, 705);
             drag(560, 760);
             drag(590, 780);
             release(590, 780);
         }},
        {"align rights", [&] { canvas().alignrights(); }},
        {"align bottoms", [&] { canvas().alignbottoms(); }},
        {"duplicate", [&] { canvas().duplicateselection(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        buildFarDrawing();
        road.run();
        for (const ShapePtr& o : canvas().objectList)
            for (std::int32_t v :
                 {o->left, o->top, o->x1, o->y1, o->x2, o->y2, o->c0x, o->c0y, o->c1x, o->c1y})
                ASSERT_TRUE(v >= doc::kCoordinateLimit.lo && v <= doc::kCoordinateLimit.hi);
        expectReadBackAsWritten();
    }
}

// A box whose centre lies past the edge turns about that centre; the stored rotation centre
// stops at the edge, so the turned box is written, read back and restored by undo as it is.
TEST_F(WorkingArea, ABoxTurnedNearTheEdgeIsReadBackAsWritten) {
    canvas().emptyLists();
    canvas().ensureMarkerList();
    add(ObjectKind::rect, 300, 300, 60, 40)->rotatradians = 1; // a turned box that shows
    ShapePtr box = add(ObjectKind::rect, 9500, 9800, 1500, 900);
    box->selected = true;
    canvas().currentObject = box;
    const QByteArray unturned = doc::documentBytes(canvas());
    host().rotating = true;
    press(300, 100);
    drag(200, 400);
    release(200, 400);
    EXPECT_EQ(box->rotatex, 10000);
    EXPECT_EQ(box->rotatey, 10000);
    EXPECT_DOUBLE_EQ(box->rotatradians,
                     pointerAngle(200, 400, 10250, 10250) - pointerAngle(300, 100, 10250, 10250));

    const QImage turned = painted();
    const QByteArray written = doc::documentBytes(canvas());
    expectReadBackAsWritten();

    // Undo and Redo put the snapshots back: the turned drawing returns as it was.
    ASSERT_TRUE(canvas().loadUndo(unturned));
    ASSERT_TRUE(canvas().loadUndo(written));
    EXPECT_EQ(doc::documentBytes(canvas()), written);
    EXPECT_TRUE(painted() == turned);
}

TEST_F(WorkingArea, TheSelectionStopsTogetherAtTheEdge) {
    ShapePtr edge = add(ObjectKind::rect, 9998, 100, 2, 20);
    ShapePtr inner = add(ObjectKind::rect, 100, 100, 20, 20);
    edge->selected = inner->selected = true;
    for (int i = 0; i < 4; ++i)
        nudgeSelection(canvas(), NudgeCode::Right);
    EXPECT_EQ(edge->left, 10000);
    EXPECT_EQ(inner->left, 102); // two steps, then the edge held both
    EXPECT_FALSE(nudgeSelection(canvas(), NudgeCode::Right));
    EXPECT_TRUE(nudgeSelection(canvas(), NudgeCode::Left));
    EXPECT_EQ(keptMove(*edge, Axis::X, 50), 1);
    EXPECT_EQ(keptMove(*edge, Axis::X, -50), -50);
}

} // namespace working_area_test

using namespace working_area_test;
