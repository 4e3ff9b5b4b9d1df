#pragma once
// Composing a page picture of the drawing for printing and the JPEG exports: the print
// copies of the objects, their placement on the page, the page background and the pitch.
//
// The print copies stand in for the canvas objects on the page: copy i is made from object
// i (same class, isprintobject set, the screen values unscaled), then moved and scaled onto
// the page so that the canvas point (306, 396) lands on the page's centre.
#include "canvas/PrintState.h"
#include "platform/SlotList.h"
#include "shapes/shapeClass.h"

#include <cstdint>
#include <functional>

namespace dy {

class Graphics;
class Picture;
class drawCanvasClass;

// The canvas point that lands on the centre of a printed page.
inline constexpr int kPageCentreX = 306;
inline constexpr int kPageCentreY = 396;

// The page scale (page pixels per canvas pixel) for a horizontal resolution: exactly 4.0 at
// 300 dots per inch (96 % of the 72 dpi size), else dpi / 72.
double printMultiplier(int horizontalDpi);

// A print copy of one object: a new object of its class (a plain shapeClass for any other),
// isprintobject set, init run, then the values its painting needs copied unchanged: box,
// end points, rotation, colours, opacities, border width, wrap width, picture settings,
// text and alignment for every kind, the text settings of text boxes and the path fields
// of path objects. Selection, locks, groups, samples and the line size are not copied.
ShapePtr makePrintCopy(const shapeClass& source);

// Appends a print copy of every object of the canvas, in stacking order, and leaves the
// canvas's currentObject on the last one. A missing object throws NilObjectException.
void appendPrintCopies(drawCanvasClass& canvas, SlotList<ShapePtr>& copies);

// Moves and scales a print copy onto a page whose half sizes are halfWidth and halfHeight:
// every canvas x becomes halfWidth - (306 - x) * mx, every y halfHeight - (396 - y) * my.
// Path objects also move their control points, drop their samples and scale their spacing;
// rectangles, circles and cones scale their width and height.
void placeOnPage(shapeClass& copy, std::int32_t halfWidth, std::int32_t halfHeight, double mx,
                 double my);

// The page background: the scheme's ground over the whole page, in the striped scheme the
// five light bands of page height / 11, and a black frame around the page.
void paintPageBackground(Graphics& g, int scheme);

// Sets the print state for the length of a page composition and gives it back on every
// ending. While it exists a print pause (printYield) runs with the print state of the
// screen: a canvas repaint that a timer runs during the pause neither sees printison nor
// changes the multipliers for the page. The pauses run no user input.
class PageCompositionScope {
public:
    explicit PageCompositionScope(double multiplier);
    ~PageCompositionScope();
    PageCompositionScope(const PageCompositionScope&) = delete;
    PageCompositionScope& operator=(const PageCompositionScope&) = delete;

private:
    std::function<void()> previousYield_;
};

// The print page (printing, the 300 dpi export), inside a PageCompositionScope: background,
// the pitch at the multiplier, then every print copy appended to `copies` placed and drawn
// (obji and targi set to its index), with a print pause after each.
void composePrintPage(drawCanvasClass& canvas, Picture& page, SlotList<ShapePtr>& copies,
                      double multiplier);

// The screen page (the 72 dpi export): background, the pitch at scale 1, and the canvas
// objects themselves as the canvas paints them (selection handles included).
void composeScreenPage(drawCanvasClass& canvas, Picture& page);

} // namespace dy
