#include "canvas/PlayerTheme.h"

#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "shapes/Figures.h"
#include "shapes/PreferencesModule.h"

namespace dy {
namespace {

bool isFieldPlayer(const shapeClass& o) {
    return dynamic_cast<const Attackclass*>(&o) || dynamic_cast<const defendClass*>(&o) ||
           dynamic_cast<const neutralClass*>(&o);
}

} // namespace

void resizePlayersForTheme(drawCanvasClass& canvas, bool checkers) {
    const int side = PreferencesModule().checkersize;
    const int w = checkers ? side : 10;
    const int h = checkers ? side : 24;
    for (std::int32_t i = 1; i <= canvas.objectList.ubound(); ++i) {
        shapeClass& o = *checkNotNil(canvas.objectList[i]);
        if (!isFieldPlayer(o)) continue;
        o.width = w;
        o.height = h;
    }
}

} // namespace dy
