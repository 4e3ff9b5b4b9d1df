/*
 * Describes the tool palette's buttons in one table and builds them into a ControlCanvas as a grid
 * of 32-pixel buttons, four per row. Each table row gives a button's name, kind, type, up to ten
 * pictures and tooltip; the kind and tooltip lookups read the same table by index. After the
 * build, the hit test and the armed-tool query read the buttons back by index, and both give -1
 * unless the palette's last index is kPaletteButtons - 1.
 */
#include "mainwindow/PaletteButtons.h"

#include "assets/Pictures.h"
#include "platform/Numbers.h"
#include "shapes/ObjectKind.h"

namespace dy {

namespace {

using PictureFn = PicturePtr (*)();

// Entries missing from a pictures initializer are null, and pictureOf turns each null into no
// picture.
struct ButtonRow {
    const char* name;
    PaletteKind kind;
    int type;
    // up, down, toggle, up2, down2, toggle2, up3, down3, toggle3, choice
    PictureFn pictures[10];
    const char* tooltip;
};

using enum PaletteKind;

// In index order: row r, column c is index 4r + c.
const ButtonRow kButtons[kPaletteButtons] = {
    {"AttackerbuttonCanvas",
     Plain,
     0,
     {x_AttackerButton, x_AttackerButtonDown},
     "Add an attacker to the drawing.  Shift-click to add a ghost."},
    {"BallButtonCanvas",
     Plain,
     0,
     {x_BallButton, x_BallButtonDown},
     "Add a ball to the drawing.  Shift-click to add a ghost. Control-click to add a bunch of "
     "balls."},
    {"PlainArrowButtonCanvas",
     Toggle,
     1,
     {x_CurvedArrowButton, x_CurvedArrowButtonDown, x_CurvedArrowToggled},
     "Draws a curved arrow when you define 2 points on the drawing.  Click and drag control "
     "handles to manipulate the curve."},
    {"ArrowButtonCanvas",
     Plain,
     0,
     {x_SelectionArrow, x_SelectionArrowDown},
     "Reset all buttons on the palette."},
    {"DefenderButtonCanvas",
     Plain,
     0,
     {x_DefenderButton, x_DefenderButtonDown},
     "Add a defender to the drawing.  Shift-click to add a ghost."},
    {"ConeButtonCanvas", Plain, 0, {x_ConeButton, x_ConeButtonDown}, "Add a cone to the drawing."},
    {"DottedArrowCanvas",
     Toggle,
     1,
     {x_DottedArrowButton, x_DottedArrowButtonDown, x_DottedArrowToggled},
     "Add a dotted arrow to the drawing."},
    {"PolygonButtonCanvas",
     Shape,
     0,
     {x_SquareButton, x_SquareButtonDown, nullptr, x_CircleButton, x_CircleButtonDown, nullptr,
      x_PolygonButton, x_PolygonButtonDown, x_PolygonToggled, x_PolygonChoiceButton},
     "Click and hold to reveal the Circle button and the Free Polygon button."},
    {"KeeperButtonCanvas",
     Plain,
     0,
     {x_KeeperButton, x_KeeperButtonDown},
     "Add a goalkeeper to the drawing.  Shift-click to add a ghost."},
    {"FlagButtonCanvas", Plain, 0, {x_FlagButton, x_FlagButtonDown}, "Add a flag to the drawing."},
    {"DribbleArrowCanvas",
     Toggle,
     1,
     {x_DribbleButton, x_DribbleButtonDown, x_DribbleToggled},
     "Add a dribble curveshape to the drawing.  Define 2 points then click and move the "
     "control handles to manipulate the curve."},
    {"LineButtonCanvas",
     Line,
     1,
     {x_LineButton, x_LineButtonDown, x_LineToggled, x_CurvedLineButton, x_CurvedLineButtonDown,
      x_CurvedLineToggled, nullptr, nullptr, nullptr, x_LinechoiceButton},
     "Add a staright line to the drawing.  Click and hold to reveal the curved line button."},
    {"NeutralButtonCanvas",
     Plain,
     0,
     {x_NeutralButton, x_NeutralButtonDown},
     "Add a neutral player to the drawing.  Shift-click to add a ghost.  Select the player and "
     "change the fillcolor to change the jersey color."},
    {"TextButtonCanvas",
     Plain,
     0,
     {x_TextButton, x_TextButtonDown},
     "Add a text box to the drawing."},
    {"ShotButtonCanvas",
     Toggle,
     1,
     {x_ShotButton, x_ShotButtonDown, x_ShotToggled},
     "Add a shot curveshape to the drawing.  Define 2 points then click and move the control "
     "handles to manipulate the curve."},
    {"DirectedPressureCanvas",
     Toggle,
     1,
     {x_PressureButton, x_PressureButtonDown, x_PressureToggled},
     "Add a directed-pressure curveshape to the drawing."},
};

// The eight states that mean an armed tool, and the kind each tool makes.
struct ArmedRow {
    int index;
    int state;
    std::int32_t kind;
};
// Checked in order, and the first button in its listed state decides. Button 11 appears twice,
// state 2 giving a line and state 5 a curved line; button 7 counts as armed only in state 8.
const ArmedRow kArmedTools[] = {
    {2, 2, ObjectKind::curvedArrow},   {6, 2, ObjectKind::dotArrow},
    {10, 2, ObjectKind::dribble},      {11, 2, ObjectKind::line},
    {11, 5, ObjectKind::curvedLine},   {14, 2, ObjectKind::shot},
    {15, 2, ObjectKind::pressureLine}, {7, 8, ObjectKind::polygon},
};

PicturePtr pictureOf(PictureFn f) {
    return f ? f() : nullptr;
}

} // namespace

// Reads the table directly, so index must lie in 0 to kPaletteButtons - 1.
PaletteKind paletteKind(int index) {
    return kButtons[index].kind;
}

// Tooltips are stored as UTF-8 text and converted on each call.
QString paletteTooltip(int index) {
    return QString::fromUtf8(kButtons[index].tooltip);
}

void buildPaletteButtons(ControlCanvas& palette) {
    // Five equal gaps share the width left after four 32-pixel buttons (128 pixels), rounded by
    // toInt32; vertically the space also loses two text sizes for the top margin. Example: a
    // palette 168 pixels wide gives gx 8, so the columns start at 8, 48, 88 and 128.
    const int gx = toInt32((palette.width() - 128) / 5.0);
    const int gy = toInt32((palette.height() - 2 * palette.textsize - 128) / 5.0);
    // Buttons are appended in table order after anything customcontrols already holds.
    for (int i = 0; i < kPaletteButtons; ++i) {
        const ButtonRow& row = kButtons[i];
        const int r = i / 4, c = i % 4;
        auto b = std::make_shared<CustomControlClass>();
        b->name = QString::fromLatin1(row.name);
        b->left = gx + c * (gx + 32);
        b->top = 2 * palette.textsize + gy + r * (gy + 32);
        b->width = 32;
        b->height = 32;
        // The ten picture slots follow the table's order: up, down and toggle for the three tools,
        // then the choice picture.
        b->upimage = pictureOf(row.pictures[0]);
        b->downimage = pictureOf(row.pictures[1]);
        b->toggleimage = pictureOf(row.pictures[2]);
        b->up2image = pictureOf(row.pictures[3]);
        b->down2image = pictureOf(row.pictures[4]);
        b->toggle2image = pictureOf(row.pictures[5]);
        b->up3image = pictureOf(row.pictures[6]);
        b->down3image = pictureOf(row.pictures[7]);
        b->toggle3image = pictureOf(row.pictures[8]);
        b->choiceimage = pictureOf(row.pictures[9]);
        b->type = row.type;
        b->state = 0;
        b->hascornertick = i == kShapeButton || i == kLineButton;
        palette.customcontrols.push_back(std::move(b));
    }
}

// Bounds are strict, so a point on a button's edge, such as x equal to left, misses it. Returns
// the first button containing the point, or -1.
int paletteButtonAt(const ControlCanvas& palette, int x, int y) {
    if (palette.lastIndex() != kPaletteButtons - 1) return -1;
    for (int i = 0; i < kPaletteButtons; ++i) {
        const CustomControlClass* b = palette.customcontrols[size_t(i)].get();
        if (b && b->left < x && x < b->left + b->width && b->top < y && y < b->top + b->height)
            return i;
    }
    return -1;
}

// Returns the object kind of the first armed tool in kArmedTools order, or -1 when none is armed.
std::int32_t armedToolKind(const ControlCanvas& palette) {
    if (palette.lastIndex() != kPaletteButtons - 1) return -1;
    for (const ArmedRow& row : kArmedTools) {
        const CustomControlClass* b = palette.customcontrols[size_t(row.index)].get();
        if (b && b->state == row.state) return row.kind;
    }
    return -1;
}

} // namespace dy
