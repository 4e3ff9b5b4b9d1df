#pragma once
// The marker-list panel of the main window: up to five lists, one per 20-pixel row, each
// with its badge (the next number), its name and its two colour swatches. The rows are
// composed in a 16-bit (RGB555) image and copied onto the panel in one step.
#include "controls/ControlSurface.h"

#include <QImage>

namespace dy {

class drawCanvasClass;

class MarkerCanvasClass : public ControlSurface {
    Q_OBJECT
public:
    explicit MarkerCanvasClass(QWidget* parent = nullptr) : ControlSurface(parent) {}

    int paintfrom = 0;

    // Paints the panel now, through its own graphics.
    void candraw();
    // Paints the panel's rows for the lists of `canvas` into g.
    void candraw(Graphics& g, drawCanvasClass* canvas);

    const QImage& composed() const { return mpic_; }

private:
    QImage mpic_;
};

} // namespace dy
