#pragma once
// Objects as a coach places them. The canvas's addObject gives each kind its defaults, but a
// polygon gets its style where the window completes it: the wells' colours and the opacity
// sliders' values, which addObject leaves at 0 (a polygon that paints nothing).
#include "canvas/CanvasHost.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

namespace dy::bench {

// Both opacity sliders stand here when the main window opens.
inline constexpr int kOpeningSliderOpacity = 100;

// Adds an object of `kind` with its box at (x, y), w by h, the click points spanning it, as
// the program places it; a polygon gets a triangle in that box, which a case may replace.
inline shapeClass& addPlaced(drawCanvasClass& canvas, int kind, int x, int y, int w, int h) {
    canvas.firstdownx = x;
    canvas.firstdowny = y;
    canvas.secdownx = x + w;
    canvas.secdowny = y + h;
    canvas.addObject(kind, x, y, w, h);
    shapeClass& o = *canvas.objectList[canvas.objectList.ubound()];
    if (kind == ObjectKind::polygon) {
        o.borderclr = canvas.host().borderWellColor();
        o.borderop = kOpeningSliderOpacity;
        o.fillclr = canvas.host().fillWellColor();
        o.fillop = kOpeningSliderOpacity;
        o.text =
            QStringLiteral("%1,%2 %3,%4 %1,%5").arg(x).arg(y).arg(x + w).arg(y + h / 2).arg(y + h);
        o.x1 = x;
        o.y1 = y;
    }
    return o;
}

} // namespace dy::bench
