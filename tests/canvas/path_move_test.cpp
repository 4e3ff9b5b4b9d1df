// A moved path object paints as it does once saved and read again: its samples move with it
// except the walk's start at the origin, and near the origin they are taken again.
#include "MouseFixture.h"

#include "canvas/DocumentCodec.h"
#include "canvas/SelectionKeys.h"
#include "shapes/ObjectKind.h"

#include <functional>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace path_move_test {

class PathMove : public MouseFixture {
protected:
    // A curved path of a kind from p1 to p2, and a ball to press on; both selected.
    ShapePtr addPath(std::int32_t kind, QPoint p1, QPoint p2) {
        canvas().emptyLists();
        canvas().firstdownx = p1.x();
        canvas().firstdowny = p1.y();
        canvas().secdownx = p2.x();
        canvas().secdowny = p2.y();
        ShapePtr path = add(kind, std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()),
                            std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y()));
        canvas().firstdownx = canvas().firstdowny = canvas().secdownx = canvas().secdowny = 0;
        path->c0x += 40; // bent, so that the walk starts at the origin
        path->c1y -= 30;
        ShapePtr ball = add(ObjectKind::ball, 500, 700, 10, 10);
        path->selected = ball->selected = true;
        canvas().redraw(); // samples the path
        return path;
    }
    static std::vector<std::int32_t> samples(const SlotList<std::int32_t>& list) {
        return std::vector<std::int32_t>(list.begin(), list.end());
    }
};

TEST_F(PathMove, AMovedPathPaintsAsItDoesWhenReadAgain) {
    struct Move {
        const char* name;
        std::function<void()> run;
    };
    const Move moves[] = {
        {"drag",
         [&] {
             press(505, 705);
             drag(512, 712);
             drag(531, 720);
             release(531, 720);
         }},
        {"nudge right", [&] { nudgeSelection(canvas(), NudgeCode::Right); }},
        {"nudge down", [&] { nudgeSelection(canvas(), NudgeCode::Down); }},
        {"align rights", [&] { canvas().alignrights(); }},
    };
    const struct {
        QPoint p1, p2;
    } places[] = {
        {{120, 200}, {330, 420}},
        {{300, 260}, {4, 3}},     // the end point as far from the origin as the spacing
        {{300, 260}, {2, 1}},     // nearer: the walk does not start at the origin
        {{5, 4}, {300, 260}},     // the start point within the gap of the origin: no samples
        {{-21, -11}, {300, 260}}, // the drag brings it there
    };
    for (std::int32_t kind = ObjectKind::first; kind <= ObjectKind::last; ++kind) {
        if (!isPathKind(kind)) continue;
        for (const auto& place : places)
            for (const Move& move : moves) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << move.name << " from "
                                                << place.p1.x() << "," << place.p1.y() << " to "
                                                << place.p2.x() << "," << place.p2.y());
                ShapePtr path = addPath(kind, place.p1, place.p2);
                const int x2 = path->x2, y2 = path->y2;
                move.run();
                ASSERT_NE(QPoint(path->x2, path->y2), QPoint(x2, y2)); // it moved
                canvas().DeselectAll();
                Picture moved(kCanvasWidth, kCanvasHeight);
                canvas().candraw(moved.graphics());

                auto content = doc::parseDocument(doc::documentBytes(canvas()),
                                                  doc::canvasObjectMaker(canvas()));
                ASSERT_TRUE(content);
                doc::installDocument(canvas(), std::move(*content));
                Picture read(kCanvasWidth, kCanvasHeight);
                canvas().candraw(read.graphics());
                const shapeClass& fresh = *canvas().objectList[1];
                EXPECT_EQ(samples(path->countx), samples(fresh.countx));
                EXPECT_EQ(samples(path->county), samples(fresh.county));
                EXPECT_EQ(QPoint(path->cotx, path->coty), QPoint(fresh.cotx, fresh.coty));
                EXPECT_TRUE(moved.image() == read.image());
            }
    }
}

} // namespace path_move_test

using namespace path_move_test;
