// The element palette: its sixteen buttons, tooltips, press / hold / release gestures and
// the insertions they make.
#include "assets/Pictures.h"
#include "controls/Colorwellclass.h"
#include "controls/DrawingButtonClass.h"
#include "controls/PopupControls.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/PaletteButtons.h"
#include "shapes/Boxes.h"
#include "shapes/ObjectKind.h"
#include "support/WindowFixture.h"

#include <vector>

using namespace dy;
using namespace dy::test;

namespace palette_test {

using PaletteTest = WindowFixture;

// Checks each button's name, grid cell, 32-pixel size, type, idle state and pictures, then
// hit-tests the grid's edges. A button's cell comes from its index: column i % 4 and row i / 4.
// For example, button 6 sits in column 2 and row 1, which gives left 94 and top 64.
TEST_F(PaletteTest, SixteenButtonsInTheirGrid) {
    // Expected values for one button. In this table, type is 1 exactly for the rows that carry a
    // toggle picture, and 0 for the rows whose toggle is nullptr.
    struct Row {
        const char* name;
        int type;
        // Factories called fresh for each comparison. A null toggle means the button must have no
        // toggle image at all.
        PicturePtr (*up)();
        PicturePtr (*down)();
        PicturePtr (*toggle)();
    } rows[16] = {
        {"AttackerbuttonCanvas", 0, x_AttackerButton, x_AttackerButtonDown, nullptr},
        {"BallButtonCanvas", 0, x_BallButton, x_BallButtonDown, nullptr},
        {"PlainArrowButtonCanvas", 1, x_CurvedArrowButton, x_CurvedArrowButtonDown,
         x_CurvedArrowToggled},
        {"ArrowButtonCanvas", 0, x_SelectionArrow, x_SelectionArrowDown, nullptr},
        {"DefenderButtonCanvas", 0, x_DefenderButton, x_DefenderButtonDown, nullptr},
        {"ConeButtonCanvas", 0, x_ConeButton, x_ConeButtonDown, nullptr},
        {"DottedArrowCanvas", 1, x_DottedArrowButton, x_DottedArrowButtonDown,
         x_DottedArrowToggled},
        {"PolygonButtonCanvas", 0, x_SquareButton, x_SquareButtonDown, nullptr},
        {"KeeperButtonCanvas", 0, x_KeeperButton, x_KeeperButtonDown, nullptr},
        {"FlagButtonCanvas", 0, x_FlagButton, x_FlagButtonDown, nullptr},
        {"DribbleArrowCanvas", 1, x_DribbleButton, x_DribbleButtonDown, x_DribbleToggled},
        {"LineButtonCanvas", 1, x_LineButton, x_LineButtonDown, x_LineToggled},
        {"NeutralButtonCanvas", 0, x_NeutralButton, x_NeutralButtonDown, nullptr},
        {"TextButtonCanvas", 0, x_TextButton, x_TextButtonDown, nullptr},
        {"ShotButtonCanvas", 1, x_ShotButton, x_ShotButtonDown, x_ShotToggled},
        {"DirectedPressureCanvas", 1, x_PressureButton, x_PressureButtonDown, x_PressureToggled},
    };
    // Index 15 as the last means sixteen buttons, 0 to 15. The ASSERT stops the test before the
    // loop below could index past the end.
    ASSERT_EQ(palette()->lastIndex(), 15);
    // Column lefts step by 42 and row tops by 36. With 32-pixel buttons, that leaves 10-pixel gaps
    // between columns and 4-pixel gaps between rows.
    const int xs[] = {10, 52, 94, 136}, ys[] = {28, 64, 100, 136};
    for (int i = 0; i < 16; ++i) {
        // Tags any failure inside the loop with the button index.
        SCOPED_TRACE(i);
        const CustomControlClass& b = button(i);
        EXPECT_EQ(b.name, QString::fromLatin1(rows[i].name));
        // Example: i = 13 falls in column 1 (left 52) and row 3 (top 136).
        EXPECT_EQ(b.left, xs[i % 4]);
        EXPECT_EQ(b.top, ys[i / 4]);
        EXPECT_EQ(b.width, 32);
        EXPECT_EQ(b.height, 32);
        EXPECT_EQ(b.type, rows[i].type);
        // State 0 is the fixture's starting state for every button: nothing pressed or armed.
        EXPECT_EQ(b.state, 0);
        EXPECT_TRUE(samePicture(b.upimage, rows[i].up()));
        EXPECT_TRUE(samePicture(b.downimage, rows[i].down()));
        if (rows[i].toggle) {
            EXPECT_TRUE(samePicture(b.toggleimage, rows[i].toggle()));
        } else {
            EXPECT_FALSE(b.toggleimage);
        }
        // Only button 7 (shape) and button 11 (line) carry the corner tick. These two are the
        // buttons whose strips open on a hold in the gesture tests below.
        EXPECT_EQ(b.hascornertick, i == 7 || i == 11);
    }
    // The shape button also holds the circle picture and the free polygon toggle and choice
    // pictures.
    const CustomControlClass& shape = button(7);
    EXPECT_TRUE(samePicture(shape.up2image, x_CircleButton()));
    EXPECT_TRUE(samePicture(shape.toggle3image, x_PolygonToggled()));
    EXPECT_TRUE(samePicture(shape.choiceimage, x_PolygonChoiceButton()));
    // The shape button uses toggle3image but not toggle2image. The line button below is the
    // reverse: it has toggle2image (curved line) and no up3image.
    EXPECT_FALSE(shape.toggle2image);
    const CustomControlClass& line = button(11);
    EXPECT_TRUE(samePicture(line.toggle2image, x_CurvedLineToggled()));
    EXPECT_TRUE(samePicture(line.choiceimage, x_LinechoiceButton()));
    EXPECT_FALSE(line.up3image);

    // Edge lines belong to no button.
    EXPECT_EQ(paletteButtonAt(*palette(), 10, 28), -1);
    // Button 0 spans 10..42 by 28..60. Its corner (10,28) is an edge line, while (11,29), one
    // pixel inside, already hits index 0.
    EXPECT_EQ(paletteButtonAt(*palette(), 11, 29), 0);
    // 10 + 32 = 42, so x = 42 is button 0's right edge line and hits nothing.
    EXPECT_EQ(paletteButtonAt(*palette(), 42, 40), -1);
    // Button 15 starts at 136, and 136 + 32 = 168. So 167 is its last inside pixel and 168 is its
    // edge.
    EXPECT_EQ(paletteButtonAt(*palette(), 167, 167), 15);
    EXPECT_EQ(paletteButtonAt(*palette(), 168, 167), -1);
    // A press on no button returns false, meaning the press is not claimed.
    EXPECT_FALSE(palette()->pressAt(10, 28));
}

// Moving the pointer sets the palette tooltip to the text of the button under it. Points that hit
// no button keep the previous text.
TEST_F(PaletteTest, TooltipsFollowThePointer) {
    palette()->moveAt(150, 115);
    EXPECT_EQ(palette()->toolTip(), QStringLiteral("Add a staright line to the drawing.  Click "
                                                   "and hold to reveal the curved line button."));
    // x = 136 is the left edge line of column 3, so no button answers and the tooltip stays as it
    // was.
    palette()->moveAt(136, 120); // an edge line: unchanged
    EXPECT_TRUE(palette()->toolTip().startsWith("Add a staright line"));

    // Height 96 with state 9 stands for the shape strip being open. Button 7 then spans y 64..160,
    // which covers button 11 (top 100), so (150,115) now hits button 7.
    button(7).height = 96; // the shape strip open over the line button
    button(7).state = 9;
    palette()->moveAt(150, 115);
    EXPECT_EQ(palette()->toolTip(),
              QStringLiteral("Click and hold to reveal the Circle button and the Free Polygon "
                             "button."));

    // With palette tooltips switched off, moving onto the attacker leaves the shape text in place.
    // Once they are switched back on, the same move shows the attacker text.
    PreferencesModule().showdrawingpalettetooltips = false;
    palette()->moveAt(20, 40);
    EXPECT_TRUE(palette()->toolTip().startsWith("Click and hold"));
    PreferencesModule().showdrawingpalettetooltips = true;
    palette()->moveAt(20, 40);
    EXPECT_TRUE(palette()->toolTip().startsWith("Add an attacker"));
}

// A gesture: press, drags, release, each after some ticks; a negative y releases nowhere.
struct Step {
    // Each step is sent to the palette as pressAt, dragAt or releaseAt.
    char op; // 'P' press, 'D' drag, 'U' release
    int x, y;
    // Added to input->now before the step runs. This is how a hold's length is measured from the
    // press.
    int ticksBefore = 0;
};

// Button fields expected after a gesture. State and height are always checked; the other fields
// only when they are given.
struct Expect {
    int index;
    int state;
    int originalstate = -99; // -99: not checked
    int chosenstate = -99;
    // 32 is a closed button. An open strip shows as 96 (shape) or 64 (line).
    int height = 32;
};

// One scripted gesture, with the palette setup before it and the window results after it.
struct Gesture {
    const char* name;
    std::vector<int> statesBefore; // index, state pairs set before the gesture
    // Loaded into w->tryingtodraw before the steps run, that is, whether a drawing tool counts as
    // armed.
    bool tryingBefore;
    std::vector<Step> steps;
    std::vector<Expect> expects;
    // Expected w->tryingtodraw after the steps.
    bool trying;
    // Expected number of user->beeps; the count is reset to zero before every gesture.
    int beeps;
    // Expected canvas object count after the gesture, counted from an emptied canvas.
    int objects;
};

// Button centres, and the strip bands: shape strip T=64 (bands at T+31/32, T+63/64), line
// strip T=100.
constexpr int cx(int i) {
    // Centre of a 32-pixel button: its left plus 16. Example: cx(7) = 10 + 3*42 + 16 = 152.
    return 10 + (i % 4) * 42 + 16;
}
constexpr int cy(int i) {
    // Example: cy(7) = 28 + 1*36 + 16 = 80, and cy(11) = 28 + 2*36 + 16 = 116.
    return 28 + (i / 4) * 36 + 16;
}

// Runs each gesture from a reset palette and canvas, then compares button fields, the armed flag,
// beeps and the object count.
TEST_F(PaletteTest, GestureScripts) {
    // The expectations set out these state codes. 1 is held by a press. 2 is an armed toggle. On
    // button 7, 3 is circle chosen, 6 is free polygon chosen and 8 is free polygon armed. On
    // button 11, 3 is curved chosen and 5 is curved armed. 9 is a strip open and 10 is a button
    // hidden under one. A hold opens a strip only after more than 60 ticks: 60 then 1 more opens
    // it, exactly 60 does not.
    const Gesture gestures[] = {
        {"attacker click inserts",
         {},
         false,
         {{'P', cx(0), cy(0)}, {'U', cx(0), cy(0)}},
         {{0, 0}},
         false,
         0,
         1},
        {"press on plain button while a tool is armed disarms it",
         {6, 2},
         true,
         {{'P', cx(0), cy(0)}},
         {{0, 1}, {6, 0}},
         false,
         0,
         0},
        {"attacker press released over the ball inserts a ball",
         {},
         false,
         {{'P', cx(0), cy(0)}, {'U', cx(1), cy(1)}},
         {{0, 1}, {1, 0}},
         false,
         0,
         1},
        {"selection arrow inserts nothing",
         {2, 2},
         true,
         {{'P', cx(3), cy(3)}, {'U', cx(3), cy(3)}},
         {{3, 0}, {2, 0}},
         false,
         0,
         0},
        {"toggle arms",
         {},
         false,
         {{'P', cx(6), cy(6)}, {'U', cx(6), cy(6)}},
         {{6, 2, 0}},
         true,
         0,
         0},
        {"toggle disarms",
         {6, 2},
         true,
         {{'P', cx(6), cy(6)}, {'U', cx(6), cy(6)}},
         {{6, 0, 2}},
         false,
         0,
         0},
        {"arming one toggle disarms another",
         {2, 2},
         true,
         {{'P', cx(14), cy(14)}, {'U', cx(14), cy(14)}},
         {{14, 2, 0}, {2, 0}},
         true,
         0,
         0},
        {"release outside every button beeps and disarms",
         {10, 2},
         true,
         {{'P', cx(6), cy(6)}, {'U', 5, 5}},
         {{6, 0}, {10, 0}},
         false,
         1,
         0},
        {"release on an edge line beeps",
         {},
         false,
         {{'P', cx(0), cy(0)}, {'U', 52, 40}},
         {{0, 0}},
         false,
         1,
         0},
        {"square click inserts a square",
         {},
         false,
         {{'P', cx(7), cy(7)}, {'U', cx(7), cy(7)}},
         {{7, 0, 0}},
         false,
         0,
         1},
        {"circle click inserts a circle",
         {7, 3},
         false,
         {{'P', cx(7), cy(7)}, {'U', cx(7), cy(7)}},
         {{7, 3, 3}},
         false,
         0,
         1},
        {"free polygon arms",
         {7, 6},
         false,
         {{'P', cx(7), cy(7)}, {'U', cx(7), cy(7)}},
         {{7, 8, 6}},
         true,
         0,
         0},
        {"free polygon disarms",
         {7, 8},
         true,
         {{'P', cx(7), cy(7)}, {'U', cx(7), cy(7)}},
         {{7, 6, 8}},
         false,
         0,
         0},
        {"shape press saves the armed line",
         {11, 2},
         true,
         {{'P', cx(7), cy(7)}},
         {{7, 1, 0}, {11, 0, 2}},
         false,
         0,
         0},
        {"line arms straight",
         {},
         false,
         {{'P', cx(11), cy(11)}, {'U', cx(11), cy(11)}},
         {{11, 2, 0}},
         true,
         0,
         0},
        {"line press keeps other tools and selection",
         {6, 2},
         true,
         {{'P', cx(11), cy(11)}},
         {{11, 1, 0}, {6, 2}},
         true,
         0,
         0},
        {"line disarms straight (tool off)",
         {11, 2},
         true,
         {{'P', cx(11), cy(11)}, {'U', cx(11), cy(11)}},
         {{11, 0, 2}},
         false,
         0,
         0},
        {"line arms curved",
         {11, 3},
         false,
         {{'P', cx(11), cy(11)}, {'U', cx(11), cy(11)}},
         {{11, 5, 3}},
         true,
         0,
         0},
        {"line disarms curved (tool off)",
         {11, 5},
         true,
         {{'P', cx(11), cy(11)}, {'U', cx(11), cy(11)}},
         {{11, 3, 5}},
         false,
         0,
         0},
        {"hold opens the shape strip, release leaves it open",
         {},
         false,
         {{'P', cx(7), cy(7)},
          {'D', cx(7), cy(7), 60},
          {'D', cx(7), cy(7), 1},
          {'U', cx(7), cy(7)}},
         {{7, 9, 0, -1, 96}, {11, 10}, {15, 10}},
         false,
         0,
         0},
        {"a hold of exactly 60 ticks opens nothing",
         {},
         false,
         {{'P', cx(7), cy(7)}, {'D', cx(7), cy(7), 60}},
         {{7, 1}},
         false,
         0,
         0},
        {"hold opens the line strip",
         {},
         false,
         {{'P', cx(11), cy(11)}, {'D', cx(11), cy(11), 61}, {'U', cx(11), cy(11)}},
         {{11, 9, 0, -1, 64}, {15, 10}},
         false,
         0,
         0},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        // Empties the canvas so each gesture's object count starts from zero.
        canvas().emptyLists();
        // Every button is reset so no state, height or saved state carries over from the previous
        // gesture.
        for (int i = 0; i < 16; ++i) {
            button(i).state = 0;
            button(i).height = 32;
            button(i).originalstate = 0;
            button(i).chosenstate = 0;
        }
        // Reads statesBefore as index/state pairs. The k + 1 bound ignores a trailing unpaired
        // value.
        for (size_t k = 0; k + 1 < g.statesBefore.size(); k += 2)
            button(g.statesBefore[k]).state = g.statesBefore[k + 1];
        w->tryingtodraw = g.tryingBefore;
        user->beeps = 0;
        for (const Step& s : g.steps) {
            // Time moves forward before the step, so a drag after 61 ticks counts as a hold of 61
            // since the press.
            input->now += s.ticksBefore;
            if (s.op == 'P')
                palette()->pressAt(s.x, s.y);
            else if (s.op == 'D')
                palette()->dragAt(s.x, s.y);
            else
                palette()->releaseAt(s.x, s.y);
        }
        for (const Expect& e : g.expects) {
            SCOPED_TRACE(e.index);
            EXPECT_EQ(button(e.index).state, e.state);
            if (e.originalstate != -99) {
                EXPECT_EQ(button(e.index).originalstate, e.originalstate);
            }
            if (e.chosenstate != -99) {
                EXPECT_EQ(button(e.index).chosenstate, e.chosenstate);
            }
            // Height is always checked, so any strip a gesture leaves open must appear in its
            // expectations.
            EXPECT_EQ(button(e.index).height, e.height);
        }
        EXPECT_EQ(w->tryingtodraw, g.trying);
        EXPECT_EQ(user->beeps, g.beeps);
        EXPECT_EQ(canvas().objectCount(), g.objects);
        // (0,0) lies outside the grid, which starts at (10,28). Some gestures end with the press
        // still held, and this releases it so the next gesture starts unclaimed.
        palette()->releaseAt(0, 0); // end any press left claimed
    }
}

// An open shape strip spans 96 pixels from top 64 and is picked by thirds of 32. dy 0..31 picks
// square (0), 32..63 circle (3), and 64..95 free polygon (6). Each pick also re-arms a line tool
// that the shape press had disarmed.
TEST_F(PaletteTest, ShapeStripPicksByThirdsAndRestoresTheLineButton) {
    struct Pick {
        int dy;
        int chosen;
    } picks[] = {{1, 0}, {31, 0}, {32, 3}, {63, 3}, {64, 6}, {95, 6}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.dy);
        // Sets up the straight line as armed and drawing as on, which the shape press should save
        // and turn off.
        button(11).state = 2; // the straight line armed before the strip
        w->tryingtodraw = true;
        button(7).state = 0;
        button(7).height = 32;
        palette()->pressAt(cx(7), cy(7));
        // Pressing the shape button turns drawing off at once, before any release.
        EXPECT_FALSE(w->tryingtodraw);
        // 61 ticks is one past the 60-tick threshold, so the drag opens the strip.
        input->now += 61;
        palette()->dragAt(cx(7), cy(7));
        palette()->releaseAt(cx(7), cy(7));
        // ASSERT because every press below depends on the strip being open.
        ASSERT_EQ(button(7).state, 9);
        // The press lands in the strip at offset dy from its top at 64. For example, dy 32 gives y
        // 96, the first circle pixel.
        palette()->pressAt(cx(7), 64 + p.dy);
        EXPECT_EQ(button(7).chosenstate, p.chosen);
        palette()->releaseAt(cx(7), 64 + p.dy);
        // The release commits the pick and closes the strip back to 32 pixels.
        EXPECT_EQ(button(7).state, p.chosen);
        EXPECT_EQ(button(7).height, 32);
        EXPECT_EQ(button(11).state, 2); // armed again, and the window knows it
        EXPECT_TRUE(w->tryingtodraw);
        // Button 15, hidden under the open strip, comes back to idle.
        EXPECT_EQ(button(15).state, 0);
        // Leaves the line tool off so it does not affect the circle click below.
        button(11).state = 0;
    }
    // After picking the circle, a click inserts a circle.
    button(7).state = 3;
    // With state 3 (circle chosen), a click on the shape button inserts a circle rather than a
    // square.
    click(7);
    EXPECT_EQ(last().kindCode(), ObjectKind::circle);
}

