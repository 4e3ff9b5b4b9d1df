// Object > Rotate: arms rotation mode for one rectangle, oval or, with checker players,
// attacker; the canvas's mouse handling turns it.
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

#include "canvas/drawCanvasClass.h"
#include "platform/UiServices.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"
#include "shapes/figures/FigureRules.h"

namespace dy {

namespace {

// Rectangles and circles rotate under every theme; the third accepted kind rotates only when the
// theme is a checkers theme.
bool rotatable(std::int32_t kind, std::int32_t theme) {
    if (kind == ObjectKind::rect || kind == ObjectKind::circle) return true;
    return isCheckersTheme(theme) && kind == ObjectKind::attacker;
}

} // namespace

bool Window1::_ObjectRotate_Action() {
    drawCanvasClass& canvas = Canvas1()->model();
    int count = 0, index = 0;
    // Walks the 1-based list from objectCount down to 1. It counts selected, unlocked objects, and
    // index ends on the lowest such index, but it is used only when the count is exactly one.
    for (int i = canvas.objectCount(); i >= 1; --i) {
        const shapeClass& o = *checkNotNil(canvas.objectList[i]);
        if (o.selected && !o.locked) {
            ++count;
            index = i;
        }
    }
    // No candidate and several candidates both end with the message. A selected but locked object
    // is never a candidate.
    if (count != 1) {
        ui().messageBox(
            QStringLiteral("Please select exactly one object when using the Rotate function."));
        return false;
    }
    const std::int32_t theme = PreferencesModule().prefPlayerTheme;
    if (!rotatable(canvas.objectList[index]->kindCode(), theme)) {
        ui().beep();
        ui().messageBox(
            isCheckersTheme(theme)
                ? QStringLiteral("Rotation is for Rectangles, Ovals, and Attackers only...")
                : QStringLiteral("Rotation is for Rectangles and Ovals only..."));
        return false;
    }
    // obji and currentObject both name the chosen object before InRotation is set. Every path
    // returns false, success included.
    canvas.obji = index;
    canvas.currentObject = canvas.objectList[index];
    InRotation = true;
    return false;
}

} // namespace dy
