// Small shapes drawn from stamps give the pixels of the shape painted in place.
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ShapeStamps.h"
#include "platform/VectorShapes.h"

#include <QPainter>
#include <QPixmap>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

using namespace dy;

namespace shapestamps_test {

// A surface of noise, so that a blend rounded otherwise shows.
QImage noise(int w = 64, int h = 48) {
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(5);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rng.generate() | 0xFF000000u);
    return img;
}

// The shape painted in place, as drawObject places it, without stamps.
void paintInPlace(QImage& img, const Object2D& s, double x, double y, double opacity) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(opacity);
    p.translate(x + s.x, y + s.y);
    p.rotate(s.rotation * 180.0 / std::numbers::pi);
    p.scale(s.scale, s.scale);
    s.paint(p);
}

std::unique_ptr<Object2D> bordered(std::unique_ptr<RectShape> r, double border, double width) {
    r->fillColor = Color(30, 140, 220);
    r->fill = 70;
    r->borderColor = Color(250, 240, 10);
    r->border = border;
    r->borderWidth = width;
    return r;
}

// A small picture of stripes, shown through a mask that fades to the right.
std::unique_ptr<Object2D> stripes(double rotation, double scale = 1) {
    auto pic = Picture::create(9, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 9; ++x) {
            pic->setPixel(x, y, y % 3 ? Color(240, 120, 10) : Color(20, 40, 200));
            pic->mask().setPixel(x, y, Color(x * 28, x * 28, x * 28));
        }
    auto shape = std::make_unique<PixmapShape>(pic);
    shape->rotation = rotation;
    shape->scale = scale;
    return shape;
}

struct StampCase {
    const char* name;
    std::function<std::unique_ptr<Object2D>()> make;
};

const StampCase kShapes[] = {
    {"oval dot", [] { return std::make_unique<OvalShape>(4, 4); }},
    {"oval with outline", [] { return bordered(std::make_unique<OvalShape>(9, 7), 100, 2); }},
    {"rect half-seen outline", [] { return bordered(std::make_unique<RectShape>(11, 6), 40, 1); }},
    {"turned scaled rect",
     [] {
         auto r = bordered(std::make_unique<RectShape>(8, 5), 100, 3);
         r->rotation = 0.6;
         r->scale = 1.7;
         return r;
     }},
    {"head with odd outline",
     [] {
         auto f = std::make_unique<FigureShape>();
         f->addLine(0, 0, -9, -4);
         f->addLine(-9, -4, -9, 4);
         f->addLine(-9, 4, 0, 0);
         f->fillColor = Color(200, 0, 0);
         f->border = 100;
         f->borderWidth = 1;
         f->rotation = 2.3;
         return f;
     }},
    {"curve segment",
     [] {
         auto c = std::make_unique<CurveShape>();
         c->x2 = 7;
         c->y2 = -3;
         c->borderWidth = 2;
         c->border = 80;
         return c;
     }},
    {"short cubic",
     [] {
         auto c = std::make_unique<CurveShape>();
         c->order = 2;
         c->x2 = 12;
         c->y2 = 2;
         c->controlX = {3, 9};
         c->controlY = {-6, 7};
         c->borderWidth = 3;
         return c;
     }},
    {"picture", [] { return stripes(0); }},
    {"turned picture", [] { return stripes(0.7); }},
    {"scaled picture", [] { return stripes(0, 1.6); }},
};

// A bent curve 18,000 pixels long from its origin, its outline `width` wide.
CurveShape crossingCurve(double bend, double width, double opacity, Color colour) {
    CurveShape c;
    c.order = 2;
    c.x2 = 18000;
    c.y2 = 18000 - bend;
    c.controlX = {0, 18000 - bend};
    c.controlY = {18000 + bend, 0};
    c.borderColor = colour;
    c.borderWidth = width;
    c.border = opacity;
    return c;
}

#if defined(__x86_64__) || defined(__i386__)
// Whether the processor tells which parts of the vector registers are in use (XGETBV 1).
bool vectorUseReported() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX)) return false;
    return __get_cpuid_count(0xd, 1, &a, &b, &c, &d) && (a & (1u << 2));
}

