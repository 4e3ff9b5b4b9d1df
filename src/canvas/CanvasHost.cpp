// The plain host's answers that do more than hold a value.
#include "canvas/CanvasHost.h"

#include "platform/Failures.h"
#include "platform/Numbers.h"
#include "shapes/ObjectKind.h"
#include "shapes/shapeClass.h"

namespace dy {

int PlainCanvasHost::paletteButtonState(int button) const {
    if (button < 0 || button >= int(paletteStates.size())) throw OutOfBoundsException();
    return paletteStates[std::size_t(button)];
}

// As the palette does: pressed and armed buttons go back to the up state of their group.
void PlainCanvasHost::clearPaletteButtons() {
    for (int& s : paletteStates) {
        if (s == 1 || s == 2)
            s = 0;
        else if (s == 4 || s == 5)
            s = 3;
        else if (s == 7 || s == 8)
            s = 6;
    }
    ++paletteClears;
    trying = false;
}

void showPaintedOpacities(CanvasHost& host, const shapeClass& o) {
    if (paintsBorderOpacity(o.kindCode())) host.setBorderOpacityValue(toInt32(o.borderop));
    if (paintsFillOpacity(o.kindCode())) host.setFillOpacityValue(toInt32(o.fillop));
}

void PlainCanvasHost::pickUpStyle(const shapeClass& o) {
    showPaintedOpacities(*this, o);
    fill = o.fillclr;
    if (paintsBorder(o.kindCode())) border = borderWell = o.borderclr;
    styleOrigin = o.kindCode();
    ++stylePickUps;
}

void PlainCanvasHost::pickUpTextStyle(const shapeClass& o) {
    toggles = TextToggles{o.bold, o.italic, o.underline};
    textColor = o.fillclr;
    ++textStylePickUps;
}

} // namespace dy
