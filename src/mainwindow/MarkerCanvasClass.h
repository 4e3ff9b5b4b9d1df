#pragma once
// The marker-list panel of the main window. Its painting and rows belong to the marker
// lists, which are not built yet; the window binds its events to their handlers.
#include "controls/ControlSurface.h"

namespace dy {

class MarkerCanvasClass : public ControlSurface {
    Q_OBJECT
public:
    explicit MarkerCanvasClass(QWidget* parent = nullptr) : ControlSurface(parent) {}

    int paintfrom = 0;

    // Repaints the panel. Not yet built.
    void candraw() {}
};

} // namespace dy
