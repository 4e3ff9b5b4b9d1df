// Footprint trails, shot lines and dribble lines.
#include "shapes/PathTestSupport.h"
#include "support/CanvasFixture.h"

#include "canvas/PitchMarkings.h"
#include "platform/VectorShapes.h"
#include "shapes/MovementLines.h"
#include "shapes/arrows/PathPainters.h"

#include <cmath>

using namespace dy;
using namespace dy::test;

namespace movement_lines_test {

// Degrees per radian: dividing an angle in degrees by it gives radians, so 450 / kTurn is 450
// degrees in radians.
constexpr double kTurn = 57.2958;

// A footprint trail whose pictures a test can see.
class FootprintProbe : public footprintclass {
public:
    using footprintclass::lfoot;
    using footprintclass::rfoot;
};

// A foot pointing up, sole black and toes red, large enough to tell apart at a quarter.
PicturePtr twoColourFoot() {
    // Both parts span x 8 to 31. The toes take rows 0 to 29 and the sole rows 30 to 79, so the red
    // centre lies on the side the foot points to.
    auto pic = Picture::create(40, 80);
    pic->graphics().setForeColor(Color(0x000000));
    pic->graphics().fillRect(8, 30, 24, 50);
    pic->graphics().setForeColor(Color(0xFF0000));
    pic->graphics().fillRect(8, 0, 24, 30);
    return pic;
}

// Centre of the pixels that a test picks out.
template <typename Pick> QPointF centreOf(const Picture& pic, Pick pick) {
    double x = 0, y = 0;
    int n = 0;
    for (int j = 0; j < pic.height(); ++j)
        for (int i = 0; i < pic.width(); ++i)
            if (pick(pic.pixel(i, j))) {
                x += i;
                y += j;
                ++n;
            }
    // With no matching pixel the centre is (-1,-1), and no division by zero happens.
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

} // namespace movement_lines_test

using namespace movement_lines_test;

TEST(FootprintTrail, OpacityStepsAndPictures) {
    struct Case {
        double fillop;
        int step;
    };
    // Fill opacity rounds up to the next multiple of 10, with at least 10. For example, 10.5 gives
    // 20 and 90.01 gives 100, while anything above 100 gives 0.
    const Case cases[] = {{-5, 10},   {0, 10},  {10, 10},     {10.5, 20}, {20, 20},
                          {20.5, 30}, {55, 60}, {90.01, 100}, {100, 100}, {100.5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(footprintDimness(c.fillop), c.step) << c.fillop;

    // The picture set is installed for this scope, so setfeet takes its feet from it.
    DrawnPathPictures pictures;
    ScopedPathPictures installed(pictures);
    FootprintProbe trail;
    trail.fillop = 100;
    trail.setfeet();
    // Dimness 100 selects feet[9] and dimness 30 selects feet[2], so each step of 10 moves one
    // picture.
    EXPECT_EQ(trail.lfoot, pictures.feet[9]);
    EXPECT_EQ(trail.rfoot, pictures.feet[9]);
    trail.fillop = 20.5;
    trail.setfeet();
    EXPECT_EQ(trail.lfoot, pictures.feet[2]);
    EXPECT_EQ(trail.dimness(), 30);
    // At 150 the dimness is 0 and setfeet keeps the pictures it already had, feet[2].
    trail.fillop = 150; // above 100 the pictures stay
    trail.setfeet();
    EXPECT_EQ(trail.lfoot, pictures.feet[2]);
    EXPECT_EQ(trail.dimness(), 0);
}

TEST(FootprintTrail, FeetStandOnSamplesThreeToTheLastButOne) {
    ShapePtr o = makePath(ObjectKind::footprint, {100, 100}, {200, 100});
    // Five samples: feet stand on sample 3 (172) and sample 4 (158), left first and then right.
    setSamples(*o, {{200, 100}, {186, 100}, {172, 100}, {158, 100}, {144, 100}});
    double angle = 0;
    const std::vector<FootStep> steps = footprintSteps(*o, angle);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].at, QPoint(172, 100));
    EXPECT_TRUE(steps[0].left);
    EXPECT_EQ(steps[1].at, QPoint(158, 100));
    EXPECT_FALSE(steps[1].left);
    // Sample 3 to 4 runs from x 172 to 158. The same rotation is left in angle, which the call
    // writes through its reference.
    EXPECT_DOUBLE_EQ(steps[1].rotation, 450 / kTurn); // steps run back towards P1
    EXPECT_DOUBLE_EQ(angle, 450 / kTurn);
    // Exactly four samples: one left foot on sample 3, turned by the step 3 -> 4.
    setSamples(*o, {{0, 0}, {200, 100}, {186, 110}, {172, 120}});
    const std::vector<FootStep> one = footprintSteps(*o, angle);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].at, QPoint(186, 110));
    EXPECT_TRUE(one[0].left);
    // With three samples there is no sample 3 before a last-but-one, so no steps come back.
    setSamples(*o, {{0, 0}, {200, 100}, {186, 100}});
    EXPECT_TRUE(footprintSteps(*o, angle).empty());
}