// An open line strip spans 64 pixels from top 100 and is picked by halves: dy 0..31 gives straight
// (0) and 32..63 gives curved (3). Button 15 comes back from hidden as soon as the press lands in
// the strip, before the release.
TEST_F(PaletteTest, LineStripPicksByHalvesAndShowsButton15AtThePress) {
    // Each pair holds the offset into the strip and the state expected after release.
    for (auto [dy, chosen] : {std::pair{1, 0}, {31, 0}, {32, 3}, {63, 3}}) {
        SCOPED_TRACE(dy);
        button(11).state = 0;
        button(11).height = 32;
        palette()->pressAt(cx(11), cy(11));
        input->now += 61;
        palette()->dragAt(cx(11), cy(11));
        palette()->releaseAt(cx(11), cy(11));
        ASSERT_EQ(button(11).state, 9);
        // Button 15 is directly below button 11 in the same column (top 136). The open strip spans
        // 100..164 and covers it.
        EXPECT_EQ(button(15).state, 10);
        palette()->pressAt(cx(11), 100 + dy);
        // Already idle here at the press, before any release.
        EXPECT_EQ(button(15).state, 0);
        palette()->releaseAt(cx(11), 100 + dy);
        EXPECT_EQ(button(11).state, chosen);
        EXPECT_EQ(button(11).height, 32);
    }
}

