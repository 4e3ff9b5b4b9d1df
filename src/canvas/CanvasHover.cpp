// Mouse moves over the canvas: the cursor that tells what a press would do, the pitch
// position, and the target marks of what lies under the mouse (also the band's marks).
#include "canvas/CanvasTools.h"
#include "canvas/MouseGuard.h"
#include "canvas/RotationCursors.h"
#include "canvas/RubberBand.h"
#include "canvas/drawCanvasClass.h"

#include "canvas/PitchGround.h"
#include "platform/Graphics.h"

#include <cstdlib>

namespace dy {

// Rotation mode with a current object takes the cursor from the topmost selected object; otherwise
// the cursor depends on whether a click tool is armed. Either way, the pitch position and target
// marks are updated last.
void drawCanvasClass::Event_MouseMove(std::int32_t x, std::int32_t y) {
    runMouseEvent(host(), "mousemove", [&] {
        bool chosen = false;
        if (host().inRotation() && currentObject) {
            ShapePtr top;
            // Scans from the top of the list down and stops at the first selected object.
            for (std::int32_t i = objectCount(); i >= 1 && !top; --i)
                if (checkNotNil(objectList[i])->selected) top = objectList[i];
            if (top) {
                currentObject = top;
                if (const RotateRegion* r = rotateRegionAt(*top, x, y))
                    host().setMouseCursor(r->cursor());
                else if (top->withinTarget(x, y))
                    host().setMouseCursor(hand());
                // The cursor is left unchanged when the point is in neither a rotate region nor
                // the target.
                chosen = true;
            } else {
                // Nothing selected is left to turn: rotation mode ends.
                currentObject.reset();
                host().setInRotation(false);
            }
        }
        if (!chosen) {
            const bool white = fieldscheme == kSchemeWhite;
            if (armedClickTool(host())) {
                // Closing applies only when the polygon button is in its polygon state, a first
                // point exists (firstdownx nonzero), and the mouse is within kClosePolygonDistance
                // of that point on both axes.
                const bool closing =
                    host().paletteButtonState(kPolygonButton) == kPolygonState && firstdownx != 0 &&
                    std::llabs(std::int64_t(x) - firstdownx) <= kClosePolygonDistance &&
                    std::llabs(std::int64_t(y) - firstdowny) <= kClosePolygonDistance;
                if (closing)
                    host().setMouseCursor(white ? closepolygon() : closepolygonwhite());
                else
                    host().setMouseCursor(white ? crosshairs() : whitecrosshairs());
            } else {
                // Null gives the system's standard pointer.
                host().setMouseCursor(nullptr);
            }
        }
        fieldcoords(x, y);
        drawtargets(x, y);
    });
}

void drawCanvasClass::drawtargets(std::int32_t x, std::int32_t y) {
    Graphics* g = host().canvasSurface();
    // Each object under the point that is not yet targeted gets its mark once. The targeted flag
    // keeps later moves from drawing it again, and it is set even when there is no surface to draw
    // on.
    if (!draggingtoselect) {
        for (std::int32_t n = objectCount(); n >= 1; --n) {
            targi = n;
            shapeClass& o = *checkNotNil(objectList[n]);
            if (o.targeted || !o.withinTarget(x, y)) continue;
            if (g) o.drawtarget(*g);
            o.targeted = true;
        }
        return;
    }
    // The band marks the path objects, straight arrows and box shapes it encloses.
    const BandRect band = bandBetween(firstx, firsty, x, y);
    // Only objects in the Path or Box row are checked against the band.
    for (std::int32_t n = objectCount(); n >= 1; --n) {
        targi = n;
        shapeClass& o = *checkNotNil(objectList[n]);
        const BandRow row = bandRow(o);
        if (row != BandRow::Path && row != BandRow::Box) continue;
        if (o.targeted || !insideBand(o, band, row)) continue;
        if (g) o.drawtarget(*g);
        o.targeted = true;
    }
}

// Steps an animated cursor through the eight frames: Cursor9 is at i = 7, and (7 + 1) % 8 = 0
// gives Cursor2. A null cursor or one outside the frames is left unchanged.
void drawCanvasClass::runclockcursor() {
    using Accessor = CursorPtr (*)();
    static constexpr Accessor frames[] = {Cursor2, Cursor3, Cursor4, Cursor5,
                                          Cursor6, Cursor7, Cursor8, Cursor9};
    const CursorPtr now = host().mouseCursor();
    if (!now) return;
    constexpr int n = int(std::size(frames));
    for (int i = 0; i < n; ++i) {
        if (frames[i]() == now) {
            host().setMouseCursor(frames[(i + 1) % n]());
            return;
        }
    }
}

} // namespace dy