TEST(FootprintTrail, FeetPointAlongTheTrailInEveryDirection) {
    // The sample steps run from P2 back towards P1; the toes point towards P2.
    struct Case {
        const char* name;
        QPoint p1, p2;
    };
    const Case cases[] = {
        {"down", {100, 20}, {100, 280}},          {"up", {100, 280}, {100, 20}},
        {"right", {20, 100}, {280, 100}},         {"left", {280, 100}, {20, 100}},
        {"down and right", {40, 40}, {260, 260}},
    };
    const PicturePtr foot = twoColourFoot();
    for (const Case& c : cases) {
        ShapePtr o = makePath(ObjectKind::footprint, c.p1, c.p2);
        o->endgap = 40;
        o->interval = 40;
        Picture pic(300, 300);
        paintFootprintTrail(*o, pic.graphics(), {}, foot, foot, 100);
        double angle = 0;
        const std::vector<FootStep> steps = footprintSteps(*o, angle);
        ASSERT_GE(steps.size(), 2u) << c.name;
        // Each foot: toes nearer P2 than the sole is.
        for (const FootStep& s : steps) {
            Picture one(300, 300);
            // Each foot is redrawn alone at a quarter size and its step's rotation, so its toe and
            // sole centres can be measured without neighbours.
            PixmapShape shape(foot);
            shape.rotation = s.rotation;
            shape.scale = 0.25;
            one.graphics().drawObject(shape, s.at.x(), s.at.y());
            const QPointF toes =
                centreOf(one, [](Color k) { return k.red() > 200 && k.green() < 60; });
            const QPointF sole = centreOf(one, [](Color k) { return k.red() < 60; });
            // toward is the unit vector from P1 to P2.
            const QPointF toward =
                QPointF(c.p2 - c.p1) / std::hypot(c.p2.x() - c.p1.x(), c.p2.y() - c.p1.y());
            const QPointF d = toes - sole;
            // The dot product requires the toes to be more than 4 pixels ahead of the sole along
            // the trail. The cross product keeps them within 1.5 pixels of the trail's line.
            EXPECT_GT(d.x() * toward.x() + d.y() * toward.y(), 4) << c.name;
            EXPECT_LT(std::abs(d.x() * toward.y() - d.y() * toward.x()), 1.5) << c.name;
            // The painted trail shows the same foot at that place.
            EXPECT_EQ(pic.pixel(toInt32(toes.x()), toInt32(toes.y())), Color(0xFF0000)) << c.name;
        }
    }
}

