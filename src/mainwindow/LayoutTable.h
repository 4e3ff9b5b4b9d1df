#pragma once
// The main window's layout as data: one table per panel, rows in creation order. Each row
// gives the member's name, class, parent, place and size in window coordinates, edge
// locks, caption, text size, tooltip, backdrop picture, settings and the events bound to
// the window's handlers (named <member>_<event>).
#include "platform/Picture.h"

#include <span>

namespace dy {

enum class MemberClass {
    DrawingCanvas, // the drawing canvas (shows drawCanvasClass)
    TextField,
    Label,
    GroupBox,
    Undo,
    Timer,
    UndoTimer,
    RoundRectangle,
    Colorwellclass,
    SliderCanvasClass,
    Canvas, // a plain canvas with a backdrop
    DrawingButtonClass,
    PopupMenu,
    ProgressWheel,
    PopupArrow,
    MarkerCanvasClass,
    Listbox,
    BevelButton,
    ControlCanvas,
    TextArea,
};

// The class name as the layout tables write it.
const char* memberClassName(MemberClass c);

using PictureAccessor = PicturePtr (*)();

struct LayoutRow {
    const char* name;
    MemberClass cls;
    const char* parent;           // "" for the window itself
    int left, top, width, height; // window coordinates; all 0 for non-visual members
    const char* locks;            // any of L, T, R, B
    const char* caption;
    int textSize; // 0: none set in code
    const char* tooltip;
    PictureAccessor backdrop; // null: no backdrop
    // "key=value; key=value": platform settings and the class's own initial values.
    const char* settings;
    // Bound events, in binding order, comma-separated.
    const char* events;
};

struct LayoutPanel {
    const char* title; // for reading the layout, not shown
    std::span<const LayoutRow> rows;
};

// The panels in creation order.
std::span<const LayoutPanel> window1Layout();

// The last member created by each of the four creation steps.
constexpr const char* kCreationStepEnds[4] = {"Colorwellclass11", "BoldButtonCanvas", "PopupMenu5",
                                              "offscreenTextAlignTextfield"};

// Window settings.
struct WindowSettings {
    int width = 1001;
    int height = 824;
    int minWidth = 1001, maxWidth = 1001;
    int minHeight = 580, maxHeight = 824;
    const char* title = " Untitled";
    unsigned backColor = 0xC4C4C4;
};
constexpr WindowSettings kWindow1Settings{};

} // namespace dy
