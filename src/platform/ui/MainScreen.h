#pragma once
// The main screen: the monitor that shows the main window, where its menu bar is. Windows
// opened while the program runs are placed on it; before the main window is shown (the
// splash, the main window itself) it is the primary monitor. The monitors are those the X
// server has now (platform/ui/Monitors.h).
#include "platform/Placement.h"

#include <optional>

class QWidget;

namespace dy {

// From now on `mainWindow` decides the main screen while it is shown.
void setMainScreenWindow(QWidget* mainWindow);

// The monitor that holds the largest part of the shown main window's frame; else the primary
// monitor. None only when the system has no screen.
std::optional<ScreenArea> mainScreen();

// Moves `window` to its size centred on the main screen's whole or available area, kept
// inside the available area.
void placeOnMainScreen(QWidget& window, CentreOn area = CentreOn::Whole);

// Where a window of size `own` centred over `outer` (the main window's area) goes: kept
// inside the main screen's available area.
QPoint centredOverOnMainScreen(const QRect& outer, const QSize& own);

// The window that decides the main screen; null before setMainScreenWindow.
QWidget* mainScreenWindow();

} // namespace dy
