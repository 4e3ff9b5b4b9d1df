/*
 * Builds the shared context of the path painters from the program's print state and gives them a
 * reach rectangle, a guard that restores pen state, failure reporting through the current canvas
 * and the picture source. Pictures come from an installed source when one is set, else from the
 * catalogue.
 */
#include "shapes/arrows/PathPaint.h"

#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "shapes/shapeClass.h"

namespace dy {

// Sizes grow only when printing is on and the object itself is a print object.
bool PathPaintContext::printCopy(const shapeClass& o) const {
    return printison && o.isprintobject;
}

PathPaintContext PathPaintContext::current() {
    const PrintState& p = printState();
    // seen stays unset, so every mark on the surface is placed.
    return PathPaintContext{p.printison, p.printmultx, p.printmulty, std::nullopt};
}

QRect markReach(const Graphics& g, const PathPaintContext& ctx, int margin) {
    // A 100x50 surface with margin 6 gives left -6, top -6, width 112, height 62.
    const QRect seen = ctx.seen ? *ctx.seen : QRect(0, 0, g.width(), g.height());
    return seen.adjusted(-margin, -margin, margin, margin);
}

GraphicsStateGuard::GraphicsStateGuard(Graphics& g)
    : g_(g), fore_(g.foreColor()), penWidth_(g.penWidth()), penHeight_(g.penHeight()),
      opacity_(g.opacity()) {}

// Runs on unwinding too, so a thrown failure still hands back the pen, colour and opacity.
GraphicsStateGuard::~GraphicsStateGuard() {
    g_.setForeColor(fore_);
    g_.setPenWidth(penWidth_);
    g_.setPenHeight(penHeight_);
    g_.setOpacity(opacity_);
}

void reportPathPaintFailure(const QString& operation, FailureKind kind, bool shortMismatch) {
    // Without a current canvas the failure is dropped.
    if (drawCanvasClass* canvas = currentCanvas())
        canvas->host().reportPaintFailure(failureMessage(operation, kind, shortMismatch));
}

std::int32_t currentPaintIndex() {
    const drawCanvasClass* canvas = currentCanvas();
    return canvas ? canvas->obji : 0;
}

namespace {

PathPictureSource*& installedSource() {
    // One pointer shared by pathPictures and the scoped installers; null selects the catalogue.
    static PathPictureSource* source = nullptr;
    return source;
}

} // namespace

PathPictureSource& catalogueFootprintsAndBalls(); // PathPictures.cpp

PathPictureSource& pathPictures() {
    PathPictureSource* s = installedSource();
    return s ? *s : catalogueFootprintsAndBalls();
}

ScopedPathPictures::ScopedPathPictures(PathPictureSource& source) : previous_(installedSource()) {
    // Nested scopes must end in reverse order, or a stale source comes back.
    installedSource() = &source;
}

ScopedPathPictures::~ScopedPathPictures() {
    installedSource() = previous_;
}

} // namespace dy
