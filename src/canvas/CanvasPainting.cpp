// The canvas's painting entry points. The pitch (ground colours, stripes, frame, markings),
// the pending polygon, the rubber band and the key hints are not built yet; candraw paints
// the ground, the page outline, the editor watermark and the objects in stacking order.
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "shapes/PreferencesModule.h"

namespace dy {

void drawCanvasClass::drawObjectAt(Graphics& g, std::int32_t index, shapeClass* printCopy) {
    obji = index;
    targi = index;
    shapeClass* o = printCopy ? printCopy : checkNotNil(objectList[index]).get();
    o->draw(g);
}

void drawCanvasClass::candraw(Graphics& g) {
    if (!host().mainWindowOpened()) return;
    g.clearRect(0, 0, g.width(), g.height());
    if (fieldscheme != 0) {
        const Color keep = g.foreColor();
        g.setForeColor(PreferencesModule().fieldcolor);
        g.fillRect(0, 0, g.width(), g.height());
        g.setForeColor(keep);
    }
    drawprintingmargins(g);
    if (inedit) addwatermark(g);
    bool reported = false;
    for (int i = 1; i <= objectList.ubound(); ++i) {
        try {
            drawObjectAt(g, i);
        } catch (const Failure& f) {
            // The failing object is skipped; the message is shown after the paint.
            if (!reported)
                host().reportPaintFailure(
                    failureMessage(QStringLiteral("Paint canvas"), f.kind(), true));
            reported = true;
        }
    }
}

void drawCanvasClass::redraw() {
    Graphics* surface = host().canvasSurface();
    if (!surface) return;
    candraw(*surface);
    host().canvasSurfaceChanged();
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
