// The release on the canvas: the double click, the end of a drag, the resets, the rotation
// prompt, the completion of a drawn line or polygon and the end of the rubber band.
#include "canvas/CanvasTools.h"
#include "canvas/GroupBoxes.h"
#include "canvas/MouseGuard.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Graphics.h"
#include "platform/Input.h"

#include <cstdlib>

namespace dy {

namespace {

// Fewer than this many ticks between the two releases of a double click.
constexpr std::int32_t kDoubleClickTicks = 20;
// Fewer than this many pixels between them, on each axis.
constexpr std::int32_t kDoubleClickDistance = 5;

// The kinds whose double click opens an editor.
bool opensEditor(std::int32_t kind) {
    return kind == ObjectKind::text || kind == ObjectKind::marker || kind == ObjectKind::defender ||
           kind == ObjectKind::attacker || kind == ObjectKind::neutral;
}

} // namespace

void drawCanvasClass::Event_MouseUp(std::int32_t x, std::int32_t y) {
    runMouseEvent(host(), "mouseup", [&] {
        // A double click: both presses hit the current object's body, neither gesture
        // dragged anything, no tool is armed, rotation mode is off, and this release is
        // close to the last one in time and place.
        const ShapePtr hit = pressHit_.lock();
        const bool cleanClick = hit && hit == currentObject && !actuallydragged &&
                                !host().inRotation() && !armedClickTool(host());
        const bool isDouble = cleanClick && clickedLast_.lock() == hit &&
                              tickClock().ticks() - startClick < kDoubleClickTicks &&
                              std::abs(x - lastReleaseX_) < kDoubleClickDistance &&
                              std::abs(y - lastReleaseY_) < kDoubleClickDistance;
        clickedLast_ = cleanClick ? hit : ShapePtr();
        lastReleaseX_ = x;
        lastReleaseY_ = y;
        pressHit_.reset();
        if (isDouble) {
            if (shapeClass* o = currentInList(); o && opensEditor(o->kindCode()))
                o->doubleClicked();
        } else {
            startClick = tickClock().ticks();
        }

        dropDragLayers();
        if (actuallydragged) {
            actuallydragged = false;
            host().setCanvasDragOn(false);
            fitGroupBoxes(*this); // resized or turned members
            redraw();
            host().markDrawingChanged();
        }
        host().setCanvasDragOn(false);
        host().endColorDrag();
        dragvert = 0;
        draghorz = 0;

        // The rotation prompt over the object being turned, while something is selected.
        if (host().inRotation()) {
            for (std::int32_t i = objectCount(); i >= 1; --i) {
                shapeClass& o = *checkNotNil(objectList[i]);
                if (!o.selected) continue;
                if (Graphics* g = host().canvasSurface()) o.drawrotatecenter(*g);
                break;
            }
        }
    });
    // The tool and the band always finish, whatever happened before.
    runMouseEvent(host(), "mouseup", [&] { completeTool(); });
    runMouseEvent(host(), "mouseup", [&] {
        if (draggingtoselect) {
            draggingtoselect = false;
            redraw();
        }
    });
}

} // namespace dy