// The shape strip ends at 64 + 96 = 160. Below it, the rest of button 15 (136..168) still answers
// presses.
TEST_F(PaletteTest, Button15AnswersBelowAnOpenStrip) {
    button(7).state = 9;
    button(7).height = 96;
    button(11).state = 10;
    button(15).state = 10;
    // y = 159 is the strip's last pixel, so it hits button 7 even though it lies inside button
    // 15's square.
    EXPECT_EQ(paletteButtonAt(*palette(), cx(15), 159), 7);
    // y = 162 lies below the strip and inside button 15, so the press is claimed.
    ASSERT_TRUE(palette()->pressAt(cx(15), 162));
    EXPECT_EQ(button(15).state, 1);
    EXPECT_EQ(button(15).originalstate, 2); // hidden counts as armed
    palette()->releaseAt(cx(15), 162);
    EXPECT_EQ(button(15).state, 0);
    EXPECT_EQ(button(7).state, 9); // the strip stays open
}

// The armed tool kind comes only from button states. Each row sets one state, reads the kind
// through the canvas host, then resets that state. Only the armed codes give a kind;
// chosen-but-unarmed states and a held press give -1.
TEST_F(PaletteTest, ArmedToolKindFromTheButtonStates) {
    struct Row {
        int index, state;
        std::int32_t kind;
    } rows[] = {
        {2, 2, ObjectKind::curvedArrow},
        {6, 2, ObjectKind::dotArrow},
        {10, 2, ObjectKind::dribble},
        {11, 2, ObjectKind::line},
        {11, 5, ObjectKind::curvedLine},
        {14, 2, ObjectKind::shot},
        {15, 2, ObjectKind::pressureLine},
        {7, 8, ObjectKind::polygon},
        {7, 6, -1},
        {11, 3, -1},
        {2, 1, -1},
    };
    // With every button at 0, no tool is armed.
    EXPECT_EQ(canvas().host().armedToolKind(), -1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        button(r.index).state = r.state;
        EXPECT_EQ(canvas().host().armedToolKind(), r.kind); // as the canvas sees it
        button(r.index).state = 0;
    }
    // The palette arms through a click as well.
    click(6);
    // click(6) arms the dotted arrow toggle (state 2), and the window reports the same kind as the
    // canvas host.
    EXPECT_EQ(w->armedToolKind(), ObjectKind::dotArrow);
}

