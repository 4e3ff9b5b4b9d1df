#pragma once
// The two halves of the main window's layout tables.
#include "mainwindow/LayoutTable.h"

namespace dy::layout {

std::span<const LayoutPanel> leftPanels();  // canvas, readouts, timers, Color, Formatting
std::span<const LayoutPanel> rightPanels(); // Text, Field Position, Markers, Rosters, ...

} // namespace dy::layout
