// Painting a rubber band step without painting the whole drawing again. The drawing without
// the band is kept as a picture, with the ground below it and what each object's handles
// and target cover. A step repaints that picture only where marks changed (the ground, then,
// clipped there, every object that reaches them), copies it onto the surface where marks
// changed and where the band and key hint were and are, and paints band, targets and key
// hint on top. Everywhere else the surface already shows the same pixels as a full repaint.
#include "canvas/DragLayers.h"

#include "canvas/CanvasPipeline.h"
#include "canvas/InkBounds.h"
#include "canvas/KeyHints.h"
#include "canvas/LayerSupport.h"
#include "canvas/PaintBounds.h"
#include "canvas/RubberBand.h"

#include "platform/Graphics.h"

#include <QHash>
#include <QPainter>
#include <algorithm>

namespace dy {

namespace {

enum Look : std::uint8_t { kSelected = 1, kTargeted = 2, kGroupSelected = 4 };

QRect clampedRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, QSize size) {
    auto clamp = [](std::int64_t v, int hi) { return int(std::clamp<std::int64_t>(v, -1, hi)); };
    return QRect(QPoint(clamp(l, size.width()), clamp(t, size.height())),
                 QPoint(clamp(r, size.width()), clamp(b, size.height())));
}

} // namespace

