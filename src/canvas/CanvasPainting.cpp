// Painting one object of the canvas; the whole scene is painted by CanvasPipeline.cpp.
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"
#include "platform/Graphics.h"

namespace dy {

void drawCanvasClass::drawObjectAt(Graphics& g, std::int32_t index, shapeClass* printCopy) {
    obji = index;
    targi = index;
    shapeClass* o = printCopy ? printCopy : checkNotNil(objectList[index]).get();
    o->draw(g);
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
