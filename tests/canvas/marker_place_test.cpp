// Where a list's next marker goes: its home place when free, else the first free slot.
#include "support/CanvasFixture.h"

#include "canvas/MarkerCount.h"
#include "canvas/MarkerPlace.h"
#include "shapes/ObjectKind.h"

#include <QPoint>
#include <climits>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace marker_place_test {

struct MarkerPlaceTest : CanvasFixture {
    void addMarker(int x, int y, int w = 16, int h = 16) { add(ObjectKind::marker, x, y, w, h); }
    // Markers on every slot of columns `fromColumn` to `toColumn`, rows y `fromY` to `toY`.
    void fillSlots(int fromColumn, int toColumn, int fromY, int toY) {
        for (int j = fromColumn; j <= toColumn; ++j)
            for (int y = fromY; y <= toY; y += 20)
                addMarker(20 * j - 5, y);
    }
};

TEST_F(MarkerPlaceTest, TakesTheHomePlaceUnlessAMarkerOverlapsIt) {
    // Not QRect: its right edge overflows for the marker stored far away.
    struct Box {
        int x, y, w, h;
    };
    const struct {
        const char* name;
        std::vector<Box> objects; // markers, unless kind says otherwise
        int kind;
        int k, c;
        QPoint expected;
    } cases[] = {
        {"first of list 1", {}, ObjectKind::marker, 1, 0, {15, 300}},
        {"fourth of list 2", {}, ObjectKind::marker, 2, 3, {35, 360}},
        {"25th of list 30, as it always lay", {}, ObjectKind::marker, 30, 24, {595, 780}},
        {"number 0 above the first", {}, ObjectKind::marker, 1, -1, {15, 280}},
        {"number -14 at the top edge", {}, ObjectKind::marker, 1, -15, {15, 0}},
        {"a marker just below leaves it free",
         {{35, 316, 16, 16}},
         ObjectKind::marker,
         2,
         0,
         {35, 300}},
        {"a player on it does not count",
         {{15, 300, 16, 16}},
         ObjectKind::attacker,
         1,
         0,
         {15, 300}},
        {"the same place is taken", {{15, 300, 16, 16}}, ObjectKind::marker, 1, 0, {15, 320}},
        // A dragged marker covering four slots: (35, 300), (55, 300), (35, 320), (55, 320).
        {"an overlapping marker takes it",
         {{40, 305, 16, 16}, {15, 300, 16, 16}},
         ObjectKind::marker,
         2,
         0,
         {15, 320}},
        {"a big marker covers what it overlaps",
         {{0, 290, 60, 60}, {15, 350, 16, 16}},
         ObjectKind::marker,
         2,
         1,
         {15, 380}},
        {"a marker stored far away covers nothing",
         {{INT_MAX - 4, INT_MAX - 4, 16, 16}, {INT_MIN, INT_MIN, 16, 16}},
         ObjectKind::marker,
         1,
         0,
         {15, 300}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        canvas().objectList.clear();
        for (const Box& b : t.objects)
            add(t.kind, b.x, b.y, b.w, b.h);
        EXPECT_EQ(newMarkerPlace(canvas(), t.k, t.c), t.expected);
    }
}

TEST_F(MarkerPlaceTest, OtherMarkersTakeTheFirstFreeSlotColumnByColumn) {
    // Markers past the home rows, and lists past the last column, have no home place.
    for (auto [k, c] : {std::pair{1, 25},
                        {1, -16},
                        {31, 0},
                        {40, 24},
                        {2, kMarkerCountReach},
                        {7, -kMarkerCountReach}}) {
        SCOPED_TRACE(testing::Message() << "list " << k << " count " << c);
        canvas().objectList.clear();
        EXPECT_EQ(newMarkerPlace(canvas(), k, c), QPoint(15, 300));
        fillSlots(1, 1, 300, 780); // list 1's 25 home places
        EXPECT_EQ(newMarkerPlace(canvas(), k, c), QPoint(35, 300));
        canvas().objectList.remove(3); // a gap in the column
        EXPECT_EQ(newMarkerPlace(canvas(), k, c), QPoint(15, 340));
    }

    // Every column below y 300 full: the rows above come next, from the top.
    canvas().objectList.clear();
    fillSlots(1, 30, 300, 760);
    EXPECT_EQ(newMarkerPlace(canvas(), 1, 30), QPoint(15, 0));
    fillSlots(1, 1, 0, 280);
    EXPECT_EQ(newMarkerPlace(canvas(), 31, 0), QPoint(35, 0));
    EXPECT_EQ(newMarkerPlace(canvas(), 3, -3), QPoint(55, 240)); // its home is still free
    fillSlots(2, 29, 0, 280);
    fillSlots(30, 30, 0, 260);
    EXPECT_EQ(newMarkerPlace(canvas(), 40, 0), QPoint(595, 280)); // the last slot

    // No free slot: the first slot, inside the canvas.
    addMarker(595, 280);
    for (auto [k, c] : {std::pair{1, 0}, {1, 30}, {31, 0}})
        EXPECT_EQ(newMarkerPlace(canvas(), k, c), QPoint(15, 300));
}

} // namespace marker_place_test

using namespace marker_place_test;