void drawCanvasClass::redrawBandStep() {
    Graphics* surface = host().canvasSurface();
    if (!surface || !host().mainWindowOpened() || !draggingtoselect || pendingPolygon) {
        redraw();
        return;
    }
    if (!bandLayers_) bandLayers_ = std::make_unique<BandLayers>();
    BandLayers& L = *bandLayers_;
    const QSize size(surface->width(), surface->height());
    const QRect whole(QPoint(0, 0), size);
    const std::int32_t n = objectCount();

    // What the layers depend on besides the selection marks.
    std::uint64_t sig = canvasLayerSignature(*this);
    QHash<double, bool> groupSelected; // the last record of a name is the one shown
    for (int g = 1; g <= grouplist.ubound(); ++g) {
        const Groupclass* rec = grouplist[g].get();
        sig = mixSignature(sig, reinterpret_cast<std::uintptr_t>(rec));
        if (!rec) continue;
        sig = mixSignature(sig, std::uint64_t(rec->locked));
        groupSelected.insert(rec->name, rec->selected);
    }
    std::vector<std::uint8_t> looks(std::size_t(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        const shapeClass* o = objectList[i].get();
        sig = mixSignature(sig, reinterpret_cast<std::uintptr_t>(o));
        if (!o) continue;
        sig = mixSignature(sig, std::uint64_t(o->locked));
        std::uint8_t look = (o->selected ? kSelected : 0) | (o->targeted ? kTargeted : 0);
        if (!o->grouplist.isEmpty() &&
            groupSelected.value(o->grouplist[o->grouplist.ubound()], false))
            look |= kGroupSelected;
        looks[std::size_t(i)] = look;
    }

    // What draw() paints after the object itself: its handles and target.
    auto paintMarks = [&](Graphics& g, std::int32_t i) {
        shapeClass* o = objectList[i].get();
        if (!o || whollyOffSurface(*o, size.width(), size.height())) return;
        obji = i;
        targi = i;
        g.setPenHeight(o->getLineSize());
        g.setPenWidth(o->getLineSize());
        o->drawSelection(g);
        if (o->targeted) o->drawtarget(g);
    };
    InkBoundsDevice device(size.width(), size.height());
    // What object i paints (whole) or its handles and target (marks only) cover.
    auto measure = [&](std::int32_t i, bool marksOnly) {
        device.reset();
        QPainter p(&device);
        Graphics g(&p, size.width(), size.height());
        copyGraphicsState(*surface, g);
        try {
            if (!marksOnly) {
                drawObjectAt(g, i);
            } else {
                paintMarks(g, i);
            }
        } catch (...) {
        }
        p.end();
    };
    auto marksNow = [&](std::int32_t i) {
        measure(i, true);
        QRegion r;
        for (const QRect& piece : device.pieces())
            r += inkRepaintRect(piece, size);
        return r;
    };

    // The band and the key hint as they will be painted.
    QRect overlay;
    {
        const BandRect b = bandBetween(firstx, firsty, draggingtoselectx, draggingtoselecty);
        overlay = clampedRect(b.left - 2, b.top - 2, b.right + 2, b.bottom + 2, size);
        KeyHint hint;
        if (keyHintFor(host().specialKeysStatus(), fieldscheme, &hint))
            if (const PicturePtr pic = keyHintPicture(hint))
                overlay |= QRect(kKeyHintInset, size.height() - kKeyHintInset - pic->height(),
                                 pic->width(), pic->height());
        overlay &= whole;
    }

    QRegion dirty;
    paintReport_.beginPass();
    if (!L.valid || L.signature != sig || L.size != size) {
        // Start (or start again): the ground and the whole drawing, then every object's
        // bounds and marks.
        L.valid = false;
        L.size = size;
        L.ground = QImage(size, QImage::Format_RGB32);
        L.ground.fill(Qt::white);
        {
            Graphics g(&L.ground);
            copyGraphicsState(*surface, g);
            const Graphics::PaintPass pass(g);
            paintBackground(g);
        }
        L.scene = L.ground.copy();
        {
            Graphics g(&L.scene);
            copyGraphicsState(*surface, g);
            const Graphics::PaintPass pass(g);
            paintObjectRange(g, 1, n);
        }
        L.bounds.assign(std::size_t(n) + 1, QRect());
        L.marks.assign(std::size_t(n) + 1, QRegion());
        for (std::int32_t i = 1; i <= n; ++i) {
            L.marks[std::size_t(i)] = marksNow(i);
            // The object without its marks: they are its last primitives.
            const std::size_t markPieces = device.pieces().size();
            measure(i, false);
            const std::vector<QRect>& pieces = device.pieces();
            QRect r;
            for (std::size_t k = 0; k + markPieces < pieces.size(); ++k)
                r |= pieces[k];
            L.bounds[std::size_t(i)] = inkRepaintRect(r, size);
        }
        L.looks = std::move(looks);
        L.signature = sig;
        L.valid = true;
        dirty = whole;
    } else {
        // Where marks changed: the old and the new ones.
        QRegion changed;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (looks[std::size_t(i)] == L.looks[std::size_t(i)]) continue;
            QRegion now = marksNow(i);
            changed += L.marks[std::size_t(i)];
            changed += now;
            L.marks[std::size_t(i)] = std::move(now);
            L.looks[std::size_t(i)] = looks[std::size_t(i)];
        }
        changed &= whole;
        if (!changed.isEmpty()) {
            Graphics scene(&L.scene);
            scene.withPainter([&](QPainter& p) {
                p.setClipRegion(changed);
                p.setOpacity(1.0);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(0, 0, L.ground);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                p.setRenderHint(QPainter::TextAntialiasing, true);
                Graphics g(&p, size.width(), size.height());
                copyGraphicsState(*surface, g);
                for (std::int32_t i = 1; i <= n; ++i) {
                    const QRect& b = L.bounds[std::size_t(i)];
                    const QRegion& m = L.marks[std::size_t(i)];
                    if (!b.isNull() && changed.intersects(b))
                        paintObjectRange(g, i, i);
                    else if (!m.isEmpty() && changed.intersects(m))
                        try {
                            paintMarks(g, i); // only its marks reach there
                        } catch (...) {
                        }
                }
            });
        }
        dirty = changed;
        dirty += L.overlay;
        dirty += overlay;
    }
    L.overlay = overlay;

    // The drawing where it changed, then band, targets and key hint on top, as candraw
    // paints them (the targets newly shown change those objects' marks at the next step).
    {
        const Graphics::PaintPass pass(*surface);
        surface->withPainter([&](QPainter& p) {
            p.setClipRegion(dirty);
            p.setOpacity(1.0);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, L.scene);
        });
        if (n >= 1) obji = targi = n; // as after painting every object
        paintOverlays(*surface);
    }
    paintReport_.finishPass([this](const QString& m) { host().reportPaintFailure(m); });
    host().canvasSurfaceChanged();
    host().refreshWindowBottom(17);
}

} // namespace dy
