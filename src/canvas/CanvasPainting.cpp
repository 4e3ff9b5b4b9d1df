// Painting one object of the canvas; the whole scene is painted by CanvasPipeline.cpp.
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"
#include "platform/Graphics.h"

namespace dy {

void drawCanvasClass::drawObjectAt(Graphics& g, std::int32_t index, shapeClass* printCopy) {
    obji = index;
    targi = index;
    shapeClass* o = printCopy ? printCopy : checkNotNil(objectList[index]).get();
    if (printCopy || o->grouplist.isEmpty()) return o->draw(g);
    // A member that sizes itself while it paints (a text box's height follows its lines)
    // leaves its records behind; candraw fits them once the pass is over.
    const std::int32_t width = o->width, height = o->height;
    o->draw(g);
    if (o->width != width || o->height != height) groupBoxesStale_ = true;
}

void drawCanvasClass::refreshpolygons() {
    for (const ShapePtr& o : objectList) {
        if (o && (o->kindCode() == ObjectKind::rect || o->kindCode() == ObjectKind::circle)) {
            redraw();
            return;
        }
    }
}

} // namespace dy
