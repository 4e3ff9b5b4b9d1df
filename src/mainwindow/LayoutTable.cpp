/*
 * Maps member classes to the names the layout tables write, and joins the left and right panel
 * lists into the one window layout. The joined list is built once, on the first call to
 * window1Layout, and kept for the program's life, so the span it returns stays valid after the
 * call. Left panels come before right ones, which keeps the creation order.
 */
#include "mainwindow/LayoutTable.h"

#include "mainwindow/LayoutPanels.h"

#include <vector>

namespace dy {

// Each class gives its own spelling, mostly the enumerator's name; DrawingCanvas is the exception
// and gives "drawCanvasClass". A value outside the enum falls past the switch.
const char* memberClassName(MemberClass c) {
    switch (c) {
    case MemberClass::DrawingCanvas:
        return "drawCanvasClass";
    case MemberClass::TextField:
        return "TextField";
    case MemberClass::Label:
        return "Label";
    case MemberClass::GroupBox:
        return "GroupBox";
    case MemberClass::Undo:
        return "Undo";
    case MemberClass::Timer:
        return "Timer";
    case MemberClass::UndoTimer:
        return "UndoTimer";
    case MemberClass::RoundRectangle:
        return "RoundRectangle";
    case MemberClass::Colorwellclass:
        return "Colorwellclass";
    case MemberClass::SliderCanvasClass:
        return "SliderCanvasClass";
    case MemberClass::Canvas:
        return "Canvas";
    case MemberClass::DrawingButtonClass:
        return "DrawingButtonClass";
    case MemberClass::PopupMenu:
        return "PopupMenu";
    case MemberClass::ProgressWheel:
        return "ProgressWheel";
    case MemberClass::PopupArrow:
        return "PopupArrow";
    case MemberClass::MarkerCanvasClass:
        return "MarkerCanvasClass";
    case MemberClass::Listbox:
        return "Listbox";
    case MemberClass::BevelButton:
        return "BevelButton";
    case MemberClass::ControlCanvas:
        return "ControlCanvas";
    case MemberClass::TextArea:
        return "TextArea";
    }
    return "";
}

std::span<const LayoutPanel> window1Layout() {
    // A function-local static, so the language runs this initializer once, even with concurrent
    // first calls; every later call returns the same storage.
    static const std::vector<LayoutPanel> panels = [] {
        std::vector<LayoutPanel> all;
        for (const LayoutPanel& p : layout::leftPanels())
            all.push_back(p);
        for (const LayoutPanel& p : layout::rightPanels())
            all.push_back(p);
        return all;
    }();
    return panels;
}

} // namespace dy
