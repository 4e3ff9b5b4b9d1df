// The main window's canvas, hidden readouts, non-visual members, Color panel and
// Formatting panel.
#include "mainwindow/LayoutPanels.h"
#include "mainwindow/PanelPictures.h"

namespace dy::layout {

using enum MemberClass;
using panelPictures::x_AlignLower;
using panelPictures::x_AlignUpper;
using panelPictures::x_ForwardBackward;
using panelPictures::x_LockedButton;
using panelPictures::x_rectbg32;
using panelPictures::x_rectsm20;
using panelPictures::x_sliderpic;
using panelPictures::x_UnlockButton;

// The drawing canvas is a single row with no parent. Its numeric and Boolean settings go straight
// into fields of the canvas model through applyClassSetting. erasebackground is accepted only if
// the member casts to ControlSurface, while accepttabs and usefocusring are accepted without
// effect. A textSize of 0 means no font is applied. The last column lists event names that
// applyRow does not read.
const LayoutRow kCanvas[] = {
    {"Canvas1", DrawingCanvas, "", 195, 18, 612, 791, "LTB", "", 0, "", nullptr,
     "acceptfocus=True; accepttabs=True; usefocusring=False; erasebackground=False; "
     "fieldtype=0; fieldscheme=2; firstx=0; firsty=0; obji=0; draggingtoselectx=0; "
     "draggingtoselecty=0; lastdownx=0; lastdowny=0; shiftkey=False; draggingtoselect=False; "
     "inedit=False; actuallydragged=False; completedPendingPolygon=False",
     "MouseEnter,MouseExit"},
};

// These readouts sit at negative x, and each is hidden by "visible=False". Every child names as
// parent a group box that comes earlier in this table. Children lie inside their box: GroupBox1
// spans x -162 to -88 and y 173 to 253, while EditField6 covers x -122 to -94 and y 230 to 248.
// EditField9's "alignment=centre" centres it whatever the value says.
const LayoutRow kHiddenReadouts[] = {
    {"EditField11", TextField, "", -180, 116, 100, 18, "LT", "", 9, "", nullptr, "visible=False",
     ""},
    {"EditField10", TextField, "", -180, 93, 100, 18, "LT", "", 9, "", nullptr, "visible=False",
     ""},
    {"GroupBox1", GroupBox, "", -162, 173, 74, 80, "LT", "1st Mousedown", 10, "", nullptr,
     "visible=False", ""},
    {"EditField6", TextField, "GroupBox1", -122, 230, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField5", TextField, "GroupBox1", -122, 206, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField2", TextField, "GroupBox1", -156, 230, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField1", TextField, "GroupBox1", -156, 206, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"StaticText1", Label, "GroupBox1", -156, 186, 28, 12, "LT", "1st", 9, "", nullptr,
     "visible=False; transparent=False", ""},
    {"StaticText3", Label, "GroupBox1", -122, 186, 28, 12, "LT", "2nd", 9, "", nullptr,
     "visible=False; transparent=False", ""},
    {"GroupBox2", GroupBox, "", -162, 260, 74, 80, "LT", "2nd Mousedown", 10, "", nullptr,
     "visible=False", ""},
    {"EditField8", TextField, "GroupBox2", -122, 317, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField7", TextField, "GroupBox2", -122, 293, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField4", TextField, "GroupBox2", -155, 317, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField3", TextField, "GroupBox2", -155, 293, 28, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"StaticText2", Label, "GroupBox2", -155, 274, 28, 11, "LT", "C1", 9, "", nullptr,
     "visible=False; transparent=False", ""},
    {"StaticText4", Label, "GroupBox2", -122, 273, 28, 12, "LT", "C2", 9, "", nullptr,
     "visible=False; transparent=False", ""},
    {"GroupBox4", GroupBox, "", -141, 347, 36, 80, "LT", "Objlist", 10, "", nullptr,
     "visible=False", ""},
    {"EditField12", TextField, "GroupBox4", -137, 372, 26, 18, "LT", "", 10, "", nullptr,
     "visible=False", ""},
    {"EditField9", TextField, "GroupBox4", -137, 405, 26, 18, "LT", "", 10, "", nullptr,
     "visible=False; alignment=centre", ""},
    {"StaticText5", Label, "GroupBox4", -137, 388, 26, 20, "LT", "Count", 9, "", nullptr,
     "visible=False; transparent=False", ""},
    {"StaticText12", Label, "GroupBox4", -136, 358, 26, 12, "LT", "obji", 9, "", nullptr,
     "visible=False; transparent=False", ""},
    {"EditField15", TextField, "", -180, 139, 100, 18, "LT", "", 9, "", nullptr, "visible=False",
     ""},
};

// These members have no widget: a zero rectangle, no parent and no caption. priority and stacksize
// are platform-only keys, so Undo1 takes them without effect. mode and period are handled only for
// members that cast to WindowTimer, so UndoTimer1's row builds only with that cast.
const LayoutRow kNonVisual[] = {
    {"Undo1", Undo, "", 0, 0, 0, 0, "", "", 0, "", nullptr, "priority=5; stacksize=0", ""},
    {"Timer2", Timer, "", 0, 0, 0, 0, "", "", 0, "", nullptr, "mode=2; period=200", "Action"},
    {"UndoTimer1", UndoTimer, "", 0, 0, 0, 0, "", "", 0, "", nullptr, "mode=2; period=200", ""},
};

// Adjacent string literals join into one tooltip, which the ten plain swatches of the Color panel
// share.
#define DY_SWATCH_TIP                                                                              \
    "Drag a color to or from this well. Drag to or from the larger fillcolor or bordercolor "      \
    "wells."
// Settings of a plain swatch: white well, black interior, not a border well, focusable without a
// focus ring. The white inkwell row spells out the same text, and the black inkwell differs only
// in wellcolor=#000000.
#define DY_SMALL_WELL                                                                              \
    "acceptfocus=True; usefocusring=False; wellcolor=#FFFFFF; interiorcolor=#000000; "             \
    "isbordertype=False; dubclick=False; readyfordrop=False"

// Every row after the frame names RoundRectangle3 as parent and lies within its 180 by 167
// rectangle at (8, 408), which spans x 8 to 188 and y 408 to 575. Swatches form two rows at y 526
// and 548, with x stepping by 19 from 34 to 110; the two inkwells sit at x 152. The two 32-pixel
// wells differ in isbordertype and interior colour. Each sits beside a slider at value 100 of 100,
// below its "100%" label: Colorcanvas2 at y 442 with Slider2 at 444, and colorcanvas1 at 486 with
// Slider3 at 490.
const LayoutRow kColorPanel[] = {
    {"RoundRectangle3", RoundRectangle, "", 8, 408, 180, 167, "LT", "", 0, "", nullptr, "", ""},
    {"StaticText17", Label, "RoundRectangle3", 48, 412, 100, 20, "LT", "Color", 12, "", nullptr,
     "transparent=True", ""},
    {"Colorwellclass12", Colorwellclass, "RoundRectangle3", 152, 548, 20, 20, "LT", "", 0,
     "White inkwell. Drag from here to larger wells to turn them white.", x_rectsm20,
     "acceptfocus=True; usefocusring=False; wellcolor=#FFFFFF; interiorcolor=#000000; "
     "isbordertype=False; dubclick=False; readyfordrop=False",
     "MouseExit,Open,KeyDown"},
    {"Colorwellclass11", Colorwellclass, "RoundRectangle3", 152, 526, 20, 20, "LT", "", 0,
     "Black inkwell. Drag from here to larger wells to turn them black.", x_rectsm20,
     "acceptfocus=True; usefocusring=False; wellcolor=#000000; interiorcolor=#000000; "
     "isbordertype=False; dubclick=False; readyfordrop=False",
     "MouseExit,Open,KeyDown"},
    {"Colorwellclass10", Colorwellclass, "RoundRectangle3", 110, 548, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass9", Colorwellclass, "RoundRectangle3", 91, 548, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass8", Colorwellclass, "RoundRectangle3", 72, 548, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass5", Colorwellclass, "RoundRectangle3", 110, 526, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass4", Colorwellclass, "RoundRectangle3", 91, 526, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass3", Colorwellclass, "RoundRectangle3", 72, 526, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass2", Colorwellclass, "RoundRectangle3", 53, 526, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass1", Colorwellclass, "RoundRectangle3", 34, 526, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"colorcanvas1", Colorwellclass, "RoundRectangle3", 20, 486, 32, 32, "LT", "", 0,
     "Double click for Color Picker.  Drag small swatches into the well to set fill color of "
     "rectangles and ovals.",
     x_rectbg32,
     "acceptfocus=False; usefocusring=True; wellcolor=#FFFFFF; interiorcolor=#000000; "
     "isbordertype=False; dubclick=False; readyfordrop=False",
     "MouseExit,doubleclicked,Open"},
    {"StaticText19", Label, "RoundRectangle3", 59, 475, 109, 14, "LT", "Fill opacity 100%", 10, "",
     nullptr, "font=helvetica; transparent=True", ""},
    {"StaticText18", Label, "RoundRectangle3", 59, 430, 109, 14, "LT", "Border opacity 100%", 10,
     "", nullptr, "font=helvetica; transparent=True", ""},
    {"Colorwellclass6", Colorwellclass, "RoundRectangle3", 34, 548, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorwellclass7", Colorwellclass, "RoundRectangle3", 53, 548, 20, 20, "LT", "", 0,
     DY_SWATCH_TIP, x_rectsm20, DY_SMALL_WELL, "MouseExit,Open,KeyDown"},
    {"Colorcanvas2", Colorwellclass, "RoundRectangle3", 20, 442, 32, 32, "LT", "", 0,
     "Double click for Color Picker.  Drag small swatches into the well to set the border "
     "color of rectangles and ovals.",
     x_rectbg32,
     "acceptfocus=False; usefocusring=True; wellcolor=#FFFFFF; interiorcolor=#A3A3A3; "
     "isbordertype=True; dubclick=False; readyfordrop=False",
     "MouseExit,doubleclicked,Open"},
    {"Slider2", SliderCanvasClass, "RoundRectangle3", 63, 444, 109, 26, "LT", "", 0, "",
     x_sliderpic, "value=100; maximum=100; startx=0; changevalue=0; startdragvalue=0",
     "valuechanged"},
    {"Slider3", SliderCanvasClass, "RoundRectangle3", 63, 490, 109, 26, "LT", "", 0, "",
     x_sliderpic, "value=100; maximum=100; startx=0; changevalue=0; startdragvalue=0",
     "valuechanged"},
};

// The frame RoundRectangle2 at (8, 196), 180 by 207, holds seven picture buttons of class Canvas.
// Each is a ControlSurface whose backdrop comes from the picture column. Lock and unlock buttons
// come in pairs at x 33 and 124. The pair at y 292 acts on the selection and the pair at y 328 on
// all elements, as their tooltips state, with the "Selected" and "All" labels placed between them
// at x 64.
const LayoutRow kFormattingPanel[] = {
    {"RoundRectangle2", RoundRectangle, "", 8, 196, 180, 207, "LT", "", 0, "", nullptr, "", ""},
    {"StaticText14", Label, "RoundRectangle2", 48, 203, 100, 20, "LT", "Formatting", 12, "",
     nullptr, "transparent=True", ""},
    {"Canvas18", Canvas, "RoundRectangle2", 33, 227, 123, 24, "LT", "", 0, "", x_AlignUpper, "",
     "MouseDown,MouseUp"},
    {"Canvas19", Canvas, "RoundRectangle2", 33, 257, 123, 24, "LT", "", 0, "", x_AlignLower, "",
     "MouseDown,MouseUp"},
    {"Canvas20", Canvas, "RoundRectangle2", 33, 292, 32, 32, "LT", "", 0,
     "Lock selected drawing elements", x_LockedButton, "", "MouseDown,MouseUp"},
    {"Canvas21", Canvas, "RoundRectangle2", 124, 292, 32, 32, "LT", "", 0,
     "Unlock selected drawing elements", x_UnlockButton, "", "MouseDown,MouseUp"},
    {"StaticText15", Label, "RoundRectangle2", 64, 298, 59, 20, "LT", "Selected", 10, "", nullptr,
     "transparent=True", ""},
    {"StaticText16", Label, "RoundRectangle2", 64, 334, 59, 20, "LT", "All", 10, "", nullptr,
     "transparent=True", ""},
    {"Canvas23", Canvas, "RoundRectangle2", 33, 328, 32, 32, "LT", "", 0,
     "Lock all drawing elements", x_LockedButton, "", "MouseDown,MouseUp"},
    {"Canvas22", Canvas, "RoundRectangle2", 124, 328, 32, 32, "LT", "", 0,
     "Unlock all drawing elements", x_UnlockButton, "", "MouseDown,MouseUp"},
    {"Canvas24", Canvas, "RoundRectangle2", 33, 369, 123, 24, "LT", "", 0, "", x_ForwardBackward,
     "", "MouseDown,MouseUp"},
};

// The five left-hand panels, each pairing a display name with its row table.
const LayoutPanel kLeftPanels[] = {
    {"Canvas", kCanvas},
    {"Hidden readouts", kHiddenReadouts},
    {"Non-visual members", kNonVisual},
    {"Color panel", kColorPanel},
    {"Formatting panel", kFormattingPanel},
};

// Returns a view of the static array without copying any rows.
std::span<const LayoutPanel> leftPanels() {
    return kLeftPanels;
}

} // namespace dy::layout
