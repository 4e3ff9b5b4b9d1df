// The canvas painting pipeline: order of the layers, objects bottom first with their
// painting indices, failures skipped and reported once after the pass, the pending polygon,
// the rubber band and the key hints.
#include "assets/Pictures.h"
#include "canvas/CanvasPipeline.h"
#include "canvas/KeyHints.h"
#include "canvas/PitchGround.h"
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "shapes/Boxes.h"
#include "shapes/PreferencesModule.h"
#include "support/Colors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace canvas_pipeline_test {

// Used both as the probe objects' fill and as the expected colour of the pending polygon's vertex
// marks.
const Color kRed(255, 0, 0);

// An object that fills its box in its colour and notes what the canvas says while it paints.
class ProbeShape : public shapeClass {
public:
    ProbeShape(int l, int t, int w, int h, Color c) : colour(c) {
        left = l;
        top = t;
        width = w;
        height = h;
        init();
    }
    Color colour;
    std::function<void()> fail; // thrown from the paint, when set
    // When set, each paint appends the canvas's obji and targi as they stand at that moment, so a
    // test can check the indices the pipeline assigns during the pass.
    std::vector<std::pair<int, int>>* seen = nullptr;
    // Counts every call to Event_paint, including calls that go on to throw, because the increment
    // comes before fail runs.
    int paints = 0;
    // When nonzero, the paint ends by leaving this pen width and height on the shared Graphics, so
    // a test can see whether later layers set their own pen.
    int lineSizeToLeave = 0;

protected:
    void Event_paint(Graphics& g) override {
        ++paints;
        // Indices are noted before fail runs, so a failing object still appears in seen, and its
        // rectangle is not filled.
        if (seen) seen->push_back({currentCanvas()->obji, currentCanvas()->targi});
        if (fail) fail();
        g.setForeColor(colour);
        g.fillRect(left, top, width, height);
        if (lineSizeToLeave) {
            g.setPenWidth(lineSizeToLeave);
            g.setPenHeight(lineSizeToLeave);
        }
    }
};

// A host whose failure reports note how far the pass had got.
class TracingHost : public PlainCanvasHost {
public:
    // Called at each reportPaintFailure; its results in statesAtReport show how far the pass had
    // got when the report came, for example how often a later object had already been painted.
    std::function<QString()> stateAtReport;
    QStringList statesAtReport;
    void reportPaintFailure(const QString& text) override {
        // The base call comes first, so paintFailures still collects the text that the tests
        // compare.
        PlainCanvasHost::reportPaintFailure(text);
        if (stateAtReport) statesAtReport << stateAtReport();
    }
};

class CanvasPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences and the print state are reset so that a value left by an earlier test cannot
        // change this one's picture.
        resetPreferenceDefaults();
        printState() = PrintState{};
        // An unopened host paints nothing, as the first test shows, so every other test needs
        // opened set.
        host.opened = true;
        host.visible = true;
        // The rubber band draws through the host's surface; without it the band is reported as a
        // Nil Object.
        host.surface = &surface.graphics();
        canvas->setHost(&host);
        canvas->fieldscheme = kSchemeStriped;
        canvas->fieldtype = 8; // no markings unless a test asks
    }
    // The host is declared after the canvas and is destroyed before it, so the canvas is detached
    // here rather than left pointing at a dead host.
    void TearDown() override { canvas->setHost(nullptr); }

    // The list order is the painting order, bottom first; the returned pointer lets a test set
    // fail, seen or the pen after adding.
    std::shared_ptr<ProbeShape> add(int l, int t, int w, int h, Color c) {
        auto s = std::make_shared<ProbeShape>(l, t, w, h, c);
        canvas->objectList.append(s);
        return s;
    }
    // Paints into the same picture the host's surface points at, so layers drawn through either
    // end up in one image.
    void paint() { canvas->candraw(surface.graphics()); }
    Color at(int x, int y) const { return surface.pixel(x, y); }

    ScopedCanvas canvas;
    TracingHost host;
    Picture surface{kCanvasWidth, kCanvasHeight};
};

