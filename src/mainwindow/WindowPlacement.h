#pragma once
// Where the main window opens: its height from the canvas and the screen, and its position
// inside the screen's available area.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace dy {

// The height of the window below its menu bar: the canvas height + 34, at most the
// available height - 60, kept within the least view height and the layout's 824.
int mainWindowContentHeight(int canvasHeight, int availableHeight);

// The size of the window below its menu bar: that height, and the layout's width, with room
// for the vertical scroll bar when the height is short of the layout's, at most the
// available width.
QSize mainWindowViewSize(int canvasHeight, const QRect& available, int scrollBarExtent);

// The window's top left corner: centred across the screen's width, its top edge kept where
// it was laid out, the whole frame moved inside the available area (never above its top).
QPoint mainWindowPosition(const QRect& screen, const QRect& available, const QSize& frame,
                          int laidOutTop);

} // namespace dy