// Checks which canvas and window state Clearbuttonsnfields resets, and which it leaves alone.
TEST_F(PaletteTest, ClearingDeselectsObjectsAndGroupsAndDropsToolState) {
    // objectList is indexed from 1 here, so these two objects are objectList[1] and [2].
    canvas().addObject(ObjectKind::rect, 10, 10, 20, 20);
    canvas().addObject(ObjectKind::rect, 40, 10, 20, 20);
    for (std::int32_t i = 1; i <= 2; ++i)
        canvas().objectList[i]->selected = true;
    // The locked object is also selected. The zero selected count below shows that being locked
    // does not keep it selected.
    canvas().objectList[2]->locked = true;
    canvas().objectList[1]->targeted = true;
    auto g = std::make_shared<Groupclass>();
    g->selected = true;
    canvas().grouplist.append(g);
    // Non-zero pointer positions, so the resets to 0 below can be seen.
    canvas().firstdownx = 5;
    canvas().secdowny = 7;
    // A pending polygon that the clear must drop.
    canvas().pendingPolygon = std::make_shared<polygonClass>();
    w->EditField3()->setText("12");
    w->tryingtodraw = true;

    w->Clearbuttonsnfields();

    EXPECT_EQ(selectedCount(), 0);
    EXPECT_FALSE(g->selected);
    EXPECT_TRUE(canvas().objectList[1]->targeted); // only selection is cleared
    EXPECT_EQ(canvas().firstdownx, 0);
    EXPECT_EQ(canvas().secdowny, 0);
    EXPECT_FALSE(canvas().pendingPolygon);
    EXPECT_TRUE(w->EditField3()->text().isEmpty());
    EXPECT_FALSE(w->tryingtodraw);
}

