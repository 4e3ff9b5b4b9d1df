// Painting a move step without painting the whole drawing again. The scene below the first
// object that follows the move is kept as a picture; each step repaints only where the
// moving objects were and are now: that picture, then, clipped to those places, every
// object from the first moving one up that reaches them, and the key hint. Everywhere else
// the canvas already shows the same pixels, so the result equals a full repaint.
#include "canvas/DragLayers.h"

#include "canvas/InkBounds.h"
#include "canvas/LayerSupport.h"

#include "platform/Graphics.h"

#include <QPainter>
#include <QRegion>
#include <QSet>
#include <functional>

namespace dy {

void drawCanvasClass::dropDragLayers() {
    if (dragLayers_) dragLayers_->valid = false;
    if (bandLayers_) bandLayers_->valid = false;
}

void drawCanvasClass::redrawMoveStep() {
    Graphics* surface = host().canvasSurface();
    if (!surface || !host().mainWindowOpened() || draggingtoselect || pendingPolygon) {
        redraw();
        return;
    }
    if (!dragLayers_) dragLayers_ = std::make_unique<DragLayers>();
    DragLayers& L = *dragLayers_;
    const QSize size(surface->width(), surface->height());

    // What the layers depend on besides the moving objects' geometry.
    std::uint64_t sig = canvasLayerSignature(*this);
    QSet<double> selectedGroups;
    for (int g = 1; g <= grouplist.ubound(); ++g) {
        const Groupclass* rec = grouplist[g].get();
        if (!rec) continue;
        sig = mixSignature(sig, std::uint64_t(rec->selected) << 1 | rec->locked);
        if (rec->selected) selectedGroups.insert(rec->name);
    }
    std::vector<std::int32_t> changing;
    for (std::int32_t i = 1; i <= objectCount(); ++i) {
        const shapeClass* o = objectList[i].get();
        sig = mixSignature(sig, reinterpret_cast<std::uintptr_t>(o));
        if (!o) continue;
        sig = mixSignature(sig, std::uint64_t(o->selected) << 2 | std::uint64_t(o->locked) << 1 |
                                    o->targeted);
        // Its own handles, or those of its group's box, follow the move.
        if (o->selected || (!o->grouplist.isEmpty() &&
                            selectedGroups.contains(o->grouplist[o->grouplist.ubound()])))
            changing.push_back(i);
    }

    InkBoundsDevice device(size.width(), size.height());
    auto measure = [&](std::int32_t i) {
        device.reset();
        QPainter p(&device);
        Graphics g(&p, size.width(), size.height());
        copyGraphicsState(*surface, g);
        try {
            drawObjectAt(g, i);
        } catch (...) {
        }
        p.end();
        return inkRepaintRect(device.bounds(), size);
    };

    if (!L.valid || L.signature != sig || L.size != size || changing.empty()) {
        // Start (or start again): a full repaint, then the layers for the next steps.
        redraw();
        L.valid = false;
        if (changing.empty()) return;
        L.first = changing.front();
        L.changing = std::move(changing);
        L.size = size;
        L.below = QImage(size, QImage::Format_RGB32);
        L.below.fill(Qt::white);
        {
            Graphics g(&L.below);
            copyGraphicsState(*surface, g);
            paintReport_.beginPass();
            paintBackground(g);
            paintObjectRange(g, 1, L.first - 1);
            paintReport_.finishPass([this](const QString& m) { host().reportPaintFailure(m); });
        }
        L.bounds.assign(std::size_t(objectCount()) + 1, QRect());
        for (std::int32_t i = L.first; i <= objectCount(); ++i)
            L.bounds[std::size_t(i)] = measure(i);
        L.signature = sig;
        L.valid = true;
        return;
    }

    // Where the moving objects were and are now.
    QRegion dirty;
    for (std::int32_t i : L.changing) {
        QRect& b = L.bounds[std::size_t(i)];
        const QRect now = measure(i);
        dirty += b;
        dirty += now;
        b = now;
    }
    dirty &= QRect(QPoint(0, 0), size);
    if (!dirty.isEmpty()) {
        paintReport_.beginPass();
        surface->withPainter([&](QPainter& p) {
            // The scene below, copied rectangle by rectangle: a plain copy of lines, where
            // one clipped draw of the whole picture blends it span by span.
            p.setClipping(false);
            p.setOpacity(1.0);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& r : dirty)
                p.drawImage(r.topLeft(), L.below, r);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setClipRegion(dirty);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            Graphics g(&p, size.width(), size.height());
            copyGraphicsState(*surface, g);
            for (std::int32_t i = L.first; i <= objectCount(); ++i) {
                const QRect& b = L.bounds[std::size_t(i)];
                if (b.isNull() || !dirty.intersects(b)) continue;
                paintObjectRange(g, i, i);
            }
            paintOverlays(g);
        });
        paintReport_.finishPass([this](const QString& m) { host().reportPaintFailure(m); });
    }
    host().canvasSurfaceChanged();
    host().refreshWindowBottom(17);
}

} // namespace dy
