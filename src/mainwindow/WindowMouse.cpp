// Presses on the main window itself and the marker panel's hit test.
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/Window1.h"
#include "windows/Fontlist.h"

#include <QApplication>

namespace dy {

bool Window1::Event_MouseDown(std::int32_t x, std::int32_t y) {
    closeFontlists();
    const QRect c = windowRect(Canvas1());
    const bool onCanvas =
        c.left() < x && x < c.left() + c.width() && c.top() < y && y < c.top() + c.height();
    if (!onCanvas) {
        // Also drops a selected group record, so a later Delete or nudge leaves it alone.
        Clearbuttonsnfields();
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    }
    return false;
}

// Rows are 20 pixels high; each row's hit square is x 5..20, y 3..18 within the row.
std::int32_t Window1::withinmarker(std::int32_t x, std::int32_t y) {
    drawCanvasClass& canvas = Canvas1()->model();
    const int lists = canvas.markerlist.ubound();
    if (lists == 0) return 0;
    for (int i = 1; i <= 5; ++i) {
        const int rowTop = 20 * (i - 1);
        if (x < 5 || x > 20 || y < rowTop + 3 || y > rowTop + 18) continue;
        const int n = Canvas34()->paintfrom + i - 1;
        if (n < 1 || n > lists) return 0;
        canvas.currentmarkerlist = n;
        return n;
    }
    return 0;
}

} // namespace dy