// Placement of the six figures: kind, theme, keys and taken corners give place and size.
TEST_F(PaletteTest, FiguresGoToTheFirstFreePlaceOfTheirLine) {
    using Add = void (Window1::*)();
    // One figure insertion: the window method to call, player theme, modifier keys, spots already
    // taken, and the expected geometry, ghost flag and picref.
    struct Case {
        const char* name;
        Add add;
        int theme;
        bool option, shift, control;
        std::vector<std::pair<int, int>> taken;
        int x, y, width, height;
        bool ghost;
        int picref;
    } cases[] = {
        {"attacker",
         &Window1::addattackerfrompalette,
         0,
         false,
         false,
         false,
         {},
         200,
         300,
         10,
         24,
         false,
         0},
        {"second attacker",
         &Window1::addattackerfrompalette,
         0,
         false,
         false,
         false,
         {{200, 300}},
         215,
         300,
         10,
         24,
         false,
         0},
        {"gap filled",
         &Window1::addattackerfrompalette,
         0,
         false,
         false,
         false,
         {{230, 300}, {200, 300}},
         215,
         300,
         10,
         24,
         false,
         0},
        {"one pixel off holds nothing",
         &Window1::addattackerfrompalette,
         0,
         false,
         false,
         false,
         {{201, 300}},
         200,
         300,
         10,
         24,
         false,
         0},
        {"checker attacker",
         &Window1::addattackerfrompalette,
         2,
         false,
         false,
         false,
         {{200, 300}},
         229,
         300,
         24,
         24,
         false,
         0},
        {"picture theme after checkers",
         &Window1::addattackerfrompalette,
         0,
         false,
         false,
         false,
         {{200, 300}, {229, 300}},
         215,
         300,
         10,
         24,
         false,
         0},
        {"ghost attacker",
         &Window1::addattackerfrompalette,
         0,
         false,
         true,
         false,
         {},
         200,
         300,
         10,
         24,
         true,
         0},
        {"defender",
         &Window1::adddefenderfrompalette,
         0,
         false,
         false,
         false,
         {},
         200,
         200,
         10,
         24,
         false,
         0},
        {"checker defender",
         &Window1::adddefenderfrompalette,
         2,
         false,
         false,
         false,
         {},
         200,
         200,
         24,
         24,
         false,
         0},
        {"neutral",
         &Window1::addneutralfrompalette,
         0,
         false,
         false,
         false,
         {},
         300,
         400,
         10,
         24,
         false,
         0},
        {"ball",
         &Window1::addballfrompalette,
         0,
         false,
         false,
         false,
         {},
         200,
         250,
         10,
         10,
         false,
         0},
        {"ball with Option",
         &Window1::addballfrompalette,
         0,
         true,
         false,
         false,
         {{200, 250}},
         234,
         250,
         29,
         16,
         false,
         0},
        {"bunch with Control",
         &Window1::addballfrompalette,
         0,
         false,
         false,
         true,
         {{200, 250}},
         215,
         250,
         29,
         16,
         false,
         1},
        {"plain ball after a wide one",
         &Window1::addballfrompalette,
         0,
         false,
         false,
         false,
         {{200, 250}},
         215,
         250,
         10,
         10,
         false,
         0},
        {"cone",
         &Window1::addconefrompalette,
         0,
         false,
         false,
         false,
         {{25, 150}},
         25,
         165,
         10,
         10,
         false,
         0},
        {"flag",
         &Window1::addflagfrompalette,
         0,
         false,
         false,
         false,
         {{400, 150}},
         400,
         170,
         10,
         16,
         false,
         0},
        {"theme does not change cones",
         &Window1::addconefrompalette,
         2,
         false,
         false,
         false,
         {},
         25,
         150,
         10,
         10,
         false,
         0},
    };
    // Called through a reference: gcc 12's vptr check misreads (w->*add)() on a member w.
    Window1& window = *w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        // The theme is set per case. Theme 2 widens attackers and defenders to 24, while cones
        // keep 10.
        PreferencesModule().prefPlayerTheme = c.theme;
        // Each taken spot gets a 50x20 text object whose top-left is that spot. The "one pixel
        // off" case shows that a spot counts as taken only when a top-left matches it exactly.
        for (auto [x, y] : c.taken) {
            canvas().addObject(ObjectKind::text, x, y, 50, 20);
            // objectCount() is also the index of the newest object, because the list is 1-based.
            canvas().objectList[canvas().objectCount()]->selected = true;
            canvas().objectList[canvas().objectCount()]->locked = true;
        }
        // Modifier keys are held only for the add call, then released so they do not carry into
        // the next case.
        input->optionDown = c.option;
        input->shiftDown = c.shift;
        input->controlDown = c.control;
        (window.*c.add)();
        input->optionDown = input->shiftDown = input->controlDown = false;
        const shapeClass& o = last();
        EXPECT_EQ(o.left, c.x);
        EXPECT_EQ(o.top, c.y);
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.ghost, c.ghost);
        EXPECT_EQ(o.picref, c.picref);
        // The taken objects were selected and locked. After the add, only the new figure is
        // selected.
        EXPECT_EQ(selectedCount(), 1);
        EXPECT_TRUE(o.selected);
        const bool attacker = o.kindCode() == ObjectKind::attacker;
        // Only attackers get a white border and a rotation centre at their middle. Example: left
        // 200, width 10 gives rotatex 205, and top 300, height 24 gives rotatey 312. The other
        // figures have 0 for all three.
        EXPECT_EQ(o.borderclr, attacker ? Color(0xFFFFFFu) : Color(0u));
        EXPECT_EQ(o.rotatex, attacker ? o.left + o.width / 2 : 0);
        EXPECT_EQ(o.rotatey, attacker ? o.top + o.height / 2 : 0);
    }
    // Back to theme 0 for the row-length check.
    PreferencesModule().prefPlayerTheme = 0;
    canvas().emptyLists();
    // Plain attackers step 15 apart from 200, so the 29th lands at 200 + 28*15 = 620.
    for (int k = 0; k < 29; ++k)
        w->addattackerfrompalette();
    EXPECT_EQ(last().left, 620); // rows have no end
}