// 5 % black over a colour.
Color veiled(Color c) {
    // Rounds to the nearest integer, for example red 255 gives 255 × 0.95 + 0.5 = 242.75, stored
    // as 242.
    auto mix = [](int v) { return int(v * 0.95 + 0.5); };
    return Color(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// A tolerance of 2 per channel absorbs rounding differences between this formula and the real
// blend.
bool near(Color a, Color b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// One solid colour lets a test find where a hint picture landed by looking for that colour.
PicturePtr solidPicture(int w, int h, Color c) {
    auto pic = Picture::create(w, h);
    pic->graphics().setForeColor(c);
    pic->graphics().fillRect(0, 0, w, h);
    return pic;
}

} // namespace canvas_pipeline_test

using namespace canvas_pipeline_test;

TEST_F(CanvasPipeline, NothingIsPaintedBeforeTheMainWindowHasOpened) {
    host.opened = false;
    add(10, 10, 20, 20, kRed);
    // The surface is filled first with a colour no layer uses, so any painting at all would show.
    surface.graphics().setForeColor(Color(0x123456));
    surface.graphics().fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    paint();
    EXPECT_EQ(at(300, 300), Color(0x123456));
    // obji still 0 shows the object loop never ran, not just that its output was hidden.
    EXPECT_EQ(canvas->obji, 0);
}

TEST_F(CanvasPipeline, LayersArePaintedInTheirOrder) {
    // Unlike the fixture's 8, fieldtype 0 brings back the markings, so the touch line, halfway
    // line and page outline are there to be covered.
    canvas->fieldtype = 0;
    const Color objA(0x2040A0), objB(0xE0E020), well(0xC000C0), hint(0x00E0E0);
    host.borderWell = well;
    add(90, 290, 30, 20, objA); // covers the left touch line at x 99
    add(95, 295, 10, 10, objB); // on top of A
    // The open polygon runs from (80,300) to (130,300), across both objects, in the host's
    // border-well colour.
    canvas->pendingPolygon = std::make_shared<polygonClass>();
    canvas->pendingPolygon->text = QStringLiteral("80,300 130,300");
    // The band spans (0,0) to (300,789), so every layer under it inside that box comes out veiled,
    // while x 450 lies outside it.
    canvas->draggingtoselect = true;
    canvas->firstx = 0;
    canvas->firsty = 0;
    canvas->draggingtoselectx = 300;
    canvas->draggingtoselecty = 789;
    host.keysStatus = 1;
    // Every hint is a 20×10 block of one colour, so the test can tell whether it sits above or
    // below the veil.
    ScopedKeyHintPictures hints([&](KeyHint) { return solidPicture(20, 10, hint); });
    paint();

    EXPECT_EQ(at(611, 10), kBlack) << "frame over the ground";
    EXPECT_EQ(at(400, 790), kBlack) << "frame over the ground";
    // Rows 70 and 71 lie on the two sides of a stripe border, so each shows one stripe colour.
    EXPECT_EQ(at(450, 71), kPitchLight) << "grass band outside the band veil";
    EXPECT_EQ(at(450, 70), kPitchGreen);
    EXPECT_EQ(at(400, 396), kWhite) << "halfway line over the ground";
    EXPECT_EQ(at(400, 30), kBlack) << "page outline over the ground";
    // (112,292) lies in A (x 90 to 119, y 290 to 309) but outside B (x 95 to 104), and inside the
    // band.
    EXPECT_PRED2(near, at(112, 292), veiled(objA)) << "object over the touch line";
    EXPECT_PRED2(near, at(100, 296), veiled(objB)) << "upper object over the lower";
    EXPECT_PRED2(near, at(115, 300), veiled(well)) << "pending polygon over the objects";
    // (80,300) is both the polygon's first vertex and an end of its line; red there shows the mark
    // is drawn after the line.
    EXPECT_PRED2(near, at(80, 300), veiled(kRed)) << "vertex mark after the line";
    EXPECT_PRED2(near, at(150, 100), veiled(kPitchLight)) << "band veil over the ground";
    // The hint shows at full colour inside the band, so it is painted after the veil.
    EXPECT_EQ(at(35, 755), hint) << "hint over the band veil";
    // Row 745 lies above the 10-row hint, so there the veiled ground shows through.
    EXPECT_PRED2(near, at(35, 745), veiled(kPitchGreen)) << "just above the hint";
}

TEST_F(CanvasPipeline, GroundFollowsTheScheme) {
    const struct {
        int scheme;
        Color row100, row150;
    } cases[] = {{0, kWhite, kWhite},
                 {1, kPitchGreen, kPitchGreen},
                 {2, kPitchLight, kPitchGreen},
                 {7, kPitchGreen, kPitchGreen}};
    // Scheme 0 is plain white, 1 all green, 2 stripes whose rows 100 and 150 differ, and 7 paints
    // like 1 here.
    for (const auto& c : cases) {
        canvas->fieldscheme = c.scheme;
        paint();
        EXPECT_EQ(at(300, 100), c.row100) << c.scheme;
        EXPECT_EQ(at(300, 150), c.row150) << c.scheme;
    }
}

TEST_F(CanvasPipeline, WatermarkOnlyInTheFormationsEditorAndUnderTheObjects) {
    // Counts pixels of exactly mid-grey in a half-open box, the colour the watermark is looked for
    // by.
    auto greyIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y) == Color(128, 128, 128)) ++n;
        return n;
    };
    paint();
    // Outside the formations editor no watermark pixels appear at all.
    EXPECT_EQ(greyIn(130, 200, 480, 320), 0);
    canvas->inedit = true;
    add(130, 200, 120, 30, kRed);
    paint();
    EXPECT_GT(greyIn(250, 200, 480, 320), 0);
    // The object's box (x 130 to 249, y 200 to 229) holds no grey, so the objects are painted
    // after the watermark.
    EXPECT_EQ(greyIn(130, 200, 250, 230), 0) << "the object covers the watermark";
}