TEST(FootprintTrail, PrintCopyFeetAtTheirOwnSize) {
    DrawnPathPictures pictures;
    ShapePtr o = makePath(ObjectKind::footprint, {20, 50}, {150, 50});
    // The print copy at factor 4 is painted with a printing(4) context into a page large enough
    // for it.
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(700, 400);
    paintFootprintTrail(*copy, page.graphics(), printing(4), pictures.feet[9], pictures.feet[9],
                        100);
    double angle = 0;
    const std::vector<FootStep> steps = footprintSteps(*copy, angle);
    ASSERT_FALSE(steps.empty());
    // A foot turned across the row: 44 long at scale 1.
    int run = 0;
    // Counts non-white pixels along the row through the first foot, 30 pixels either side of it.
    for (int x = steps[0].at.x() - 30; x <= steps[0].at.x() + 30; ++x)
        run += page.pixel(x, steps[0].at.y()) != kWhite;
    // 44 times 0.95 is 41.8, so the run must be between 37.8 and 45.8.
    EXPECT_NEAR(run, 44 * 0.95, 4);
    // A screen object painted while printing keeps a quarter.
    Picture screen(200, 100);
    double a2 = 0;
    paintFootprintTrail(*o, screen.graphics(), printing(4), pictures.feet[9], pictures.feet[9],
                        100);
    const QPoint at = footprintSteps(*o, a2)[0].at;
    run = 0;
    for (int x = at.x() - 10; x <= at.x() + 10; ++x)
        run += screen.pixel(x, at.y()) != kWhite;
    // Painted while printing, the screen object's foot stays at about a quarter size, 11 pixels
    // plus or minus 3.
    EXPECT_NEAR(run, 11, 3);
}

using FootprintFailures = CanvasFixture;

TEST_F(FootprintFailures, ShortSampleListReportsOnceAndDrawsNoHead) {
    DrawnPathPictures pictures;
    ShapePtr o = makePath(ObjectKind::footprint, {20, 50}, {200, 50});
    // county loses its entry 6, so it no longer matches countx. Painting records a single
    // "footprintpaint Out Of Bounds".
    setSamples(*o, {{200, 50}, {186, 50}, {172, 50}, {158, 50}, {144, 50}, {130, 50}});
    o->county.remove(6);
    canvas().objectList.append(o);
    canvas().obji = 1;
    Picture pic(300, 100);
    Graphics& g = pic.graphics();
    g.setForeColor(Color(0x101010));
    paintFootprintTrail(*o, g, {}, pictures.feet[9], pictures.feet[9], 100);
    EXPECT_EQ(host().paintFailures, QStringList{QStringLiteral("footprintpaint Out Of Bounds")});
    EXPECT_NE(pic.pixel(172, 50), kWhite); // the feet before the failure
    EXPECT_EQ(pic.pixel(200, 50), kWhite); // no head
    // The fore colour set before painting is handed back despite the failure.
    EXPECT_EQ(g.foreColor(), Color(0x101010));
    // Missing pictures draw no feet, only the head.
    Picture bare(300, 100);
    ShapePtr plain = makePath(ObjectKind::footprint, {20, 50}, {200, 50});
    // With null pictures no feet are drawn. Every inked pixel lies beyond x 190, near P2 at 200,
    // and no second failure is recorded.
    paintFootprintTrail(*plain, bare.graphics(), {}, nullptr, nullptr, 100);
    for (const QPoint& p : inkedPixels(bare))
        ASSERT_GT(p.x(), 190);
    EXPECT_EQ(host().paintFailures.size(), 1);
}

TEST(ShotLine, BallsOnEveryOddSampleFromTheThirdCounted) {
    ShapePtr curved = makePath(ObjectKind::shot, {100, 100}, {200, 100});
    // The first sample (0,0) is not counted, so the third counted sample is 4 and balls fall on
    // the odd samples 5 and 7.
    setSamples(*curved,
               {{0, 0}, {200, 100}, {195, 100}, {190, 100}, {185, 100}, {180, 100}, {175, 100}});
    std::vector<int> js;
    for (const ShotBall& b : shotLineBalls(*curved))
        js.push_back(b.sample);
    EXPECT_EQ(js, (std::vector<int>{5, 7}));
    ShapePtr straight = makePath(ObjectKind::shot, {100, 100}, {200, 100});
    // All five samples count, so the third counted is 3 and balls fall on 3 and 5.
    setSamples(*straight, {{200, 100}, {195, 100}, {190, 100}, {185, 100}, {180, 100}});
    js.clear();
    for (const ShotBall& b : shotLineBalls(*straight))
        js.push_back(b.sample);
    EXPECT_EQ(js, (std::vector<int>{3, 5}));
    // An edge sample is not counted, but the numbering still counts it.
    setSamples(*straight, {{200, 100}, {195, 0}, {190, 100}, {185, 100}, {180, 100}});
    js.clear();
    for (const ShotBall& b : shotLineBalls(*straight))
        js.push_back(b.sample);
    EXPECT_EQ(js, (std::vector<int>{5}));
}

