/*
 * Resizes the field players to the box of the current player theme and keeps the group records in
 * step with their members.
 */
#include "canvas/PlayerTheme.h"

#include "canvas/GroupBoxes.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "shapes/Figures.h"
#include "shapes/PreferencesModule.h"
#include "shapes/figures/FigureRules.h"

namespace dy {
namespace {

// By kind code: a failed dynamic_cast per object costs more than the rest of an open.
bool isFieldPlayer(const shapeClass& o) {
    switch (o.kindCode()) {
    case ObjectKind::attacker:
    case ObjectKind::defender:
    case ObjectKind::neutral:
        return true;
    default:
        return false;
    }
}

PlayerBox playerBox(bool checkers) {
    const int side = PreferencesModule().checkersize;
    return checkers ? PlayerBox{side, side} : PlayerBox{10, 24};
}

} // namespace

void resizePlayersForTheme(drawCanvasClass& canvas, bool checkers) {
    const PlayerBox box = playerBox(checkers);
    bool resizedInGroup = false;
    // Objects are numbered from 1 to ubound. Only attackers, defenders and neutrals change, and
    // each keeps its top-left corner.
    for (std::int32_t i = 1; i <= canvas.objectList.ubound(); ++i) {
        shapeClass& o = *checkNotNil(canvas.objectList[i]);
        if (!isFieldPlayer(o)) continue;
        // Only a grouped player whose box actually changes triggers the group fit, and that fit
        // runs once, after the loop.
        if (!o.grouplist.isEmpty() && (o.width != box.width || o.height != box.height))
            resizedInGroup = true;
        o.width = box.width;
        o.height = box.height;
    }
    if (resizedInGroup) fitGroupBoxes(canvas); // the records follow their resized members
}

PlayerBox themePlayerBox() {
    return playerBox(isCheckersTheme(PreferencesModule().prefPlayerTheme));
}

void fitPlayersToTheme(drawCanvasClass& canvas) {
    resizePlayersForTheme(canvas, isCheckersTheme(PreferencesModule().prefPlayerTheme));
}

} // namespace dy