// Whether the upper halves of the vector registers are in use.
__attribute__((target("xsave"))) bool upperHalvesInUse() {
    return (_xgetbv(1) & 4) != 0;
}
#endif

} // namespace shapestamps_test

using namespace shapestamps_test;

TEST(ShapeStamps, StampedShapesGiveTheInPlacePixels) {
    // Whole and fractional places, partly off every edge; twice each (a look is painted in
    // place when first seen, from its stamp after); at full opacity and at half (painted in place).
    const QPointF places[] = {{20, 20}, {20.25, 19.5}, {1, 2}, {62.6, 46}, {-3, 30}, {33, -2.75}};
    for (const StampCase& c : kShapes)
        for (const double opacity : {1.0, 0.5})
            for (const QPointF& at : places) {
                const auto shape = c.make();
                Picture drawn(noise());
                QImage expected = noise();
                drawn.graphics().setOpacity(opacity);
                for (int twice = 0; twice < 2; ++twice) {
                    drawn.graphics().drawObject(*shape, at.x(), at.y());
                    paintInPlace(expected, *shape, at.x(), at.y(), opacity);
                }
                EXPECT_EQ(drawn.image(), expected)
                    << c.name << " at " << at.x() << "," << at.y() << " opacity " << opacity;
            }
}

TEST(ShapeStamps, OneLookAtManyPlacesInOnePass) {
    // The dots of a dotted line: one shape placed many times, overlapping.
    OvalShape dot(5, 5);
    dot.fillColor = Color(10, 10, 10);
    dot.fill = 60;
    std::vector<Graphics::PlacedObject> placed;
    for (int i = 0; i < 40; ++i)
        placed.push_back({&dot, 2.0 + i * 1.5, 3.0 + (i * 7) % 40});
    Picture drawn(noise());
    QImage expected = noise();
    {
        const Graphics::PaintPass pass(drawn.graphics());
        drawn.graphics().drawObjects(placed);
    }
    for (const auto& o : placed)
        paintInPlace(expected, dot, o.x, o.y, 1.0);
    EXPECT_EQ(drawn.image(), expected);
}

TEST(ShapeStamps, LongCurvesKeptOrPastTheBudgetGiveTheInPlacePixels) {
    // Curves from about +-9,000 crossing a surface of the canvas's size, each painted three
    // times through its own imprint: in place when first seen, then from the imprint made,
    // or in place again once the imprints hold all their budget.
    struct Crossing {
        double x, y, bend, width, opacity;
    } const curves[] = {
        {-9000, -9000, 300, 1, 100}, {-8800.5, -9100, -200, 2, 70}, {-9300, -8700.25, 0, 3, 100}};
    const std::size_t budget = setImprintBudget(0);
    setImprintBudget(budget);
    std::vector<std::unique_ptr<ShapeImprint>> kept; // all stay made
    for (const bool pastTheBudget : {false, true}) {
        // A budget of one byte is held in full by the imprints of the first round.
        setImprintBudget(pastTheBudget ? 1 : budget);
        for (const Crossing& at : curves) {
            const CurveShape c = crossingCurve(at.bend, at.width, at.opacity, Color(200, 30, 60));
            Picture drawn(noise(612, 791));
            QImage expected = noise(612, 791);
            kept.push_back(std::make_unique<ShapeImprint>());
            for (int paint = 0; paint < 3; ++paint) {
                drawn.graphics().drawObject(c, at.x, at.y, *kept.back());
                paintInPlace(expected, c, at.x, at.y, 1.0);
            }
            EXPECT_EQ(drawn.image(), expected)
                << "at " << at.x << "," << at.y << (pastTheBudget ? ", past the budget" : "");
        }
    }
    setImprintBudget(budget);
}

