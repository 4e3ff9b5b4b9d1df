// Presses while a click-drawn tool is armed: the two points of a line tool, or the corners
// of a polygon until a click lands near its first corner.
#include "canvas/CanvasPipeline.h"
#include "canvas/CanvasTools.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/Boxes.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Numbers.h"

#include <cstdlib>

namespace dy {

const ClickTool* armedClickTool(const CanvasHost& host) {
    for (const ClickTool& t : kArmedTools)
        if (host.paletteButtonState(t.button) == t.state) return &t;
    return nullptr;
}

namespace {

QString corner(std::int32_t x, std::int32_t y) {
    return QString::number(x) + QLatin1Char(',') + QString::number(y);
}

// With Shift, a click follows the axis along which it moved more from the reference
// point (a tie counts as vertical): it keeps the other coordinate of the tied point.
Vertex shiftClick(std::int32_t x, std::int32_t y, std::int32_t refx, std::int32_t refy,
                  Vertex tied) {
    const std::int64_t dx = std::int64_t(x) - refx, dy = std::int64_t(y) - refy;
    if (std::llabs(dy) < std::llabs(dx)) return {x, tied.y};
    return {tied.x, y};
}

} // namespace

void drawCanvasClass::paintPointMark(std::int32_t x, std::int32_t y) {
    Graphics* g = host().canvasSurface();
    if (!g) return;
    g->setForeColor(kVertexMarkColor);
    g->fillRect(toInt32(x - 2.0), toInt32(y - 2.0), kVertexMarkSize, kVertexMarkSize);
    g->setForeColor(Color(0, 0, 0));
}

bool drawCanvasClass::toolClicksPending() const {
    return (firstdownx != 0 || pendingPolygon) && armedClickTool(host());
}

bool drawCanvasClass::toolPress(std::int32_t x, std::int32_t y) {
    const ClickTool* tool = armedClickTool(host());
    if (!tool) return false;
    const bool polygon = tool->polygon();

    if (firstdownx == 0) {
        if (polygon) {
            firstdownx = lastdownx = x;
            firstdowny = lastdowny = y;
            auto p = std::make_shared<polygonClass>();
            p->borderclr = host().borderColor();
            p->fillclr = host().fillColor();
            p->text = corner(x, y);
            pendingPolygon = std::move(p);
        } else {
            firstdownx = x;
            firstdowny = y;
            paintPointMark(x, y);
        }
        return true;
    }
    if (secdownx != 0) return true; // both points set: the release finishes the tool

    const bool shift = keyState().shift();
    if (polygon) {
        polygonClass& p = *checkNotNil(pendingPolygon);
        if (shift) {
            const std::vector<Vertex> corners = parseVertices(p.text);
            const Vertex last = corners.empty() ? Vertex{} : corners.back();
            const Vertex v = shiftClick(x, y, lastdownx, lastdowny, last);
            p.text += QLatin1Char(' ') + corner(v.x, v.y);
            lastdownx = x;
            lastdowny = y;
        } else if (std::abs(std::int64_t(x) - firstdownx) <= kClosePolygonDistance &&
                   std::abs(std::int64_t(y) - firstdowny) <= kClosePolygonDistance) {
            secdownx = x;
            secdowny = y;
            completedPendingPolygon = true;
        } else {
            p.text += QLatin1Char(' ') + corner(x, y);
            lastdownx = x;
            lastdowny = y;
        }
        return true;
    }
    if (shift) {
        const Vertex v = shiftClick(x, y, firstdownx, firstdowny, {firstdownx, firstdowny});
        secdownx = v.x;
        secdowny = v.y;
    } else {
        secdownx = x;
        secdowny = y;
        paintPointMark(x, y);
    }
    return true;
}

} // namespace dy
