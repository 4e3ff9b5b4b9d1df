// The main window's Text and Field Position panels, the Markers, Rosters and Value LIsts
// panels, the font chooser timer, the drawing palette and the off-screen text area.
#include "mainwindow/LayoutPanels.h"
#include "mainwindow/PanelPictures.h"

namespace dy::layout {

using enum MemberClass;
using panelPictures::x_BoldButton;
using panelPictures::x_ItalicButton;
using panelPictures::x_markersheader;
using panelPictures::x_rectsm20;
using panelPictures::x_textalignnone;
using panelPictures::x_UnderlineButton;

// Shared by the five panel headings; both keys go to Label setters, as setTextAlign(1) and
// setTransparent(true).
#define DY_HEADING "textalign=1; transparent=True"
// Shared by the three text-style buttons. currentstate and CurrentObject start at 0, and the key
// keeps its capitals. Focus is refused, and erasebackground needs the member to cast to
// ControlSurface.
#define DY_TOGGLE "currentstate=0; CurrentObject=0; acceptfocus=False; erasebackground=False"

// The frame RoundRectangle4 at (8, 580), 180 by 151, is the parent of every other row. PopupMenu2
// gets the single item "Font" from initialvalue, and listindex=0, applied after it, picks that
// item. ProgressWheel1 starts hidden. The three style buttons sit at y 670, 39 pixels apart.
const LayoutRow kTextPanel[] = {
    {"RoundRectangle4", RoundRectangle, "", 8, 580, 180, 151, "LT", "", 0, "", nullptr, "", ""},
    {"StaticText20", Label, "RoundRectangle4", 48, 585, 100, 20, "LT", "Text", 12, "", nullptr,
     DY_HEADING, ""},
    {"BoldButtonCanvas", DrawingButtonClass, "RoundRectangle4", 39, 670, 33, 28, "LT", "", 0,
     "Bold Text", x_BoldButton, DY_TOGGLE, "MouseDown,MouseUp"},
    {"ItalicButtonCanvas", DrawingButtonClass, "RoundRectangle4", 78, 670, 33, 28, "LT", "", 0,
     "Italicize Text", x_ItalicButton, DY_TOGGLE, "MouseDown,MouseUp"},
    {"UnderlineButtonCanvas", DrawingButtonClass, "RoundRectangle4", 117, 670, 33, 28, "LT", "", 0,
     "Underline Text", x_UnderlineButton, DY_TOGGLE, "MouseDown,MouseUp"},
    {"PopupMenu1", PopupMenu, "RoundRectangle4", 14, 643, 77, 21, "LT", "", 12,
     "Sets font size in text boxes.  Default is set in Preferences.", nullptr,
     "autodeactivate=False", "Open,Change"},
    {"StaticText21", Label, "RoundRectangle4", 102, 648, 35, 12, "LT", "Color:", 10, "", nullptr,
     "textalign=0; transparent=True", ""},
    {"Colorcanvas3", Colorwellclass, "RoundRectangle4", 139, 643, 20, 20, "LT", "", 0,
     "Font color for text labels. Double click for color picker or drag swatches into the "
     "well to change the color.",
     x_rectsm20,
     "acceptfocus=False; wellcolor=#FFFFFF; interiorcolor=#000000; isbordertype=False; "
     "dubclick=False; readyfordrop=False",
     "Open,MouseExit,doubleclicked"},
    {"ProgressWheel1", ProgressWheel, "RoundRectangle4", 166, 591, 16, 16, "LT", "", 0, "", nullptr,
     "visible=False", ""},
    {"PopupMenu2", PopupMenu, "RoundRectangle4", 14, 609, 166, 20, "LT", "", 12,
     "Set or change font for text labels.  Default font is set in Preferences.", nullptr,
     "initialvalue=Font; listindex=0", "MouseDown,MouseUp"},
    {"textAlignCanvas", Canvas, "RoundRectangle4", 58, 704, 73, 20, "LT", "", 0, "",
     x_textalignnone, "acceptfocus=False", "MouseDown,MouseUp"},
};

// Labels only: the heading, two "Label:" captions at x 126 using textalign 2, and two axis names
// using textalign 0. The frame spans y 752 to 809.
const LayoutRow kFieldPositionPanel[] = {
    {"RoundRectangle5", RoundRectangle, "", 8, 752, 180, 57, "LT", "", 0, "", nullptr, "", ""},
    {"StaticText22", Label, "RoundRectangle5", 48, 755, 100, 20, "LT", "Field Position", 12, "",
     nullptr, DY_HEADING, ""},
    {"StaticText25", Label, "RoundRectangle5", 126, 790, 30, 15, "LT", "Label:", 10, "", nullptr,
     "textalign=2; transparent=True", ""},
    {"StaticText24", Label, "RoundRectangle5", 126, 773, 30, 15, "LT", "Label:", 10, "", nullptr,
     "textalign=2; transparent=True", ""},
    {"StaticText23", Label, "RoundRectangle5", 41, 790, 81, 15, "LT", "Horizontal (yds)", 10, "",
     nullptr, "textalign=0; transparent=True", ""},
    {"StaticText6", Label, "RoundRectangle5", 41, 773, 66, 15, "LT", "Vertical (yds)", 10, "",
     nullptr, "textalign=0; transparent=True", ""},
};

// StaticText26, the "+", names Canvas33 as its parent instead of the frame, and it lies inside
// that canvas: x 961 to 971 against 820 to 971, and y 48 to 58 against 45 to 62. Both arrows start
// disabled. Timer3 has no parent and a zero rectangle, like the other timers.
const LayoutRow kMarkersPanel[] = {
    {"RoundRectangle6", RoundRectangle, "", 813, 18, 180, 147, "LT", "", 0, "", nullptr, "", ""},
    {"StaticText27", Label, "RoundRectangle6", 853, 21, 100, 20, "LT", "Markers", 12, "", nullptr,
     DY_HEADING, ""},
    {"PopupArrow2", PopupArrow, "RoundRectangle6", 977, 122, 10, 10, "LT", "", 0, "", nullptr,
     "facing=2; enabled=False", "MouseDown"},
    {"PopupArrow1", PopupArrow, "RoundRectangle6", 977, 135, 10, 10, "LT", "", 0, "", nullptr,
     "facing=3; enabled=False", "MouseDown"},
    {"Canvas33", Canvas, "RoundRectangle6", 820, 45, 151, 17, "LT", "", 0, "", x_markersheader,
     "acceptfocus=False", ""},
    {"StaticText26", Label, "Canvas33", 961, 48, 10, 10, "LT", "+", 12, "", nullptr,
     "textalign=0; transparent=False", "MouseDown"},
    {"Canvas34", MarkerCanvasClass, "RoundRectangle6", 820, 62, 151, 100, "LT", "", 0, "", nullptr,
     "paintfrom=0; acceptfocus=False", "MouseUp,Open,MouseDown,Paint"},
    {"Timer3", Timer, "", 0, 0, 0, 0, "", "", 0, "", nullptr, "mode=2; period=200", "Action"},
};

// The frame runs from y 275 to 809. ListBox1 maps columncount, defaultrowheight, selectiontype=1
// (extended selection) and enabledrag to Listbox setters. Its other keys are platform-only, which
// is why gridlineshorizontal=1 passes although it is not a Boolean. BevelButton1 takes its caption
// through setText.
const LayoutRow kRostersPanel[] = {
    {"RoundRectangle7", RoundRectangle, "", 813, 275, 180, 534, "LTB", "", 0, "", nullptr, "", ""},
    {"StaticText28", Label, "RoundRectangle7", 853, 278, 100, 20, "LT", "Rosters", 12, "", nullptr,
     DY_HEADING, ""},
    {"PopupMenu3", PopupMenu, "RoundRectangle7", 825, 302, 156, 19, "LT", "", 12, "", nullptr, "",
     "Change"},
    {"ListBox1", Listbox, "RoundRectangle7", 822, 360, 160, 441, "LTRB", "", 11, "", nullptr,
     "columncount=1; hasheading=False; defaultrowheight=18; border=True; "
     "scrollbarvertical=True; autohidescrollbars=True; scrollbarhorizontal=False; "
     "gridlineshorizontal=1; gridlinesvertical=0; selectiontype=1; requiresselection=False; "
     "enabledrag=True; enabledragreorder=False; columnsresizable=False; hierarchical=False; "
     "usefocusring=False",
     "CellTextPaint,CellClick,DragRow,CellBackgroundPaint,DoubleClick"},
    {"BevelButton1", BevelButton, "RoundRectangle7", 825, 329, 156, 18, "LT", "Dim/Undim Selected",
     11, "", nullptr,
     "captionalign=3; captionplacement=1; bevel=0; buttontype=0; hasmenu=0; "
     "hasbackcolor=False; acceptfocus=False",
     "Action"},
};

// The event list shared by the three list menus below.
#define DY_LIST_EVENTS "Open,MouseExit,MouseEnter,Change"

// Three popup menus with empty settings, so these tables give them no items.
const LayoutRow kValueListsPanel[] = {
    {"RoundRectangle8", RoundRectangle, "", 813, 170, 180, 100, "LT", "", 0, "", nullptr, "", ""},
    {"StaticText29", Label, "RoundRectangle8", 853, 173, 100, 20, "LT", "Value LIsts", 12, "",
     nullptr, DY_HEADING, ""},
    {"PopupMenu5", PopupMenu, "RoundRectangle8", 825, 219, 156, 20, "LT", "", 12,
     "Selects list choice from which to place labels. List choices are editable in Edit -> "
     "Label Lists.",
     nullptr, "", DY_LIST_EVENTS},
    {"PopupMenu4", PopupMenu, "RoundRectangle8", 825, 194, 156, 20, "LT", "", 12,
     "Places a player label on the canvas.  Playerlist is editable in Edit -> Player Labels.",
     nullptr, "", DY_LIST_EVENTS},
    {"PopupMenu6", PopupMenu, "RoundRectangle8", 825, 244, 156, 20, "LT", "", 12,
     "Place selected list item on the canvas.  List items are editable in Edit -> Label Lists .",
     nullptr, "", DY_LIST_EVENTS},
};

// The drawing palette's text comes from its label setting, because applyRow writes captions only
// to labels, group boxes, bevel buttons and text areas. Its textsize key is a class field, and its
// textSize column is 0, so no font is applied. The text area has textSize 12, so font=verdana and
// bold=True take effect after its settings. Its alignment value is not read, and the caption is
// centred after being set. It sits at y 836, below the 809 bottom edge of the canvas and the
// Rosters frame. Timer4 uses period 100 instead of 200.
const LayoutRow kPaletteAndTools[] = {
    {"Timer4", Timer, "", 0, 0, 0, 0, "", "", 0, "", nullptr, "mode=2; period=100", "Action"},
    {"DrawingElementCanvas", ControlCanvas, "", 8, 18, 180, 173, "LT", "Drawing", 0, "", nullptr,
     "label=Drawing; labelalignment=2; textfont=System; textsize=12; textcolor=#000000; "
     "fillcolor=#A3A3A3; bordercolor=#7F7F7F; cornerradius=16; windowbackcolor=#CACACA; "
     "startticks=0; acceptfocus=False; accepttabs=False; usefocusring=False; "
     "doublebuffer=False; erasebackground=False",
     "Open,MouseDown,MouseUp,MouseDrag,MouseMove"},
    {"offscreenTextAlignTextfield", TextArea, "", 4, 836, 164, 100, "LT",
     "this is just a test field to see what the alignment does.", 12, "", nullptr,
     "border=True; multiline=True; scrollbars=False; styled=False; readonly=False; "
     "limittext=0; textcolor=#000000; backcolor=#FFFFFF; font=verdana; bold=True; "
     "alignment=centre; hideselection=True; spellcheck=True; usefocusring=False",
     ""},
};

// Six panels; the last groups rows that share no frame.
const LayoutPanel kRightPanels[] = {
    {"Text panel", kTextPanel},
    {"Field Position panel", kFieldPositionPanel},
    {"Markers panel", kMarkersPanel},
    {"Rosters panel", kRostersPanel},
    {"Value LIsts panel", kValueListsPanel},
    {"Font chooser timer, drawing palette, off-screen text area", kPaletteAndTools},
};

// Returns a view of the static array; nothing is copied.
std::span<const LayoutPanel> rightPanels() {
    return kRightPanels;
}

} // namespace dy::layout
