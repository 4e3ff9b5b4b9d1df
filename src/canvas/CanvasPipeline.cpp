// The canvas painting pipeline: the whole scene is painted again from the canvas state, in
// one order: ground and grass bands, frame, pitch markings, page outline, watermark, the
// objects bottom first, the pending polygon, the rubber band and the key hint.
#include "canvas/CanvasPipeline.h"

#include "canvas/GroupBoxes.h"
#include "canvas/KeyHints.h"
#include "canvas/PaintBounds.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace dy {

namespace {

// The number at the start of a text: sign, digits, fraction; 0 when there is none.
double leadingNumber(QStringView text) {
    text = text.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) ++end;
    const qsizetype digitsFrom = end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (end < text.size() && text[end] == u'.') {
        ++end;
        while (end < text.size() && text[end].isDigit())
            ++end;
    }
    if (end == digitsFrom) return 0;
    bool ok = false;
    const double v = text.left(end).toDouble(&ok);
    return ok ? v : 0;
}

} // namespace

std::vector<Vertex> parseVertices(const QString& text) {
    std::vector<Vertex> out;
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    out.reserve(std::size_t(fields.size()));
    for (const QString& field : fields) {
        const qsizetype comma = field.indexOf(QLatin1Char(','));
        const QStringView f(field);
        Vertex v;
        v.x = toInt32(leadingNumber(comma < 0 ? f : f.left(comma)));
        if (comma >= 0) v.y = toInt32(leadingNumber(f.mid(comma + 1)));
        out.push_back(v);
    }
    return out;
}

// Runs one step of the pass. A failure ends that step only; its message ("Paint canvas
// Nil Object", ...) is reported after the pass. Other failures pass without a message.
template <typename Step> static void guarded(PaintReport& report, Step&& step) {
    try {
        step();
    } catch (const Failure& f) {
        report.record(failureMessage(QStringLiteral("Paint canvas"), f.kind(), true));
    } catch (...) {
    }
}

void drawCanvasClass::candraw(Graphics& g) {
    if (!host().mainWindowOpened()) return;
    const Graphics::PaintPass pass(g);
    paintReport_.beginPass();
    paintBackground(g);
    paintObjects(g);
    if (groupBoxesStale_) {
        // A member took a new size: its records follow, and the scene is painted again so
        // that every member shows the new handles.
        groupBoxesStale_ = false;
        fitGroupBoxes(*this);
        paintBackground(g);
        paintObjects(g);
    }
    paintOverlays(g);
    paintReport_.finishPass([this](const QString& m) { host().reportPaintFailure(m); });
}

void drawCanvasClass::paintBackground(Graphics& g) {
    guarded(paintReport_, [&] {
        // Bands and frame follow the canvas control's real size (it shrinks with the window).
        const Graphics* own = host().canvasSurface();
        const int canvasWidth = own ? own->width() : kCanvasWidth;
        const int canvasHeight = own ? own->height() : kCanvasHeight;
        g.setOpacity(1.0);
        paintPitchGround(g, fieldscheme, stripeBandHeight(canvasHeight));
        g.setPenWidth(1);
        g.setPenHeight(1);
        g.setForeColor(Color(0x000000));
        g.drawRect(0, 0, canvasWidth, canvasHeight);
    });
    drawfield(&g, fieldtype, 1.0);
    drawprintingmargins(g);
    if (inedit) guarded(paintReport_, [&] { addwatermark(g); });
}

void drawCanvasClass::paintOverlays(Graphics& g) {
    if (pendingPolygon) guarded(paintReport_, [&] { drawthependingpolygon(g); });
    if (draggingtoselect)
        guarded(paintReport_, [&] { drawselectionregion(draggingtoselectx, draggingtoselecty); });
    guarded(paintReport_, [&] { paintKeyHint(g); });
}

void drawCanvasClass::paintObjects(Graphics& g) {
    paintObjectRange(g, 1, objectList.ubound());
}

void drawCanvasClass::paintObjectRange(Graphics& g, std::int32_t first, std::int32_t last) {
    // Bottom first; a failing object is skipped and the rest are painted.
    // An object that can put no pixel on the surface is skipped (its index is still set).
    const int w = g.width(), h = g.height();
    for (std::int32_t i = first; i <= last; ++i)
        guarded(paintReport_, [&] {
            const shapeClass* o = objectList[i].get();
            if (o && whollyOffSurface(*o, w, h)) {
                obji = i;
                targi = i;
                return;
            }
            drawObjectAt(g, i);
        });
}

void drawCanvasClass::paintKeyHint(Graphics& g) {
    KeyHint hint;
    if (!keyHintFor(host().specialKeysStatus(), fieldscheme, &hint)) return;
    const PicturePtr pic = keyHintPicture(hint);
    if (!pic) return; // no picture, no hint
    g.drawPicture(pic.get(), kKeyHintInset, g.height() - kKeyHintInset - pic->height());
}

void drawCanvasClass::redraw() {
    // Whatever changed since the last move step, the next one starts from a full repaint.
    dropDragLayers();
    Graphics* surface = host().canvasSurface();
    if (!surface) return;
    candraw(*surface);
    host().canvasSurfaceChanged();
    host().refreshWindowBottom(17);
}

void drawCanvasClass::drawfield(Graphics* g, std::int32_t type, double scale) {
    const PitchStyle style{fieldscheme, [this](Graphics& sg, int x, int y, int w, int h, double s) {
                               drawstripescheme(sg, x, y, w, h, s);
                           }};
    drawField(g, type, scale, style, printState(), [this](const QString& m) {
        if (paintReport_.active())
            paintReport_.record(m);
        else
            host().reportPaintFailure(m);
    });
}

void drawCanvasClass::drawstripescheme(Graphics& g, std::int32_t x, std::int32_t y, std::int32_t w,
                                       std::int32_t h, double) {
    // The main window's canvas decides whether there are stripes.
    const drawCanvasClass* window = currentCanvas() ? currentCanvas() : this;
    if (window->fieldscheme != kSchemeStriped) return;
    paintStripes(g, x, y, w, h, stripeBandHeight(g.height()));
}

void drawCanvasClass::drawselectionregion(std::int32_t x, std::int32_t y) {
    Graphics* surface = host().canvasSurface();
    if (!surface) throw NilObjectException();
    Graphics& g = *surface;
    // The veil covers the rectangle between the two corners whichever way it was dragged.
    auto clamp = [](std::int64_t v) {
        return int(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const int left = std::min(firstx, x), top = std::min(firsty, y);
    const int w = clamp(std::llabs(std::int64_t(x) - firstx));
    const int h = clamp(std::llabs(std::int64_t(y) - firsty));
    const double opacity = g.opacity();
    g.setForeColor(Color(0x000000));
    g.setOpacity(kBandFillOpacity);
    g.fillRect(left, top, w, h);
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setOpacity(kBandBorderOpacity);
    g.drawRect(left, top, w, h);
    g.setOpacity(opacity);
    drawtargets(x, y);
}

void drawCanvasClass::drawthependingpolygon(Graphics& g) {
    const std::vector<Vertex> vertices = parseVertices(checkNotNil(pendingPolygon)->text);
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setForeColor(host().borderWellColor());
    for (std::size_t k = 1; k < vertices.size(); ++k)
        g.drawLine(vertices[k - 1].x, vertices[k - 1].y, vertices[k].x, vertices[k].y);
    g.setForeColor(kVertexMarkColor);
    for (const Vertex& v : vertices)
        g.fillRect(toInt32(v.x - 2.0), toInt32(v.y - 2.0), kVertexMarkSize, kVertexMarkSize);
}

} // namespace dy
