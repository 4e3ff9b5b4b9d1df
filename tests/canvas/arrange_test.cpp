// Alignment, distribution and stacking order of the selection.
#include "canvas/DocumentCodec.h"
#include "support/CanvasFixture.h"

#include <map>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace arrange_test {

using Arrange = CanvasFixture;

// Objects A-E from the bottom; a capital letter is selected, '*' after a letter locks it.
std::vector<ShapePtr> stack(drawCanvasClass& c, const QString& spec) {
    // Each letter adds a 10x10 rect on top, holding its letter in upper case and selected if
    // written in upper case; '*' locks the letter before it, so "aB*c" gives A, a selected locked
    // B, and C.
    c.emptyLists();
    std::vector<ShapePtr> out;
    for (int i = 0; i < spec.size(); ++i) {
        if (spec[i] == '*') {
            out.back()->locked = true;
            continue;
        }
        c.addObject(ObjectKind::rect, 0, 0, 10, 10);
        // The object just added sits at index objectCount().
        ShapePtr o = c.objectList[c.objectCount()];
        o->text = spec[i].toUpper();
        o->selected = spec[i].isUpper();
        out.push_back(o);
    }
    return out;
}

// Letters bottom to top: "ACBED" has A lowest and D on top.
QString order(const drawCanvasClass& c) {
    QString s;
    for (const ShapePtr& o : c.objectList)
        s += o->text;
    return s;
}

