// The release: double clicks and their editors, the rotation prompt, the end of the band.
#include "MouseFixture.h"

#include "shapes/PreferencesModule.h"

using namespace dy;
using namespace dy::test;

namespace mouse_release_test {
using MouseRelease = MouseFixture;

struct ClickPair {
    int ticks;  // between the two releases
    int dx, dy; // of the second click from the first
    bool opens;
};
} // namespace mouse_release_test

using namespace mouse_release_test;

TEST_F(MouseRelease, DoubleClickTimeAndDistance) {
    const ClickPair rows[] = {
        {19, 4, 4, true}, {20, 0, 0, false}, {0, 5, 0, false}, {0, 0, 5, false}, {1, -4, 0, true},
    };
    for (const ClickPair& r : rows) {
        SCOPED_TRACE(testing::Message() << r.ticks << " " << r.dx << "," << r.dy);
        canvas().emptyLists();
        editors->texts.clear();
        user->modalsShown.clear();
        ShapePtr t = add(ObjectKind::text, 100, 100, 80, 30);
        t->wrapwidth = 80;
        t->text = "Warm up";
        input->now += 100;
        click(120, 105); // a text box is one line high once painted
        input->now += r.ticks;
        click(120 + r.dx, 105 + r.dy);
        EXPECT_EQ(user->modalsShown, r.opens ? QStringList{kTextDialogName} : QStringList());
    }
}

TEST_F(MouseRelease, OnlyEditableKindsOpenAnEditor) {
    PreferencesModule().prefPlayerTheme = 2;
    struct Row {
        std::int32_t kind;
        bool label;
    } rows[] = {{ObjectKind::marker, true},
                {ObjectKind::attacker, true},
                {ObjectKind::ball, false},
                {ObjectKind::cone, false},
                {ObjectKind::rect, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        canvas().emptyLists();
        editors->labels.clear();
        ShapePtr o = add(r.kind, 100, 100, 10, 24);
        o->text = "7";
        input->now += 100;
        click(105, 110);
        click(105, 110);
        EXPECT_EQ(editors->labels.size(), r.label ? 1 : 0);
    }
}

TEST_F(MouseRelease, BothClicksMustHitTheObject) {
    ShapePtr t = add(ObjectKind::text, 100, 100, 80, 30);
    t->wrapwidth = 80;
    input->now = 100;
    click(120, 105); // the text box
    click(400, 400); // then empty pitch, at once
    click(400, 400);
    EXPECT_TRUE(user->modalsShown.isEmpty());

    // A click that dragged is no first click.
    input->now += 100;
    press(120, 105);
    drag(125, 105);
    release(125, 105);
    click(125, 105);
    EXPECT_TRUE(user->modalsShown.isEmpty());
    // But the next one after it is.
    click(125, 105);
    EXPECT_EQ(user->modalsShown, QStringList{kTextDialogName});
}

TEST_F(MouseRelease, RotationPromptNeedsASelection) {
    ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 40);
    host().rotating = true;
    canvas().currentObject = box;
    press(400, 400); // not selected: an ordinary press, a band start
    release(400, 400);
    EXPECT_TRUE(host().messages.isEmpty());
    EXPECT_FALSE(canvas().draggingtoselect);
}

TEST_F(MouseRelease, BandEndsAndRepaints) {
    add(ObjectKind::ball, 100, 100, 10, 10);
    press(300, 300);
    drag(310, 310);
    const int before = surfaceChanges();
    release(310, 310);
    EXPECT_FALSE(canvas().draggingtoselect);
    EXPECT_EQ(surfaceChanges() - before, 1);
}

TEST_F(MouseRelease, PlainClickDoesNotRepaintOnRelease) {
    add(ObjectKind::ball, 100, 100, 10, 10);
    press(105, 105);
    const int before = surfaceChanges();
    release(105, 105);
    EXPECT_EQ(surfaceChanges(), before);
    EXPECT_EQ(host().drawingChanges, 0);
}