// Each case lists the keepers already present. The expected spot is given for a plain add and for
// a shifted add, where 0 means the add is refused.
TEST_F(PaletteTest, KeepersTakeTheSpotsByTheKeepersPresent) {
    struct Case {
        std::vector<int> present; // picref of keepers already placed
        int plain, shifted;       // spot, 0 none
    } cases[] = {
        {{}, 1, 2},        {{1}, 3, 2},       {{1, 3}, 0, 2},       {{1, 2}, 3, 4},
        {{1, 2, 3}, 0, 4}, {{1, 2, 4}, 3, 0}, {{1, 2, 3, 4}, 0, 0}, {{1, 1}, 0, 0},
        {{3, 3}, 1, 2},    {{3}, 1, 2},       {{1, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        for (bool shift : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.present.size() << " shift " << shift);
            canvas().emptyLists();
            // Pitch type 0, whose four spots are the sx/sy values below.
            canvas().fieldtype = 0;
            for (int v : c.present) {
                canvas().addObject(ObjectKind::goalie, 0, 0, 23, 30);
                last().picref = v;
                last().selected = true;
            }
            // 9 is not a spot, so an unchanged goaliepic shows that a refused add leaves it alone.
            w->goaliepic = 9;
            user->beeps = 0;
            input->shiftDown = shift;
            const std::int32_t before = canvas().objectCount();
            w->addkeeperfrompalette();
            input->shiftDown = false;
            const int spot = shift ? c.shifted : c.plain;
            // Keepers already present were selected. Even a refused add leaves nothing selected,
            // and a placed keeper is the only one selected.
            EXPECT_EQ(selectedCount(), spot ? 1 : 0);
            // A refusal adds nothing, keeps goaliepic and beeps once.
            if (!spot) {
                EXPECT_EQ(canvas().objectCount(), before);
                EXPECT_EQ(w->goaliepic, 9);
                EXPECT_EQ(user->beeps, 1);
                continue;
            }
            // Indexed by spot, with 0 unused. Spots 2 and 4 sit 10 pixels right and down from
            // spots 1 and 3: for example, 299,113 gives 309,123.
            const int sx[] = {0, 299, 309, 299, 309}, sy[] = {0, 113, 123, 650, 660};
            EXPECT_EQ(last().kindCode(), ObjectKind::goalie);
            EXPECT_EQ(last().picref, spot);
            EXPECT_EQ(w->goaliepic, spot);
            EXPECT_EQ(last().left, sx[spot]);
            EXPECT_EQ(last().top, sy[spot]);
            EXPECT_EQ(last().width, 23);
            EXPECT_EQ(last().height, 30);
            // A shifted add places a ghost keeper.
            EXPECT_EQ(last().ghost, shift);
            EXPECT_EQ(user->beeps, 0);
        }
    }
}

// Per pitch type, a plain add on an empty canvas takes spot 1. A shifted add then takes spot 2, 10
// pixels right and down. A further plain add takes spot 3.
TEST_F(PaletteTest, KeeperSpotsOfEveryPitch) {
    // Each row holds spot 1's x and y, then spot 3's x and y.
    const int spots[9][4] = {{299, 113, 299, 650}, {299, 113, 299, 386}, {299, 139, 299, 386},
                             {100, 370, 500, 370}, {440, 139, 440, 386}, {110, 139, 110, 600},
                             {440, 600, 440, 139}, {110, 600, 110, 139}, {299, 139, 299, 624}};
    for (int type = 0; type < 9; ++type) {
        SCOPED_TRACE(type);
        canvas().emptyLists();
        canvas().fieldtype = type;
        w->addkeeperfrompalette(); // spot 1
        EXPECT_EQ(last().left, spots[type][0]);
        EXPECT_EQ(last().top, spots[type][1]);
        input->shiftDown = true;
        w->addkeeperfrompalette(); // spot 2
        input->shiftDown = false;
        EXPECT_EQ(last().left, spots[type][0] + 10);
        EXPECT_EQ(last().top, spots[type][1] + 10);
        // With spots 1 and 2 present, a plain add takes spot 3, matching the {1, 2} keeper case
        // above.
        w->addkeeperfrompalette(); // spot 3
        EXPECT_EQ(last().left, spots[type][2]);
        EXPECT_EQ(last().top, spots[type][3]);
    }
}

// A new text box copies the text panel: size from the popup, bold/italic/underline from which
// picture each style button shows, and fill from Colorcanvas3. It is always placed at (150,250)
// and is 100 wide.
TEST_F(PaletteTest, TextBoxTakesTheTextPanelsStyle) {
    PreferencesModule().prefFont = QString(); // the default family
    // In these cases, choosing "Custom..." gives a font size of 0.
    w->PopupMenu1()->addItems({"12", "Custom..."});
    struct Case {
        const char* popup;
        bool bold, italic, underline;
        int fontsize;
    } cases[] = {
        {"12", false, false, false, 12},
        {"12", true, false, true, 12},
        {"Custom...", false, true, false, 0},
    };
    // A small picture whose graphics measure the text height expected for each case's font
    // settings.
    const PicturePtr probePicture = Picture::create(4, 4);
    Graphics& probe = probePicture->graphics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        w->PopupMenu1()->setCurrentText(QString::fromLatin1(c.popup));
        // A style counts as on when its button shows the toggled picture.
        w->BoldButtonCanvas()->setBackdrop(c.bold ? x_BoldButtonToggled() : x_BoldButton());
        w->ItalicButtonCanvas()->setBackdrop(c.italic ? x_ItalicButtonToggled() : x_ItalicButton());
        w->UnderlineButtonCanvas()->setBackdrop(c.underline ? x_UnderlineButtonToggled()
                                                            : x_UnderlineButton());
        w->Colorcanvas3()->wellcolor = Color(0x123456u);
        // A selected object is added first, and the selection count of 1 afterwards shows the new
        // box is the only one selected.
        canvas().addObject(ObjectKind::rect, 0, 0, 10, 10);
        last().selected = true;
        w->addtextfrompalette();
        const shapeClass& o = last();
        EXPECT_EQ(o.kindCode(), ObjectKind::text);
        EXPECT_EQ(o.text, QStringLiteral("Text"));
        EXPECT_EQ(o.left, 150);
        EXPECT_EQ(o.top, 250);
        EXPECT_EQ(o.width, 100);
        EXPECT_EQ(o.wrapwidth, 100);
        probe.setTextFont(QString());
        probe.setTextSize(c.fontsize);
        probe.setBold(c.bold); // measured as drawn
        probe.setItalic(c.italic);
        probe.setUnderline(c.underline);
        // Height equals the probe's text height for the same size and styles.
        EXPECT_EQ(o.height, probe.textHeight());
        EXPECT_EQ(o.fontsize, c.fontsize);
        EXPECT_EQ(o.font, QStringLiteral("system"));
        EXPECT_EQ(o.textfont, QStringLiteral("system"));
        EXPECT_EQ(o.bold, c.bold);
        EXPECT_EQ(o.italic, c.italic);
        EXPECT_EQ(o.underline, c.underline);
        EXPECT_EQ(o.fillclr, Color(0x123456u));
        EXPECT_EQ(selectedCount(), 1);
    }
    // A second box lands on the first.
    const std::int32_t n = canvas().objectCount();
    w->addtextfrompalette();
    EXPECT_EQ(canvas().objectCount(), n + 1);
    // No free-spot search for text: a second box also takes left 150.
    EXPECT_EQ(last().left, 150);
}