TEST(ShotLine, OpacityPerStep) {
    struct Case {
        int j, n;
        double opacity;
    };
    // The values follow 1 - 0.75 * j / n. For example, j = 5 and n = 10 gives 0.625, and j = n
    // gives 0.25.
    const Case cases[] = {{1, 4, 1 - 0.75 / 4}, {3, 9, 0.75}, {5, 10, 0.625}, {9, 9, 0.25}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(shotBallOpacity(c.j, c.n), c.opacity);
    ShapePtr o = makePath(ObjectKind::shot, {100, 100}, {150, 100});
    Picture pic(200, 200);
    DrawnPathPictures pictures;
    ScopedPathPictures installed(pictures);
    paintShotLine(*o, pic.graphics(), {});
    const std::vector<ShotBall> balls = shotLineBalls(*o);
    // Painting a fresh 50-pixel shot line gives it 11 samples, so balls fall on 3, 5, 7, 9 and 11.
    ASSERT_EQ(o->countx.ubound(), 11);
    ASSERT_EQ(balls.size(), 5u);
    EXPECT_DOUBLE_EQ(balls.back().opacity, 0.25); // the last sample, t = 1
    // Fainter towards the start.
    for (std::size_t i = 1; i < balls.size(); ++i)
        EXPECT_GT(pic.pixel(balls[i].at.x(), balls[i].at.y()).red(),
                  pic.pixel(balls[i - 1].at.x(), balls[i - 1].at.y()).red());
}

TEST(ShotLine, FadeMatchesAMaskFadedPixelByPixel) {
    DrawnPathPictures pictures;
    ScopedPathPictures installed(pictures);
    // A ground that is not plain, so the opacity shows in every channel.
    const auto ground = [](Picture& p) {
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                p.setPixel(x, y, Color(40 + x % 200, 200, 90));
    };
    for (bool print : {false, true}) {
        ShapePtr o = makePath(ObjectKind::shot, {30, 60}, {170, 40}, Color(), QPoint(60, 0),
                              QPoint(140, 10));
        // When printing, the copy, the context and the 800-pixel pictures all use factor 4.
        ShapePtr painted = print ? printCopyOf(*o, 4) : o;
        const PathPaintContext ctx = print ? printing(4) : PathPaintContext{};
        const int size = print ? 800 : 200;
        Picture ours(size, size), reference(size, size);
        ground(ours);
        ground(reference);
        paintShotLine(*painted, ours.graphics(), ctx);
        // The reference: a ball copy, a new mask faded pixel by pixel for every ball.
        const PicturePtr ball = pictures.shotBall(print), mask = pictures.shotBallMask(print);
        const int n = painted->countx.ubound();
        for (const ShotBall& b : shotLineBalls(*painted)) {
            Picture copy(ball->width(), ball->height());
            copy.graphics().drawPicture(ball.get(), 0, 0);
            auto faded = Picture::create(ball->width(), ball->height());
            faded->graphics().drawPicture(mask.get(), 0, 0);
            const double t = double(b.sample) / n;
            for (int x = 0; x < faded->width(); ++x)
                for (int y = 0; y < faded->height(); ++y) {
                    const int v = faded->pixel(x, y).red();
                    // Each mask value moves a quarter of its gap to 255 per third of t... more
                    // exactly by 0.75 * t * (255 - v). t = 0 keeps v, and v = 0 at t = 1 gives
                    // 191.25.
                    const int w = toInt32(v + t * (255 - v) / 4 * 3);
                    faded->setPixel(x, y, Color(w, w, w));
                }
            copy.setMask(faded);
            // Each ball is drawn with its top-left at the ball point less half the picture's size.
            reference.graphics().drawPicture(&copy, toInt32(b.at.x() - copy.width() / 2.0),
                                             toInt32(b.at.y() - copy.height() / 2.0));
        }
        int worst = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Color a = ours.pixel(x, y), r = reference.pixel(x, y);
                const int d =
                    std::max({std::abs(a.red() - r.red()), std::abs(a.green() - r.green()),
                              std::abs(a.blue() - r.blue())});
                // The head is ours alone.
                if (std::hypot(x - painted->x2, y - painted->y2) < 11 * (print ? 4 : 1)) continue;
                worst = std::max(worst, d);
            }
        // Every other pixel may differ from the reference by at most 2 in any channel.
        EXPECT_LE(worst, 2) << (print ? "print" : "screen");

        // Checks that the comparison covered more than five balls.
        EXPECT_GT(shotLineBalls(*painted).size(), 5u);
    }
}

