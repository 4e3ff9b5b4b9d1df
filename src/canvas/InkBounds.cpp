// The recording engine behind InkBoundsDevice.
#include "canvas/InkBounds.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextItem>

namespace dy {

namespace {

// It claims every feature, so QPainter passes primitives to it as they are rather than breaking
// them down. It only measures them.
class BoundsEngine : public QPaintEngine {
public:
    BoundsEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // The union of all pieces. It stays a null QRect until the first add, because uniting a null
    // rect with r gives r.
    QRect bounds;
    std::vector<QRect> pieces;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the transform and pen matter for coverage. A pen reaches its full width on each side,
    // and never less than 1 even for a zero-width pen. NoPen reaches 0, so a width-3 pen grows a
    // path's box by 3 all round.
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
        if (s.state() & QPaintEngine::DirtyPen) {
            const QPen pen = s.pen();
            penReach_ = pen.style() == Qt::NoPen ? 0.0 : qMax(1.0, pen.widthF());
        }
    }

    // A path's bounding rect leaves out its stroke, so the pen reach is added.
    void drawPath(const QPainterPath& path) override { add(path.boundingRect(), penReach_); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect(), penReach_);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { add(r, 0); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        add(r, 0);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { add(r, 0); }
    // The box runs from the baseline up by the ascent, spans the item's width and the font's
    // height, and is united with the glyphs' own bounds. It is then padded by a quarter of the
    // font's widest character.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFontMetricsF fm(item.font());
        QRectF r(p.x(), p.y() - fm.ascent(), item.width(), fm.height());
        r |= fm.boundingRect(item.text()).translated(p);
        add(r, fm.maxWidth() / 4);
    }

private:
    // Growing happens before mapping, so the reach scales with the transform. toAlignedRect rounds
    // outwards to whole device pixels.
    void add(const QRectF& r, double reach) {
        const QRectF grown = r.adjusted(-reach, -reach, reach, reach);
        const QRect piece = transform_.mapRect(grown).toAlignedRect();
        bounds |= piece;
        pieces.push_back(piece);
    }

    QTransform transform_;
    double penReach_ = 1.0;
};

} // namespace

InkBoundsDevice::InkBoundsDevice(int width, int height)
    : width_(width), height_(height), engine_(std::make_unique<BoundsEngine>()) {}

InkBoundsDevice::~InkBoundsDevice() = default;

QPaintEngine* InkBoundsDevice::paintEngine() const {
    return engine_.get();
}

QRect InkBoundsDevice::bounds() const {
    // The cast holds because the constructor always makes a BoundsEngine.
    return static_cast<const BoundsEngine*>(engine_.get())->bounds;
}

const std::vector<QRect>& InkBoundsDevice::pieces() const {
    return static_cast<const BoundsEngine*>(engine_.get())->pieces;
}

void InkBoundsDevice::reset() {
    static_cast<BoundsEngine*>(engine_.get())->bounds = QRect();
    static_cast<BoundsEngine*>(engine_.get())->pieces.clear();
}

// A fixed 96 dpi device, so millimetres are pixels times 25.4 / 96; 960 pixels give 254 mm.
// Unlisted metrics report 0.
int InkBoundsDevice::metric(PaintDeviceMetric m) const {
    switch (m) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmWidthMM:
        return width_ * 254 / 960;
    case PdmHeightMM:
        return height_ * 254 / 960;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace dy