TEST_F(CanvasPipeline, ObjectsArePaintedBottomFirstWithTheirIndices) {
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 3; ++i)
        add(10 * i, 10, 5, 5, kRed)->seen = &seen;
    paint();
    // Indices start at 1 and both match the object's position while it paints; after the pass they
    // keep the last object's index.
    const std::vector<std::pair<int, int>> want = {{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(canvas->obji, 3);
    EXPECT_EQ(canvas->targi, 3);

    // With an empty list the indices are left as they were, shown by 7 and 5 surviving the pass.
    canvas->objectList.clear();
    canvas->obji = 7;
    canvas->targi = 5;
    paint();
    EXPECT_EQ(canvas->obji, 7);
    EXPECT_EQ(canvas->targi, 5);
}

TEST_F(CanvasPipeline, FailingObjectIsSkippedAndReportedOnceAfterThePass) {
    auto a = add(10, 10, 10, 10, kRed);
    auto b = add(30, 10, 10, 10, kRed);
    auto c = add(50, 10, 10, 10, kRed);
    b->fail = [] { throw OutOfBoundsException(); };
    // c's paint count at report time tells whether the report came before or after c was painted.
    host.stateAtReport = [&] { return QString::number(c->paints); };
    paint();
    EXPECT_EQ(at(55, 15), kRed) << "objects after the failing one are painted";
    EXPECT_EQ(host.paintFailures, QStringList{"Paint canvas Out Of Bounds"});
    // "1" means c had already been painted once, so the report waits until the loop ends.
    EXPECT_EQ(host.statesAtReport, QStringList{"1"}) << "reported after the last object";

    // The same failure on later passes is not reported again.
    paint();
    paint();
    EXPECT_EQ(host.paintFailures.size(), 1) << "not again on every repaint";

    // One pass without a failure re-arms the report, so the next failure is reported once more.
    b->fail = nullptr;
    paint();
    b->fail = [] { throw OutOfBoundsException(); };
    paint();
    EXPECT_EQ(host.paintFailures.size(), 2) << "reported again after a clean pass";
}

TEST_F(CanvasPipeline, FailureMessagesByKind) {
    const struct {
        std::function<void()> thrower;
        QStringList messages;
    } cases[] = {
        {[] { throw NilObjectException(); }, {"Paint canvas Nil Object"}},
        {[] { throw TypeMismatchException(); }, {"Paint canvas Mismatch"}},
        {[] { throw std::runtime_error("other"); }, {}},
    };
    // A fresh canvas and host for each case keep an earlier case's report from holding back the
    // next one's.
    for (const auto& k : cases) {
        ScopedCanvas fresh;
        TracingHost h;
        h.opened = true;
        fresh->setHost(&h);
        auto s = std::make_shared<ProbeShape>(0, 0, 5, 5, kRed);
        s->fail = k.thrower;
        fresh->objectList.append(s);
        fresh->objectList.append(std::make_shared<ProbeShape>(100, 100, 5, 5, kRed));
        fresh->candraw(surface.graphics());
        EXPECT_EQ(h.paintFailures, k.messages);
        // In every case, including the runtime_error that yields no message, the object after the
        // failing one is still painted.
        EXPECT_EQ(surface.pixel(102, 102), kRed);
        fresh->setHost(nullptr);
    }
}

TEST_F(CanvasPipeline, EmptySlotInTheListIsANilObject) {
    // A null slot is reported like a Nil Object exception and the object after it is still
    // painted.
    canvas->objectList.append(nullptr);
    add(100, 100, 5, 5, kRed);
    paint();
    EXPECT_EQ(host.paintFailures, QStringList{"Paint canvas Nil Object"});
    EXPECT_EQ(at(102, 102), kRed);
}

TEST_F(CanvasPipeline, FrameAndPendingPolygonUseAOnePixelPen) {
    canvas->fieldscheme = kSchemeGreen;
    add(300, 300, 5, 5, kRed)->lineSizeToLeave = 6;
    canvas->pendingPolygon = std::make_shared<polygonClass>();
    canvas->pendingPolygon->text = QStringLiteral("100,500 200,500");
    host.borderWell = kWhite;
    paint();
    // The first pass leaves the object's pen of 6 on the surface, so only the second pass shows
    // whether the frame and polygon set a one-pixel pen again.
    paint(); // the frame now follows an object that left a pen of 6
    EXPECT_EQ(at(0, 400), kBlack);
    // One pixel of frame at x 0 and ground at x 1, and likewise the line at row 500 with ground at
    // row 501, show a one-pixel pen.
    EXPECT_EQ(at(1, 400), kPitchGreen);
    EXPECT_EQ(at(150, 500), kWhite);
    EXPECT_EQ(at(150, 501), kPitchGreen);
}

TEST_F(CanvasPipeline, PendingPolygonIsAnOpenOutlineWithMarks) {
    canvas->fieldscheme = kSchemeWhite;
    host.borderWell = Color(0x0000FF);
    canvas->pendingPolygon = std::make_shared<polygonClass>();
    canvas->pendingPolygon->text = QStringLiteral("200,200");
    paint();
    // A single vertex is marked by a red square from 198 to 201 on both axes, one more pixel down
    // and right than up and left of 200.
    EXPECT_EQ(at(198, 198), kRed);
    EXPECT_EQ(at(201, 201), kRed);
    EXPECT_EQ(at(202, 202), kWhite);
    EXPECT_EQ(at(197, 200), kWhite);

    canvas->pendingPolygon->text = QStringLiteral("200,200 300,200 300,300");
    paint();
    EXPECT_EQ(at(250, 200), Color(0x0000FF));
    EXPECT_EQ(at(300, 250), Color(0x0000FF));
    // (250,250) lies on the line from the last vertex back to the first, which is not drawn.
    EXPECT_EQ(at(250, 250), kWhite) << "no closing line";
    // The last vertex is marked like the first.
    EXPECT_EQ(at(300, 300), kRed);
}

TEST(PendingPolygonText, VerticesAreReadFieldByField) {
    const struct {
        const char* text;
        std::vector<Vertex> want;
    } cases[] = {
        {"120,340 180,362 205,410", {{120, 340}, {180, 362}, {205, 410}}},
        {"7,9", {{7, 9}}},
        {"", {}},
        {"  3,4   5,6 ", {{3, 4}, {5, 6}}},
        {"-5,12.7", {{-5, 12}}},
        {"8", {{8, 0}}},
        {"x,3", {{0, 3}}},
        {"99999999999,1", {{2147483647, 1}}},
    };
    // Pairs are split by whitespace and the numbers by a comma; a fraction is cut (12.7 gives 12),
    // a missing or non-numeric field gives 0, and a number too large for an int is held at
    // 2147483647.
    for (const auto& c : cases)
        EXPECT_EQ(parseVertices(QString::fromUtf8(c.text)), c.want) << c.text;
}

TEST_F(CanvasPipeline, RubberBandCoversTheRectangleBetweenItsCorners) {
    canvas->fieldscheme = kSchemeWhite;
    auto bandImage = [&](int fx, int fy, int x, int y) {
        canvas->draggingtoselect = true;
        canvas->firstx = fx;
        canvas->firsty = fy;
        canvas->draggingtoselectx = x;
        canvas->draggingtoselecty = y;
        paint();
        return surface.image().copy();
    };
    // Dragging from either corner gives identical images, so the corners are ordered before
    // drawing.
    const QImage down = bandImage(50, 60, 100, 100);
    const QImage up = bandImage(100, 100, 50, 60);
    EXPECT_EQ(down, up);
    EXPECT_PRED2(near, surface.pixel(75, 80), veiled(kWhite));
    EXPECT_NE(surface.pixel(75, 80), kWhite);
    // x 49, y 59 and x 100 stay unveiled, so the band covers x 50 to 99 and y 60 to 99: the far
    // corner's row and column are left out.
    EXPECT_EQ(surface.pixel(49, 80), kWhite);
    EXPECT_EQ(surface.pixel(75, 59), kWhite);
    EXPECT_EQ(surface.pixel(100, 80), kWhite);

    // Once the drag ends, the next paint shows no veil.
    canvas->draggingtoselect = false;
    paint();
    EXPECT_EQ(surface.pixel(75, 80), kWhite);
}

TEST_F(CanvasPipeline, RubberBandWithoutASurfaceIsANilObject) {
    Picture other(kCanvasWidth, kCanvasHeight);
    host.surface = nullptr;
    canvas->draggingtoselect = true;
    // A Graphics is passed to candraw, yet the band still needs the host's surface and is reported
    // as missing.
    canvas->candraw(other.graphics());
    EXPECT_EQ(host.paintFailures, QStringList{"Paint canvas Nil Object"});
}

TEST_F(CanvasPipeline, KeyHintByKeyAndScheme) {
    std::vector<KeyHint> fetched;
    // Records each hint fetched, so a case can check that one picture, or none, is asked for per
    // paint; the control picture is 25 rows high, the shift picture 12.
    ScopedKeyHintPictures hints([&](KeyHint h) {
        fetched.push_back(h);
        return solidPicture(40, h == KeyHint::Control ? 25 : 12, Color(0x0000FF));
    });
    const struct {
        int keys, scheme;
        std::vector<KeyHint> want;
    } cases[] = {{1, 0, {KeyHint::ShiftDark}}, {1, 1, {KeyHint::Shift}},
                 {1, 2, {KeyHint::Shift}},     {2, 0, {KeyHint::ControlDark}},
                 {2, 2, {KeyHint::Control}},   {0, 2, {}}};
    for (const auto& c : cases) {
        fetched.clear();
        host.keysStatus = c.keys;
        canvas->fieldscheme = c.scheme;
        paint();
        EXPECT_EQ(fetched, c.want) << c.keys << "/" << c.scheme;
    }
    // Bottom edge 30 above the bottom: the taller control picture starts higher.
    host.keysStatus = 2;
    paint();
    // With the bottom edge at row 760, the 25-row control picture spans rows 736 to 760, and its
    // left edge is at x 30, so 735, 761 and x 29 show ground.
    EXPECT_EQ(at(30, 760), Color(0x0000FF));
    EXPECT_EQ(at(30, 736), Color(0x0000FF));
    EXPECT_EQ(at(30, 735), kPitchGreen);
    EXPECT_EQ(at(30, 761), kPitchGreen);
    EXPECT_EQ(at(29, 750), kPitchGreen);
}

TEST_F(CanvasPipeline, MissingHintPictureMeansNoHint) {
    ScopedKeyHintPictures none([](KeyHint) { return PicturePtr(); });
    host.keysStatus = 1;
    add(100, 100, 5, 5, kRed);
    paint();
    // A missing picture is neither painted nor reported as a failure.
    EXPECT_TRUE(host.paintFailures.isEmpty());
    EXPECT_EQ(at(35, 755), kPitchGreen);
}

TEST_F(CanvasPipeline, RedrawPaintsTheOwnSurfaceAndRefreshesTheWindowBottom) {
    add(100, 100, 5, 5, kRed);
    canvas->redraw();
    // redraw paints through the host's own surface, which the fixture points at this picture.
    EXPECT_EQ(at(102, 102), kRed);
    EXPECT_EQ(host.surfaceChanges, 1);
    EXPECT_EQ(host.bottomRefreshes, QList<int>{17});
}

TEST_F(CanvasPipeline, ScreenRepaintLeavesThePrintScaleAtOne) {
    printState().printmultx = printState().printmulty = 4.0;
    paint();
    // A screen pass sets both print multipliers back to 1, so a scale left by printing does not
    // carry into screen painting.
    EXPECT_DOUBLE_EQ(printState().printmultx, 1.0);
    EXPECT_DOUBLE_EQ(printState().printmulty, 1.0);
}

TEST_F(CanvasPipeline, PitchFailureIsReportedAfterThePassOncePerRun) {
    // The stripe repaint cannot fail on its own; a surface-less call can.
    canvas->drawfield(nullptr, 0, 1.0);
    EXPECT_EQ(host.paintFailures, QStringList{"Drawfield Nil Object"});
    canvas->drawfield(nullptr, 0, 1.0);
    // The second failure is not reported again, and errordrawingfield stays set.
    EXPECT_EQ(host.paintFailures.size(), 1);
    EXPECT_TRUE(printState().errordrawingfield);
}

TEST_F(CanvasPipeline, StripeRepaintFollowsTheWindowCanvas) {
    drawCanvasClass detached;
    detached.fieldscheme = kSchemeStriped;
    canvas->fieldscheme = kSchemeGreen;
    Picture pic(100, 791);
    pic.graphics().setForeColor(Color(0x123456));
    // The detached canvas is striped, but what counts is the window canvas's green scheme, so
    // nothing is painted and the picture keeps its white.
    detached.drawstripescheme(pic.graphics(), 0, 0, 100, 200, 1.0);
    EXPECT_EQ(pic.pixel(50, 100), kWhite) << "the window's canvas is not striped";
    // The caller's foreground colour survives the call in both cases.
    EXPECT_EQ(pic.graphics().foreColor(), Color(0x123456));
    canvas->fieldscheme = kSchemeStriped;
    detached.drawstripescheme(pic.graphics(), 0, 0, 100, 200, 1.0);
    EXPECT_EQ(pic.pixel(50, 100), kPitchLight);
    EXPECT_EQ(pic.pixel(50, 150), kPitchGreen);
    EXPECT_EQ(pic.graphics().foreColor(), Color(0x123456));
}

TEST_F(CanvasPipeline, CatalogueHintIsPaintedAboveTheBottomLeftCorner) {
    for (KeyHint h : {KeyHint::Shift, KeyHint::ShiftDark, KeyHint::Control, KeyHint::ControlDark})
        ASSERT_NE(keyHintPicture(h), nullptr) << int(h);
    // The catalogue hands out the same picture objects as the asset accessors, not copies.
    EXPECT_EQ(keyHintPicture(KeyHint::Shift).get(), x_ShiftKeyPic().get());
    EXPECT_EQ(keyHintPicture(KeyHint::ControlDark).get(), x_controlkeypicdark().get());

    canvas->fieldscheme = kSchemeGreen;
    paint();
    const QImage plain = surface.image().copy();
    host.keysStatus = 1;
    paint();
    const PicturePtr pic = x_ShiftKeyPic();
    // The box sits kKeyHintInset from the left and from the bottom, sized to the shift picture.
    const QRect box(kKeyHintInset, kCanvasHeight - kKeyHintInset - pic->height(), pic->width(),
                    pic->height());
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (surface.image().pixel(x, y) != plain.pixel(x, y))
                ++(box.contains(x, y) ? changedInside : changedOutside);
    EXPECT_GT(changedInside, 0);
    // Only pixels inside that box differ from the pass without a hint.
    EXPECT_EQ(changedOutside, 0);
}