TEST(ShapeStamps, KeptCurvesBlendedIntoTheImageGiveTheInPlacePixels) {
    // A kept imprint is blended straight into images of 32-bit premultiplied or opaque
    // pixels, drawn through the painter on other raster devices (a pixmap) and declined on an
    // image of straight alpha; each on a painter shifted by whole pixels, with curves running
    // off the device's edges.
    enum Device { kImage, kPixmap };
    struct Case {
        const char* name;
        QImage::Format format;
        Device device;
        QPoint shift;
        double bend, width, opacity;
        int kept; // paints of the three from the imprint
    } const cases[] = {
        {"opaque on rgb", QImage::Format_RGB32, kImage, {0, 0}, 300, 3, 100, 2},
        {"translucent on rgb, shifted", QImage::Format_RGB32, kImage, {-40, 25}, -200, 2, 55, 2},
        {"hairline on rgb, shifted", QImage::Format_RGB32, kImage, {300, -350}, 0, 1, 100, 2},
        {"translucent on premultiplied",
         QImage::Format_ARGB32_Premultiplied,
         kImage,
         {7, 3},
         150,
         4,
         40,
         2},
        {"opaque on premultiplied, shifted",
         QImage::Format_ARGB32_Premultiplied,
         kImage,
         {-500, 400},
         -350,
         6,
         100,
         2},
        {"on a pixmap", QImage::Format_RGB32, kPixmap, {9, -4}, -120, 3, 65, 2},
        {"on straight alpha", QImage::Format_ARGB32, kImage, {12, -9}, 250, 3, 70, 0},
    };
    // Noise with translucent pixels where the format holds them.
    const auto surface = [](QImage::Format format) {
        QImage img(240, 180, QImage::Format_ARGB32);
        QRandomGenerator rng(9);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, rng.generate());
        return img.convertToFormat(format);
    };
    for (const Case& c : cases) {
        const CurveShape curve = crossingCurve(c.bend, c.width, c.opacity, Color(30, 200, 90));
        // The curve's middle near the middle of the device.
        const double x = -8880 + 3 * c.bend / 8 - c.shift.x(),
                     y = -8910.5 - c.bend / 4 - c.shift.y();
        QImage expected = surface(c.format), image = expected.copy();
        QPixmap pixmap = c.device == kPixmap ? QPixmap::fromImage(image) : QPixmap();
        if (c.device == kPixmap) expected = pixmap.toImage();
        ShapeImprint kept;
        int fromKept = 0;
        for (int paint = 0; paint < 3; ++paint) {
            {
                QPainter p;
                if (c.device == kPixmap)
                    p.begin(&pixmap);
                else
                    p.begin(&image);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.translate(c.shift);
                if (kept.draw(p, curve, x, y)) {
                    ++fromKept;
                } else {
                    p.translate(x + curve.x, y + curve.y);
                    curve.paint(p);
                }
            }
            paintInPlace(expected, curve, x + c.shift.x(), y + c.shift.y(), 1.0);
        }
        EXPECT_EQ(fromKept, c.kept) << c.name;
        EXPECT_EQ(c.device == kPixmap ? pixmap.toImage() : image, expected) << c.name;
    }
}

TEST(ShapeStamps, KeptCurvesBlendWithTheUpperVectorHalvesFree) {
    // Qt's AVX2 fills can leave the upper halves of the vector registers in use, which makes
    // the SSE blend that follows run several times slower; the blend frees them first.
#if defined(__x86_64__) || defined(__i386__)
    if (!vectorUseReported()) GTEST_SKIP() << "the processor does not report vector use";
    const CurveShape curve = crossingCurve(200, 2, 80, Color(30, 200, 90));
    QImage image = noise(612, 791);
    ShapeImprint kept;
    int fromKept = 0;
    bool filledWide = false, freedAfter = false;
    for (int paint = 0; paint < 3; ++paint) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(image.rect(), QColor(20, 120, 40));
        filledWide = upperHalvesInUse();
        if (kept.draw(p, curve, -9000, -9000)) {
            freedAfter = !upperHalvesInUse();
            ++fromKept;
        }
    }
    ASSERT_EQ(fromKept, 2);
    if (!filledWide) GTEST_SKIP() << "Qt's fill left the vector registers free here";
    EXPECT_TRUE(freedAfter);
#else
    GTEST_SKIP() << "no wide vector registers";
#endif
}