// Square and circle both come out 100x100 at (150,150), with border colour from Colorcanvas2, fill
// from colorcanvas1, and opacities from Slider2 and Slider3. Only the square also copies those
// colours into the window and sets canvas().controli.
TEST_F(PaletteTest, SquareAndCircleFromTheWellsAndSliders) {
    w->Colorcanvas2()->wellcolor = Color(0x112233u);
    w->colorcanvas1()->wellcolor = Color(0x445566u);
    w->Slider2()->value = 0;
    w->Slider3()->value = 35;
    w->fillcolor = Color(0xABCDEFu);
    w->bordercolor = Color(0xFEDCBAu);
    for (bool square : {false, true}) {
        SCOPED_TRACE(square);
        canvas().addObject(ObjectKind::attacker, 0, 0, 10, 24);
        last().selected = true;
        last().locked = true;
        // Shift is held during the add, yet the expected values are the same for both shapes.
        input->shiftDown = true; // keys change nothing
        if (square)
            w->addsquarefrompalette();
        else
            w->addcirclefrompalette();
        input->shiftDown = false;
        const shapeClass& o = last();
        EXPECT_EQ(o.kindCode(), square ? ObjectKind::rect : ObjectKind::circle);
        EXPECT_EQ(QRect(o.left, o.top, o.width, o.height), QRect(150, 150, 100, 100));
        EXPECT_EQ(QRect(QPoint(o.x1, o.y1), QPoint(o.x2, o.y2)),
                  QRect(QPoint(150, 150), QPoint(250, 250)));
        EXPECT_EQ(o.borderclr, Color(0x112233u));
        EXPECT_EQ(o.fillclr, Color(0x445566u));
        EXPECT_EQ(o.borderop, 0.0);
        EXPECT_EQ(o.fillop, 35.0);
        EXPECT_EQ(o.borderwdth, 1.0);
        // rotatex 200 is the horizontal centre, 150 + 50. rotatey 250 equals top plus height, 150
        // + 100.
        EXPECT_EQ(o.rotatex, 200);
        EXPECT_EQ(o.rotatey, 250);
        EXPECT_TRUE(o.polyobject);
        EXPECT_FALSE(o.ghost);
        EXPECT_EQ(selectedCount(), 1);
        EXPECT_EQ(w->Slider2()->value, 0);
        EXPECT_EQ(w->Slider3()->value, 35);
        // The circle leaves the window colours unchanged. The square copies the fill and border
        // from the two wells.
        EXPECT_EQ(w->fillcolor, square ? Color(0x445566u) : Color(0xABCDEFu));
        EXPECT_EQ(w->bordercolor, square ? Color(0x112233u) : Color(0xFEDCBAu));
        // After the square, controli holds the index of the new object, which is the last one in
        // the 1-based list. After the circle it stays 0.
        EXPECT_EQ(canvas().controli, square ? canvas().objectCount() : 0);
    }
}

} // namespace palette_test

using namespace palette_test;
