#pragma once
// The text-style toggle button: a canvas whose on or off state is the picture it shows
// as its Backdrop. All behaviour lies with its holder.
#include "controls/ControlSurface.h"

namespace dy {

class DrawingButtonClass : public ControlSurface {
    Q_OBJECT
public:
    explicit DrawingButtonClass(QWidget* parent = nullptr) : ControlSurface(parent) {}

    int originalstate = 0;
    int currentstate = 0;
    int CurrentObject = 0;

    // On exactly when the backdrop is the given "Toggled" picture (the same object).
    // A missing picture never reads as on.
    bool showsPicture(const PicturePtr& picture) const { return picture && backdrop() == picture; }
};

} // namespace dy