using ShotLineFailures = CanvasFixture;

TEST_F(ShotLineFailures, MissingBallPictureFailsBeforeDrawingAndTheCanvasGoesOn) {
    host().opened = true;
    // A picture source that returns null for every picture.
    class NoPictures : public PathPictureSource {
    public:
        PicturePtr footprint(std::int32_t) override { return nullptr; }
        PicturePtr shotBall(bool) override { return nullptr; }
        PicturePtr shotBallMask(bool) override { return nullptr; }
    } none;
    ScopedPathPictures installed(none);
    // With no pitch, the page is inked only by the frame and the objects.
    canvas().fieldtype = kNoPitch;
    canvas().objectList.append(makePath(ObjectKind::shot, {20, 20}, {80, 20}));
    canvas().objectList.append(makePath(ObjectKind::straightArrow, {20, 60}, {80, 60}));
    Picture page(100, 100);
    canvas().candraw(page.graphics());
    // The missing ball is reported once at the canvas level and nothing of the shot line is drawn.
    // The straight arrow after it still paints, so (50,60) is black.
    EXPECT_EQ(host().paintFailures, QStringList{QStringLiteral("Paint canvas Nil Object")});
    for (const QPoint& p : inkedPixels(page)) // nothing of the shot line (the frame aside)
        ASSERT_TRUE(p.y() > 40 || p.x() == 0 || p.y() == 0) << p.x() << "," << p.y();
    EXPECT_EQ(page.pixel(50, 60), kBlack);
}

TEST(DribbleLine, WorkedExample) {
    ShapePtr o = makePath(ObjectKind::dribble, {200, 100}, {300, 100}, Color(0x0000C0));
    setSamples(*o, {{0, 0}, {300, 100}, {292, 100}, {284, 100}, {276, 100}});
    // The first corner is P2's sample. (288,96) lies 4 above the midpoint of 292 and 284, and
    // (280,104) lies 4 below the midpoint of 284 and 276.
    EXPECT_EQ(dribbleCorners(*o, 4), (std::vector<QPoint>{{300, 100}, {288, 96}, {280, 104}}));
    Picture pic(400, 200);
    paintDribbleLine(*o, pic.graphics(), {});
    // Painting sets the interval to 8 and keeps the given five samples instead of resampling.
    EXPECT_EQ(o->interval, 8);
    EXPECT_EQ(o->countx.ubound(), 5); // kept
    // Dots 4 x 4 with their corners at (286, 94) and (278, 102), fully opaque.
    for (const QPoint corner : {QPoint(286, 94), QPoint(278, 102)}) {
        for (int dy = 1; dy < 3; ++dy)
            for (int dx = 1; dx < 3; ++dx)
                EXPECT_EQ(pic.pixel(corner.x() + dx, corner.y() + dy), Color(0x0000C0));
        EXPECT_EQ(pic.pixel(corner.x() - 1, corner.y() - 1), kWhite);
    }
    EXPECT_NE(pic.pixel(284, 100), kWhite); // the stroke between them
}

