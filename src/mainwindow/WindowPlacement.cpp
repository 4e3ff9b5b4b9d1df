/*
 * Works out the main window's opening size and place as plain functions of the canvas height and
 * the screen rectangles, so the window's Open only applies the results.
 */
#include "mainwindow/WindowPlacement.h"

#include "mainwindow/Window1.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace dy {

// Example: canvas 900 and available height 800 give wanted 934 and limit 740, so h is 740 before
// the clamp to the least and full view heights.
int mainWindowContentHeight(int canvasHeight, int availableHeight) {
    const int wanted = canvasHeight + 34;
    const int limit = availableHeight - 60;
    const int h = limit < wanted ? limit : wanted;
    return std::clamp(h, Window1::kLeastViewHeight, Window1::kHeight);
}

QSize mainWindowViewSize(int canvasHeight, const QRect& available, int scrollBarExtent) {
    const int h = mainWindowContentHeight(canvasHeight, available.height());
    const int w = Window1::kWidth + (h < Window1::kHeight ? scrollBarExtent : 0);
    return {std::min(w, available.width()), h};
}

QPoint mainWindowPosition(const QRect& screen, const QRect& available, const QSize& frame,
                          int laidOutTop) {
    // Centred on the screen, e.g. left 0, width 1920 and frame 1000 give 460; the max comes last,
    // so a frame wider than the area starts at its left.
    int left = screen.left() + toInt32(screen.width() / 2.0 - frame.width() / 2.0);
    left = std::max(available.left(),
                    std::min(left, available.left() + available.width() - frame.width()));
    // Likewise the max comes last, so a frame taller than the area keeps its top at the area's
    // top.
    int top = std::min(laidOutTop, available.top() + available.height() - frame.height());
    top = std::max(top, available.top());
    return {left, top};
}

} // namespace dy
