// Duplicate: copies of every kind and of the selected groups.
#include "support/CanvasFixture.h"
#include "support/GroupInvariant.h"

#include "canvas/CanvasPipeline.h"
#include "canvas/DocumentCodec.h"
#include "canvas/SelectionKeys.h"

#include <functional>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace duplicate_test {

using Duplicate = CanvasFixture;

// Copies the group ids into a std::vector so that EXPECT_EQ can compare them with a vector literal
// and print both on failure.
std::vector<double> idsOf(const ShapePtr& o) {
    return std::vector<double>(o->grouplist.begin(), o->grouplist.end());
}

// Each case places a selected, targeted source at 10,20 sized 50 by 30, sets its special fields,
// duplicates it and checks the copy. The copy should be offset by 4 in both directions, hold the
// selection without the target flag, and leave the source where it was.
TEST_F(Duplicate, EachKindIsCopiedWithEveryFieldSetOff) {
    struct Case {
        const char* name;
        std::int32_t kind;
        std::function<void(shapeClass&)> set;
        std::function<void(const shapeClass&)> check;
    } cases[] = {
        {"rotated rectangle", ObjectKind::rect,
         [](shapeClass& o) {
             o.rotatradians = 0.5;
             o.rotatex = 200;
             o.rotatey = 250;
             o.fillop = 40;
             o.borderwdth = 3;
             o.setLineSize(4);
         },
         [](const shapeClass& c) {
             EXPECT_EQ(c.rotatradians, 0.5);
             EXPECT_EQ(c.rotatex, 200); // the rotation centre stays
             EXPECT_EQ(c.rotatey, 250);
             EXPECT_EQ(c.fillop, 40);
             EXPECT_EQ(c.borderwdth, 3);
             EXPECT_EQ(c.getLineSize(), 4);
         }},
        {"polygon", ObjectKind::polygon,
         [](shapeClass& o) { o.text = QStringLiteral("0,0 30,0 15,20"); },
         [](const shapeClass& c) { EXPECT_EQ(c.text, QStringLiteral("0,0 30,0 15,20")); }},
        {"centred bold text box", ObjectKind::text,
         [](shapeClass& o) {
             o.text = QStringLiteral("Rondo");
             o.alignment = 2;
             o.bold = true;
             o.wrapwidth = 120;
         },
         [](const shapeClass& c) {
             EXPECT_EQ(c.text, QStringLiteral("Rondo"));
             EXPECT_EQ(c.alignment, 2);
             EXPECT_TRUE(c.bold);
             EXPECT_EQ(c.wrapwidth, 120);
         }},
        {"empty text box", ObjectKind::text, [](shapeClass& o) { o.text.clear(); },
         [](const shapeClass& c) { EXPECT_TRUE(c.text.isEmpty()); }},
        {"goalkeeper", ObjectKind::goalie, [](shapeClass& o) { o.picref = 3; },
         [](const shapeClass& c) { EXPECT_EQ(c.picref, 3); }},
        {"marker", ObjectKind::marker,
         [](shapeClass& o) {
             o.text = QStringLiteral("7");
             o.markerlistname = QStringLiteral("Markers 1");
         },
         [](const shapeClass& c) {
             EXPECT_EQ(c.text, QStringLiteral("7"));
             EXPECT_EQ(c.markerlistname, QStringLiteral("Markers 1"));
         }},
        {"ghost attacker with a label", ObjectKind::attacker,
         [](shapeClass& o) {
             o.ghost = true;
             o.text = QStringLiteral("9");
         },
         [](const shapeClass& c) {
             EXPECT_TRUE(c.ghost);
             EXPECT_EQ(c.text, QStringLiteral("9"));
         }},
        {"ball bunch", ObjectKind::ball, [](shapeClass& o) { o.picref = 1; },
         [](const shapeClass& c) { EXPECT_EQ(c.picref, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the lists puts the source at index 1, so its single copy is expected at index
        // 2.
        canvas().emptyLists();
        ShapePtr source = add(c.kind, 10, 20, 50, 30);
        source->x1 = 1;
        source->y1 = 2;
        source->x2 = 3;
        source->y2 = 4;
        c.set(*source);
        source->selected = true;
        source->targeted = true;

        canvas().duplicateselection();

        ASSERT_EQ(canvas().objectCount(), 2);
        const shapeClass& copy = *canvas().objectList[2];
        EXPECT_EQ(copy.kindCode(), c.kind);
        // The offset is +4 on left and top (10 gives 14, 20 gives 24), and the size is unchanged.
        EXPECT_EQ(std::vector<int>({copy.left, copy.top, copy.width, copy.height}),
                  std::vector<int>({14, 24, 50, 30}));
        // The end points move by the same 4: x1=1, y1=2, x2=3, y2=4 become 5, 6, 7, 8.
        EXPECT_EQ(std::vector<int>({copy.x1, copy.y1, copy.x2, copy.y2}),
                  std::vector<int>({5, 6, 7, 8}));
        EXPECT_TRUE(copy.selected);
        EXPECT_FALSE(copy.targeted);
        EXPECT_FALSE(source->selected);
        EXPECT_EQ(source->left, 10);
        EXPECT_EQ(copy.fillclr, source->fillclr);
        EXPECT_EQ(copy.borderclr, source->borderclr);
        c.check(copy);
        // The current object stays the source even though the selection has moved to the copy.
        EXPECT_EQ(canvas().currentObject, source);
    }
}

// A parametric path copy shifts both control points and its target by 4 (30,31 gives 34,35), but
// cot goes back to 0, the countx/county samples are emptied and orderchanged is cleared. Segments
// and interval are copied unchanged.
TEST_F(Duplicate, APathMovesItsControlPointsAndTargetAndDropsItsSamples) {
    ShapePtr path = add(ObjectKind::curvedArrow, 0, 0, 100, 100);
    path->c0x = 30;
    path->c0y = 31;
    path->c1x = 60;
    path->c1y = 61;
    path->cot = 5;
    path->cotx = 40;
    path->coty = 41;
    path->countx.append(1);
    path->county.append(2);
    path->orderchanged = true;
    path->selected = true;
    canvas().duplicateselection();
    const shapeClass& copy = *canvas().objectList[2];
    EXPECT_TRUE(copy.parametric);
    EXPECT_EQ(std::vector<int>({copy.c0x, copy.c0y, copy.c1x, copy.c1y, copy.cotx, copy.coty}),
              std::vector<int>({34, 35, 64, 65, 44, 45}));
    EXPECT_EQ(copy.cot, 0);
    EXPECT_TRUE(copy.countx.isEmpty() && copy.county.isEmpty());
    EXPECT_FALSE(copy.orderchanged);
    EXPECT_EQ(copy.segments, path->segments);
    EXPECT_EQ(copy.interval, path->interval);
}

// Of a, c and the locked flag, only a and c are copied; the copies are appended after all four
// objects in source order, at 5 and 6. The unselected b is not copied, and the locked flag is
// neither copied nor deselected.
TEST_F(Duplicate, CopiesGoOnTopInTheirSourcesOrderAndLockedOnesStay) {
    ShapePtr a = add(ObjectKind::rect, 0, 0, 10, 10);
    ShapePtr b = add(ObjectKind::circle, 0, 0, 10, 10);
    ShapePtr c = add(ObjectKind::cone, 0, 0, 10, 10);
    ShapePtr locked = add(ObjectKind::flag, 0, 0, 10, 10);
    a->selected = c->selected = locked->selected = true;
    locked->locked = true;
    canvas().duplicateselection();
    ASSERT_EQ(canvas().objectCount(), 6);
    EXPECT_EQ(canvas().objectList[5]->kindCode(), ObjectKind::rect);
    EXPECT_EQ(canvas().objectList[6]->kindCode(), ObjectKind::cone);
    EXPECT_TRUE(locked->selected);

    // When the only selected object is locked, nothing is added, and the current object is then
    // expected to be of kind unknownStored rather than the flag.
    canvas().emptyLists();
    locked = add(ObjectKind::flag, 0, 0, 10, 10);
    locked->selected = locked->locked = true;
    canvas().duplicateselection();
    EXPECT_EQ(canvas().objectCount(), 1);
    ASSERT_TRUE(canvas().currentObject);
    EXPECT_EQ(canvas().currentObject->kindCode(), ObjectKind::unknownStored);
}

// o1 and o2 belong to group 5 (A) and to 7 (G), and o3 only to G. With both groups selected, the
// copies of A and G are appended at indexes 3 and 4 under fresh ids. Each copied object maps its
// old ids to the new ones in the same order.
TEST_F(Duplicate, GroupsAreCopiedUnderNewIdsKeepingTheirNesting) {
    input->now = 0; // the clock at 0 gives no id 0
    ShapePtr o1 = add(ObjectKind::rect, 0, 0, 10, 10);
    ShapePtr o2 = add(ObjectKind::rect, 20, 0, 10, 10);
    ShapePtr o3 = add(ObjectKind::rect, 40, 0, 10, 10);
    for (const ShapePtr& o : {o1, o2})
        o->grouplist.append(5); // A, inside G
    for (const ShapePtr& o : {o1, o2, o3}) {
        o->grouplist.append(7); // G
        o->selected = true;
    }
    GroupPtr a = addGroup(5, 0, 0, 30, 10);
    GroupPtr g = addGroup(7, 0, 0, 50, 10);
    a->selected = g->selected = true;

    canvas().duplicateselection();

    // Two originals plus two copies.
    ASSERT_EQ(canvas().groupcount(), 4);
    const Groupclass& a2 = *canvas().grouplist[3];
    const Groupclass& g2 = *canvas().grouplist[4];
    EXPECT_FALSE(a->selected || g->selected);
    EXPECT_TRUE(a2.selected && g2.selected);
    // G's box at 0,0 moves by the same +4 as the objects, giving 4,4; its size of 50 by 10 stays.
    EXPECT_EQ(std::vector<int>({g2.groupleft, g2.grouptop, g2.groupwidth, g2.groupheight}),
              std::vector<int>({4, 4, 50, 10}));
    EXPECT_NE(a2.name, a->name);
    EXPECT_NE(a2.name, g2.name);
    EXPECT_EQ(idsOf(canvas().objectList[4]), std::vector<double>({a2.name, g2.name}));
    EXPECT_EQ(idsOf(canvas().objectList[5]), std::vector<double>({a2.name, g2.name}));
    EXPECT_EQ(idsOf(canvas().objectList[6]), std::vector<double>{g2.name});
    EXPECT_EQ(idsOf(o1), std::vector<double>({5, 7})); // sources keep theirs
    // groupsConsistent checks that the ids the objects carry and the group list still agree after
    // new groups have been added.
    EXPECT_TRUE(groupsConsistent(canvas()));
}

// A group is copied only if it is selected, not locked and at least one of its members is copied.
// Any other case leaves it in place, and a copied member is then expected to drop its id.
TEST_F(Duplicate, OnlySelectedUnlockedGroupsWithACopiedMemberAreCopied) {
    struct Case {
        const char* name;
        bool groupSelected, groupLocked, membersLocked;
        bool copied;
    } cases[] = {
        {"selected group", true, false, false, true},
        {"locked group", true, true, false, false},
        {"unselected group", false, false, false, false},
        {"no member copied", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        ShapePtr m1 = add(ObjectKind::rect, 0, 0, 10, 10);
        ShapePtr m2 = add(ObjectKind::rect, 0, 0, 10, 10);
        for (const ShapePtr& m : {m1, m2}) {
            m->grouplist.append(7);
            m->selected = true;
            m->locked = c.membersLocked;
        }
        GroupPtr g = addGroup(7, 0, 0, 10, 10);
        g->selected = c.groupSelected;
        g->locked = c.groupLocked;

        canvas().duplicateselection();

        // In the "no member copied" case, locked members are not duplicated, so the object count
        // stays at 2 and the loop from index 3 below checks nothing.
        EXPECT_EQ(canvas().groupcount(), c.copied ? 2 : 1);
        EXPECT_EQ(g->selected, c.groupSelected && !c.copied); // a group not copied stays
        // Indexes from 3 on are the copies. Their group lists are expected to have ubound 1 when
        // the group was copied and 0 otherwise, so a copy never keeps id 7 without a copy of group
        // 7.
        for (int i = 3; i <= canvas().objectCount(); ++i)
            EXPECT_EQ(canvas().objectList[i]->grouplist.ubound(), c.copied ? 1 : 0);
        EXPECT_TRUE(groupsConsistent(canvas()));
    }
}

// Each kind in the table keeps a paintCache after painting. The test checks that a copy gets its
// own cache, that moving the copy leaves the source's cache object in place, and that the canvas
// still paints the same as after a save and reload.
TEST_F(Duplicate, EachCopyKeepsWhatItPaintsApartFromItsSource) {
    // Kinds that keep what they work out while painting: the image of a long curve, the
    // marks of a far-reaching path, a text box's lines, a marker's badge.
    const struct {
        const char* name;
        std::int32_t kind;
        // The crossing paths span from -8700 to 9400 on both axes, far beyond the canvas on each
        // side.
        bool crossing; // from +-9,000 across the canvas
    } cases[] = {
        {"curved line", ObjectKind::curvedLine, true},
        {"curved arrow", ObjectKind::curvedArrow, true},
        {"pressure line", ObjectKind::pressureLine, true},
        {"dotted arrow", ObjectKind::dotArrow, true},
        {"circle-dotted arrow", ObjectKind::circleArrow, true},
        {"text box", ObjectKind::text, false},
        {"marker", ObjectKind::marker, false},
    };
    Picture surface(kCanvasWidth, kCanvasHeight);
    showOn(surface);
    const auto paintTwice = [&] { // what is kept is made by the time a look is seen again
        canvas().redraw();
        canvas().redraw();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        ShapePtr source = add(c.kind, 100, 120, 80, 60);
        if (c.crossing) {
            source->x1 = -8700, source->y1 = -8600, source->x2 = 9300, source->y2 = 9400;
            source->c0x = -8700, source->c0y = 9400, source->c1x = 9300, source->c1y = -8600;
            source->countx.clear();
            source->county.clear();
        }
        source->text = QStringLiteral("Rondo four against two");
        paintTwice();
        // Without a cache on the source, the comparisons of caches below would prove nothing.
        ASSERT_TRUE(source->paintCache);

        source->selected = true;
        canvas().duplicateselection();
        ShapePtr copy = canvas().objectList[2];
        paintTwice();
        // The two caches must be separate objects; a shared cache would let the copy's painting
        // overwrite what the source keeps.
        EXPECT_NE(copy->paintCache, source->paintCache);

        // The copy moved: both paint as the drawing read again does, and the source still
        // has what it kept.
        const PaintCache* kept = source->paintCache.get();
        // After duplicating, only the copy is selected, so the two nudges move the copy alone.
        nudgeSelection(canvas(), NudgeCode::Right);
        nudgeSelection(canvas(), NudgeCode::Down);
        canvas().DeselectAll();
        paintTwice();
        // The same pointer shows that painting the moved copy neither rebuilt nor replaced the
        // source's cache.
        EXPECT_EQ(source->paintCache.get(), kept);
        EXPECT_NE(copy->paintCache, source->paintCache);
        Picture painted(kCanvasWidth, kCanvasHeight);
        canvas().candraw(painted.graphics());
        // The drawing is saved to bytes, parsed with the canvas's object maker and installed. The
        // objects read back start without kept paint state, so equal images show that the kept
        // caches paint like fresh ones.
        auto content =
            doc::parseDocument(doc::documentBytes(canvas()), doc::canvasObjectMaker(canvas()));
        ASSERT_TRUE(content);
        doc::installDocument(canvas(), std::move(*content));
        Picture read(kCanvasWidth, kCanvasHeight);
        canvas().candraw(read.graphics());
        EXPECT_TRUE(painted.image() == read.image());
    }
}

} // namespace duplicate_test

using namespace duplicate_test;