TEST(DribbleLine, CornerCountsAndANewLine) {
    ShapePtr o = makePath(ObjectKind::dribble, {200, 100}, {300, 100});
    setSamples(*o, {{0, 0}, {300, 100}, {292, 100}, {284, 100}});
    EXPECT_EQ(dribbleCorners(*o, 4), (std::vector<QPoint>{{300, 100}, {288, 96}}));
    // Three samples give only the first corner, and two give none.
    setSamples(*o, {{0, 0}, {300, 100}, {292, 100}}); // one corner: no stroke
    EXPECT_EQ(dribbleCorners(*o, 4), (std::vector<QPoint>{{300, 100}}));
    setSamples(*o, {{300, 100}, {292, 100}});
    EXPECT_TRUE(dribbleCorners(*o, 4).empty());
    ShapePtr fresh = makePath(ObjectKind::dribble, {100, 100}, {180, 100});
    Picture pic(300, 200);
    paintDribbleLine(*fresh, pic.graphics(), {});
    EXPECT_EQ(fresh->interval, 8);
    // An 80-pixel path sampled 8 apart has 11 samples. They run back from P2 at 180, so sample 2
    // is at 172.
    ASSERT_EQ(fresh->countx.ubound(), 11); // 8 apart along the straight path
    EXPECT_EQ(fresh->countx[2], 172);
    // Corners alternate 4 pixels to either side of the path.
    const std::vector<QPoint> v = dribbleCorners(*fresh, 4);
    for (std::size_t k = 1; k < v.size(); ++k)
        EXPECT_EQ(std::abs(v[k].y() - 100), 4) << k;
    // From the second corner on, neighbours sit on opposite sides: their y values sum to 200, one
    // at 96 and the next at 104.
    for (std::size_t k = 2; k < v.size(); ++k)
        EXPECT_EQ(v[k].y() + v[k - 1].y(), 200) << k;
}

TEST(DribbleLine, PrintCopyAndOpacity) {
    ShapePtr o = makePath(ObjectKind::dribble, {100, 100}, {180, 100});
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(800, 600);
    Graphics& g = page.graphics();
    paintDribbleLine(*copy, g, printing(4));
    // Printing at factor 4 makes the interval 32 and the corner offset 16, around y 400, which is
    // 100 times 4.
    EXPECT_EQ(copy->interval, 32);
    const std::vector<QPoint> v = dribbleCorners(*copy, 16);
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(std::abs(v[2].y() - 400), 16);
    // A 16 x 16 dot with its corner 8 above and left of the point.
    EXPECT_NE(page.pixel(v[2].x(), v[2].y()), kWhite);
    // The dot is 16 wide with its corner 8 to the left, so 7 left of the point is still inside it.
    EXPECT_NE(page.pixel(v[2].x() - 7, v[2].y()), kWhite);
    EXPECT_EQ(g.penWidth(), 1); // the pen is handed back
    // Fill opacity 0: the strokes vanish, the dots stay.
    ShapePtr faint = makePath(ObjectKind::dribble, {100, 100}, {180, 100}, Color(0x000000));
    // Fill opacity 0 hides the strokes while the dots stay black. The midpoint of corners 2 and 3
    // lies on a stroke only, so it stays white.
    faint->fillop = 0;
    Picture pic(300, 200);
    paintDribbleLine(*faint, pic.graphics(), {});
    const std::vector<QPoint> c = dribbleCorners(*faint, 4);
    EXPECT_EQ(pic.pixel(c[2].x(), c[2].y()), kBlack);
    const QPoint mid = (c[2] + c[3]) / 2;
    EXPECT_EQ(pic.pixel(mid.x(), mid.y()), kWhite);
}
