#pragma once
// The benchmarks' common drawing: objects of every kind in turn, spread over the pitch.
#include "canvas/CanvasPipeline.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Picture.h"

#include "PlacedObject.h"

namespace dy::bench {

// Adds the i-th object of the spread with its kind and size, placed as the program places it.
inline void addSpreadObject(drawCanvasClass& canvas, int i, int kind, int w = 40, int h = 30) {
    addPlaced(canvas, kind, 60 + (i * 37) % 480, 60 + (i * 53) % 660, w, h);
}

// The kind of the i-th object of the spread.
inline int spreadKind(int i) {
    return 1 + i % 22;
}

// The repaint drawing: a canvas of its own on a striped full field, painting into its own
// surface, with n objects of the spread.
struct RepaintDrawing {
    ScopedCanvas canvas;
    Picture surface{kCanvasWidth, kCanvasHeight};

    explicit RepaintDrawing(int n) {
        PlainCanvasHost& host = canvas->plainHost();
        host.opened = true;
        host.visible = true;
        host.surface = &surface.graphics();
        canvas->fieldtype = kFullField;
        canvas->fieldscheme = kSchemeStriped;
        for (int i = 0; i < n; ++i)
            addSpreadObject(*canvas, i, spreadKind(i));
    }
};

} // namespace dy::bench