TEST_F(Arrange, StackingMovesTheSameObjects) {
    // Each case builds start, runs the command and compares the result; in "forward", aBcDe gives
    // ACBED as B rises past c and D past e, and in "forward past a locked one" D passes the locked
    // E.
    struct Case {
        const char* name;
        void (drawCanvasClass::*command)();
        const char* start;
        const char* result;
        bool changed; // marked changed: an object changed places
    } cases[] = {
        {"forward", &drawCanvasClass::sendforward, "aBcDe", "ACBED", true},
        {"forward, a run", &drawCanvasClass::sendforward, "aBCde", "ADBCE", true},
        {"forward, top movable", &drawCanvasClass::sendforward, "abCdE", "ABCDE", false},
        {"forward past a locked one", &drawCanvasClass::sendforward, "abcDE*", "ABCED", true},
        {"to front", &drawCanvasClass::sendtofront, "aBcDe", "ACEDB", true},
        {"to front, reversed", &drawCanvasClass::sendtofront, "ABCDe", "EDCBA", true},
        {"to front, top movable", &drawCanvasClass::sendtofront, "aBcdE", "ABCDE", false},
        {"to back", &drawCanvasClass::sendtoback, "aBcDe", "BDACE", true},
        {"to back, locked stays", &drawCanvasClass::sendtoback, "aB*cDe", "DABCE", true},
        {"to back, already at the bottom", &drawCanvasClass::sendtoback, "ABcd", "ABCD", false},
        {"backward", &drawCanvasClass::sendbackward, "aBC", "BCA", true},
        {"backward, two", &drawCanvasClass::sendbackward, "aBcD", "BADC", true},
        {"backward, lowest at the bottom", &drawCanvasClass::sendbackward, "AbC", "ABC", false},
        {"nothing selected", &drawCanvasClass::sendtoback, "abc", "ABC", false},
        {"only locked selected", &drawCanvasClass::sendtofront, "aB*c", "ABC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ShapePtr> objects = stack(canvas(), QString::fromLatin1(c.start));
        // objects[1] is the second letter; every command must leave it as the current object.
        canvas().currentObject = objects[1];
        // Reset so that a changed case expects exactly one change mark and an unchanged one none.
        host().drawingChanges = 0;
        (canvas().*c.command)();
        EXPECT_EQ(order(canvas()), QString::fromLatin1(c.result));
        EXPECT_EQ(host().drawingChanges, c.changed ? 1 : 0);
        EXPECT_EQ(canvas().currentObject, objects[1]);
        // A positive index shows each created object is still in the list, none dropped or
        // replaced.
        for (const ShapePtr& o : objects) // the same objects, selection kept
            EXPECT_EQ(canvas().objectList.indexOf(o) > 0, true);
    }
}

// One object as a document stores it.
QByteArray storedBytes(const ShapePtr& o) {
    // Writes the object as a one-object document, so two objects' bytes match only if every stored
    // field does.
    SlotList<ShapePtr> one;
    one.append(o);
    BinaryStream stream;
    doc::writeDocument(stream, 0, one, {}, {});
    return stream.data();
}

// The moved objects carry unusual fields (ghost with a group, picture reference, aligned text,
// rotation, line size); after each of the four commands every object must write the same bytes as
// before.
TEST_F(Arrange, StackingKeepsEveryFieldOfTheMovedObjects) {
    ShapePtr below = add(ObjectKind::rect, 0, 0, 10, 10);
    ShapePtr ghost = add(ObjectKind::attacker, 20, 20, 30, 40);
    ghost->ghost = true;
    ghost->grouplist.append(4);
    ShapePtr bunch = add(ObjectKind::ball, 60, 20, 30, 30);
    bunch->picref = 1;
    ShapePtr text = add(ObjectKind::text, 100, 20, 80, 20);
    text->text = QStringLiteral("Press high");
    text->alignment = 2;
    ShapePtr rotated = add(ObjectKind::rect, 200, 20, 40, 20);
    rotated->rotatradians = 0.6;
    rotated->rotatex = 230;
    rotated->rotatey = 25;
    rotated->setLineSize(7);
    ShapePtr above = add(ObjectKind::rect, 300, 0, 10, 10);
    const std::vector<ShapePtr> moved = {ghost, bunch, text, rotated};
    for (const ShapePtr& o : moved)
        o->selected = true;
    addGroup(4, 20, 20, 30, 40);

    for (auto command : {&drawCanvasClass::sendtoback, &drawCanvasClass::sendtofront,
                         &drawCanvasClass::sendbackward, &drawCanvasClass::sendforward}) {
        // Keyed by object address, so an object rebuilt by a command would be missing from the
        // map.
        std::map<const shapeClass*, QByteArray> before;
        for (const ShapePtr& o : canvas().objectList)
            before[o.get()] = storedBytes(o);
        canvas().currentObject = text;
        (canvas().*command)();
        EXPECT_EQ(canvas().objectCount(), 6);
        for (const ShapePtr& o : canvas().objectList) {
            ASSERT_TRUE(before.count(o.get())); // the same objects, none made anew
            EXPECT_EQ(storedBytes(o), before[o.get()]);
        }
        EXPECT_EQ(canvas().currentObject, text);
        EXPECT_FALSE(text->polyobject);
        EXPECT_EQ(rotated->getLineSize(), 7);
    }
}

// Group ids are listed innermost first; of the records only inner group 5 and locked group 9 are
// selected, with loose.
TEST_F(Arrange, EdgeAlignmentOfAnInnerRecordAndALockedMember) {
    ShapePtr loose = add(ObjectKind::rect, 10, 0, 10, 10);
    ShapePtr inner = add(ObjectKind::rect, 50, 0, 10, 10);   // ids 5 (inner), 7 (outermost)
    ShapePtr locked = add(ObjectKind::rect, 120, 0, 10, 10); // locked member of group 9
    loose->selected = true;
    inner->grouplist.append(5);
    inner->grouplist.append(7);
    locked->grouplist.append(9);
    locked->locked = true;
    GroupPtr innerRecord = addGroup(5, 50, 0, 10, 10);
    GroupPtr outerRecord = addGroup(7, 50, 0, 10, 10);
    GroupPtr lockedGroup = addGroup(9, 120, 0, 10, 10);
    innerRecord->selected = lockedGroup->selected = true;

    // The target is 10, loose's left edge, the leftmost among the selection.
    canvas().alignlefts();

    EXPECT_EQ(innerRecord->groupleft, 50); // its member stays (outer not selected): so does it
    EXPECT_EQ(inner->left, 50);
    EXPECT_EQ(outerRecord->groupleft, 50);
    EXPECT_EQ(lockedGroup->groupleft, 10); // a locked member follows its group
    EXPECT_EQ(locked->left, 10);
}

// Selected are a, b, the locked rect, m1 and two records for group 7; the target is b's 25, not
// the locked rect's 5, so a locked object neither moves nor sets the target.
TEST_F(Arrange, EdgeAlignmentMovesGroupsOnceAndObjectsOnTheirOwn) {
    ShapePtr a = add(ObjectKind::rect, 40, 0, 10, 10);
    ShapePtr b = add(ObjectKind::curvedArrow, 25, 0, 20, 10);
    // After clear and append, 30 sits at index 1 and index 0 is set to 99 apart from it; alignment
    // must leave both.
    b->countx.clear();
    b->countx.append(30);
    b->countx[0] = 99;
    ShapePtr locked = add(ObjectKind::rect, 5, 0, 10, 10);
    ShapePtr m1 = add(ObjectKind::rect, 60, 0, 10, 10);
    ShapePtr m2 = add(ObjectKind::rect, 80, 0, 10, 10); // unselected member
    for (const ShapePtr& o : {a, b, locked, m1})
        o->selected = true;
    locked->locked = true;
    m1->grouplist.append(7);
    m2->grouplist.append(7);
    GroupPtr g = addGroup(7, 60, 0, 30, 10);
    GroupPtr twin = addGroup(7, 70, 0, 20, 10); // same id: placed, members not moved again
    g->selected = twin->selected = true;
    // b already sits at the target, so its path fields must come out unchanged.
    const int bx1 = b->x1, bc0 = b->c0x;

    canvas().alignlefts();

    EXPECT_EQ(canvas().alignleft, 25);
    EXPECT_EQ(a->left, 25);
    EXPECT_EQ(b->left, 25);
    EXPECT_EQ(b->x1, bx1);
    EXPECT_EQ(b->c0x, bc0);
    EXPECT_EQ(locked->left, 5);
    EXPECT_EQ(m1->left, 25);
    // m2 moves with its group: 60 to 25 is -35, so 80 becomes 45.
    EXPECT_EQ(m2->left, 45);
    EXPECT_EQ(g->groupleft, 25);
    EXPECT_EQ(twin->groupleft, 25);
    // One change mark for the whole command, however many objects moved.
    EXPECT_EQ(host().drawingChanges, 1);

    a->left = 700; // a selection right of the canvas aligns on itself
    for (const ShapePtr& o : {b, m1})
        o->selected = false;
    g->selected = twin->selected = false;
    // Only a and the locked rect stay selected, and locked objects are left out, so a's own right
    // edge is the target.
    canvas().alignrights();
    EXPECT_EQ(a->left, 700);
    EXPECT_EQ(b->countx[1], 30);
    EXPECT_EQ(b->countx[0], 99);
}

// A command that moves nothing is no change: with nothing selected, and with a selected group
// and two objects all on one box, which every alignment and distribution leaves in place.
TEST_F(Arrange, CommandsThatMoveNothingMarkNothing) {
    using Command = void (drawCanvasClass::*)();
    // All six alignments and both distributions.
    const Command commands[] = {&drawCanvasClass::alignlefts,   &drawCanvasClass::alignrights,
                                &drawCanvasClass::aligntops,    &drawCanvasClass::alignbottoms,
                                &drawCanvasClass::alignvertctr, &drawCanvasClass::alignhzctr,
                                &drawCanvasClass::distributehz, &drawCanvasClass::distributevert};
    // Once with nothing selected and once with all selected; in both the four rects and the group
    // record share one box.
    for (const bool selected : {false, true}) {
        canvas().emptyLists();
        for (int i = 0; i < 4; ++i)
            add(ObjectKind::rect, 10, 20, 30, 40)->selected = selected;
        // The last two objects join group 7.
        for (int i = 3; i <= 4; ++i)
            canvas().objectList[i]->grouplist.append(7);
        addGroup(7, 10, 20, 30, 40)->selected = selected;
        // Equal document bytes show nothing moved, beyond the zero change count.
        const QByteArray before = doc::documentBytes(canvas());
        for (Command command : commands) {
            host().drawingChanges = 0;
            (canvas().*command)();
            EXPECT_EQ(host().drawingChanges, 0);
        }
        EXPECT_EQ(doc::documentBytes(canvas()), before);
    }
}

// With only the group record selected and not its member, none of the four commands moves the
// member.
TEST_F(Arrange, NoParticipantMovesNothing) {
    ShapePtr m = add(ObjectKind::rect, 50, 50, 10, 10);
    m->grouplist.append(7);
    addGroup(7, 50, 50, 10, 10)->selected = true;
    for (auto command : {&drawCanvasClass::aligntops, &drawCanvasClass::alignbottoms,
                         &drawCanvasClass::alignvertctr, &drawCanvasClass::alignhzctr}) {
        (canvas().*command)();
        EXPECT_EQ(m->left, 50);
        EXPECT_EQ(m->top, 50);
    }
}

// a spans 10..30 and b 50..80, together 10..80 with centre floor(10 + 70 / 2) = 45, so a (width
// 20) moves to 35 and b (width 30) to 30, its path x1 shifting by the same -20; a second run moves
// nothing.
TEST_F(Arrange, CentreAlignmentUsesOneDeltaAndIsStable) {
    ShapePtr a = add(ObjectKind::rect, 10, 0, 20, 10);
    ShapePtr b = add(ObjectKind::curvedArrow, 50, 0, 30, 10);
    a->selected = b->selected = true;
    const int bx1 = b->x1;
    canvas().alignvertctr();
    EXPECT_EQ(a->left, 35);
    EXPECT_EQ(b->left, 30);
    EXPECT_EQ(b->x1, bx1 - 20);
    canvas().alignvertctr();
    EXPECT_EQ(a->left, 35);
    EXPECT_EQ(b->left, 30);

    // far spans -30..-10 with its path x1 matched, and the selection then runs -30..110; far's
    // centre lands on 40, putting its left at 30.
    ShapePtr far = add(ObjectKind::rect, -30, 0, 20, 10);
    far->x1 = -30;
    far->selected = true;
    a->left = 90;
    b->left = 90;
    b->width = 20; // together c = Floor(-30 + (110 + 30) / 2) = 40
    canvas().alignvertctr();
    EXPECT_EQ(far->left, 30);
    EXPECT_EQ(far->x1, 30); // box and path never part
}

// Centres 5 and 105 stay and the two between step by 100 / 3, with tops rounded down to 33 and 66.
TEST_F(Arrange, DistributionSpacesUnitsEvenly) {
    std::vector<ShapePtr> four;
    for (int top : {0, 20, 30, 100}) {
        four.push_back(add(ObjectKind::rect, 0, top, 10, 10));
        four.back()->selected = true;
    }
    canvas().distributevert();
    std::vector<int> tops;
    for (const ShapePtr& o : four)
        tops.push_back(o->top);
    EXPECT_EQ(tops, std::vector<int>({0, 33, 66, 100}));
    EXPECT_EQ(host().drawingChanges, 1);

    // Three units: f1 (centre 5), f2 (centre 211) and group 7 spanning 50..80; g1 and g2 count
    // only through their group.
    canvas().emptyLists();
    ShapePtr f1 = add(ObjectKind::rect, 0, 0, 10, 10);
    ShapePtr f2 = add(ObjectKind::rect, 0, 200, 10, 22);
    ShapePtr g1 = add(ObjectKind::rect, 0, 50, 10, 10);
    ShapePtr g2 = add(ObjectKind::rect, 0, 60, 10, 20);
    for (const ShapePtr& o : {f1, f2, g1, g2})
        o->selected = true;
    g1->grouplist.append(7);
    g2->grouplist.append(7);
    GroupPtr g = addGroup(7, 0, 50, 10, 30);
    g->selected = true;
    canvas().distributevert();
    // The middle centre is (5 + 211) / 2 = 108, so the 30-high group's top is 93, a shift of 43
    // its members share: 50 to 93 and 60 to 103.
    EXPECT_EQ(g->grouptop, 93);
    EXPECT_EQ(g1->top, 93);
    EXPECT_EQ(g2->top, 103);

    canvas().emptyLists();
    std::vector<ShapePtr> three;
    for (auto [top, h] : {std::pair{10, 20}, {40, 10}, {200, 40}}) {
        three.push_back(add(ObjectKind::rect, 0, top, 10, h));
        three.back()->selected = true;
    }
    canvas().distributevert();
    // Centres 20 and 220 put the middle centre at 120, so the 10-high rect's top is 115.
    EXPECT_EQ(three[1]->top, 115);

    // One tall unit first and reaching furthest: the last is the other that ends furthest.
    canvas().emptyLists();
    ShapePtr tall = add(ObjectKind::rect, 0, 0, 10, 200);
    ShapePtr middle = add(ObjectKind::rect, 0, 40, 10, 10);
    ShapePtr end = add(ObjectKind::rect, 0, 151, 10, 10);
    for (const ShapePtr& o : {tall, middle, end})
        o->selected = true;
    canvas().distributevert(); // span 161 - 100 - 5 = 56, step 28, centres 100 and 128
    EXPECT_EQ(tall->top, 0);
    EXPECT_EQ(middle->top, 123);
    EXPECT_EQ(end->top, 151);

    // With end deselected two objects remain, fewer than three, so only the message appears.
    three = {tall, middle, end};
    three[2]->selected = false;
    host().messages.clear();
    canvas().distributehz();
    EXPECT_EQ(host().messages,
              QStringList{"You need to select at least 3 objects in order to use this function."});
}

// Centres 905 and 1105 put the middle at 1005, top 1000, even below the canvas; objs[1] is in
// nested groups 5 and 7, both records selected, and still counts as one unit.
TEST_F(Arrange, DistributionBelowTheCanvasAndANestedGroup) {
    std::vector<ShapePtr> objs;
    for (int top : {900, 950, 1100}) {
        objs.push_back(add(ObjectKind::rect, 0, top, 10, 10));
        objs.back()->selected = true;
    }
    // a nested selected record is no extra unit
    objs[1]->grouplist.append(5);
    objs[1]->grouplist.append(7);
    addGroup(5, 0, 950, 10, 10)->selected = true;
    addGroup(7, 0, 950, 10, 10)->selected = true;
    canvas().distributevert();
    EXPECT_TRUE(host().messages.isEmpty());
    EXPECT_EQ(objs[1]->top, 1000);
}

} // namespace arrange_test

using namespace arrange_test;
