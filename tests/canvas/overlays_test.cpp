// The page outline at several window heights and the formations editor's watermark.
#include "canvas/PageOverlays.h"
#include "platform/Graphics.h"
#include "support/CanvasFixture.h"

#include <set>

using namespace dy;
using namespace dy::test;

namespace overlays_test {

// Opens and shows the host window by default, so each test only switches off what it needs.
class Overlays : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        host().opened = true;
        host().visible = true;
    }
    // Draws the margins onto a fresh picture, 791 high and width wide, for the given window
    // height. The returned reference lives in pic, so the next call replaces it.
    Picture& outline(int windowHeight, int width = 612) {
        host().windowHeight = windowHeight;
        pic = std::make_unique<Picture>(width, 791);
        canvas().drawprintingmargins(pic->graphics());
        return *pic;
    }
    std::unique_ptr<Picture> pic;
};

// Rows of column x that carry a dot.
std::vector<int> dotsInColumn(const Picture& p, int x) {
    std::vector<int> rows;
    for (int y = 0; y < p.height(); ++y)
        if (p.pixel(x, y) == kBlack) rows.push_back(y);
    return rows;
}
std::vector<int> dotsInRow(const Picture& p, int y) {
    std::vector<int> cols;
    for (int x = 0; x < p.width(); ++x)
        if (p.pixel(x, y) == kBlack) cols.push_back(x);
    return cols;
}
// Every even number from from to to, both ends included when even.
std::vector<int> evens(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; i += 2)
        v.push_back(i);
    return v;
}

} // namespace overlays_test

using namespace overlays_test;

// Dots fall every 2 pixels from 30. Heights of 815 and up run the sides to 762. Below that each
// pixel of window height drops the last side dot by one: 814 gives 760, 800 gives 746, 700 gives
// 646. The bottom edge is drawn only from 800 up.
TEST_F(Overlays, OutlineFollowsTheWindowHeight) {
    struct Case {
        int height;
        bool bottomEdge;
        int lastSideDot;
    };
    const Case cases[] = {
        {824, true, 762},  {815, true, 762},  {814, true, 760},  {800, true, 746},
        {799, false, 746}, {700, false, 646}, {580, false, 526},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Picture& p = outline(c.height);
        std::vector<int> side = evens(30, c.lastSideDot);
        if (c.bottomEdge && c.lastSideDot < 762) side.push_back(762); // the bottom edge's dot
        EXPECT_EQ(dotsInColumn(p, 30), side);
        EXPECT_EQ(dotsInColumn(p, 582), side);
        EXPECT_EQ(dotsInRow(p, 30), evens(30, 582));
        EXPECT_EQ(dotsInRow(p, 762), c.bottomEdge ? evens(30, 582) : std::vector<int>{});
        // Nothing but the dots of the four edges.
        std::set<std::pair<int, int>> dots;
        for (int x : evens(30, 582)) {
            dots.insert({x, 30});
            if (c.bottomEdge) dots.insert({x, 762});
        }
        for (int y : side) {
            dots.insert({30, y});
            dots.insert({582, y});
        }
        // The inked pixel count must equal the number of distinct edge dots, so corners count once
        // and nothing else is drawn.
        EXPECT_EQ(inkedPixels(p).size(), dots.size());
    }
}

// The outline call must restore the foreground colour and pen width it found.
TEST_F(Overlays, OutlineLeavesTheGraphicsStateAlone) {
    host().windowHeight = 824;
    Picture p(612, 791);
    p.graphics().setForeColor(Color(9, 8, 7));
    p.graphics().setPenWidth(5);
    canvas().drawprintingmargins(p.graphics());
    EXPECT_EQ(p.graphics().foreColor(), Color(9, 8, 7));
    EXPECT_EQ(p.graphics().penWidth(), 5);
}

// Either a window not yet opened or a hidden one leaves the picture blank.
TEST_F(Overlays, NoOutlineBeforeTheWindowOpensOrWhileItIsHidden) {
    host().opened = false;
    EXPECT_TRUE(inkedPixels(outline(824)).empty());
    host().opened = true;
    host().visible = false;
    EXPECT_TRUE(inkedPixels(outline(824)).empty());
}

// On a 100-wide picture the top edge's dots stop at 98.
TEST_F(Overlays, NarrowSurfaceShortensTheHorizontalEdges) {
    Picture& p = outline(824, 100);
    EXPECT_EQ(dotsInRow(p, 30), evens(30, 98)); // 100 lies outside the surface
}

// The keys with defend in them map to defender, and every other key, the empty one included, maps
// to the other kind.
TEST_F(Overlays, WatermarkNamesDefendersOnlyForDefendingFormations) {
    const std::pair<const char*, const char*> cases[] = {
        {"442defend", "defender"}, {"352defend", "defender"}, {"442attack", "attacker"},
        {"", "attacker"},          {"433", "attacker"},
    };
    for (const auto& [key, kind] : cases)
        EXPECT_EQ(watermarkKind(key), kind) << key;
}

// Three numbered lines, joined by two carriage returns, character 13, between each pair.
TEST_F(Overlays, WatermarkText) {
    const QString cr(QChar(13));
    EXPECT_EQ(canvas().applytext("defender"),
              "1. Edit your formation by moving players as needed." + cr + cr +
                  "2. Only defenders will be recorded upon 'Save & Close'." + cr + cr +
                  "3. When you are finished, hit the 'Save & Close' button.");
}

// Unlike the outline, the watermark leaves grey, geneva and size 12 set on the graphics. Its ink
// must equal the defender text drawn at (136, 220) in a box 340 wide. All ink stays within x 136
// to 476 and no higher than y 200.
TEST_F(Overlays, WatermarkIsDrawnInGreyFromTheHostsKey) {
    host().formationKey = "451defend";
    Picture p(612, 791);
    canvas().addwatermark(p.graphics());
    EXPECT_EQ(p.graphics().foreColor(), Color(128, 128, 128));
    EXPECT_EQ(p.graphics().textFont(), "geneva");
    EXPECT_EQ(p.graphics().textSize(), 12);

    Picture expected(612, 791);
    Graphics& e = expected.graphics();
    e.setTextFont("geneva");
    e.setTextSize(12);
    e.setForeColor(Color(128, 128, 128));
    e.drawString(canvas().applytext("defender"), 136, 220, 340);
    const auto ink = inkedPixels(p);
    EXPECT_EQ(ink, inkedPixels(expected));
    ASSERT_FALSE(ink.empty());
    for (QPoint q : ink) {
        EXPECT_GE(q.x(), 136);
        EXPECT_LE(q.x(), 136 + 340);
        EXPECT_GE(q.y(), 200);
    }
}
