// Which picture each figure shows (theme, print road, ghost, picture value) and the sizes
// it is drawn at, with the program's own Resources.
#include "assets/Pictures.h"
#include "figures_fixture.h"
#include "shapes/Figures.h"
#include "shapes/figures/BibShading.h"
#include "shapes/figures/ConeImage.h"
#include "shapes/figures/EquipmentPictures.h"
#include "shapes/figures/FieldPlayerPictures.h"

#include <algorithm>
#include <cstdlib>

using namespace dy;
using namespace dy::test;

namespace figures_pictures_test {

class FigurePictures : public FigurePaintTest {
protected:
    void SetUp() override {
        FigurePaintTest::SetUp();
        // The build makes the artwork: without it these tests fail, they do not pass by skipping.
        ASSERT_TRUE(x_attacker() && x_goalie1a() && x_GAMEBALL())
            << "the Resources pictures are missing";
    }
    // The area of a picture of the object painted on white.
    static QRect paintedArea(shapeClass& o, QSize size = QSize(400, 400)) {
        Picture pic(size.width(), size.height());
        o.draw(pic.graphics());
        return inkArea(pic);
    }
};

using Accessor = PicturePtr (*)();

} // namespace figures_pictures_test

using namespace figures_pictures_test;

TEST_F(FigurePictures, AttackerPictureByLook) {
    struct Case {
        int theme;
        bool print, ghost;
        Accessor want;
    };
    const Case cases[] = {
        {0, false, false, x_attacker},
        {1, false, true, x_attackerghost},
        {0, true, false, x_attackerPrint96},
        {5, true, false, x_attackerPrint96},
    };
    for (const auto& c : cases) {
        PreferencesModule().prefPlayerTheme = c.theme;
        printState().printison = c.print;
        auto a = make<Attackclass>(10, 10, 10, 24);
        a->isprintobject = true;
        a->ghost = c.ghost;
        Picture pic(200, 200);
        a->draw(pic.graphics());
        EXPECT_TRUE(samePicture(a->image, c.want())) << c.theme << c.print << c.ghost;
    }
    // The ghost print picture is made anew: the print picture under its ghost mask.
    printState().printison = true;
    auto g = make<Attackclass>(10, 10, 10, 24);
    g->isprintobject = true;
    g->ghost = true;
    Picture pic(200, 200);
    g->draw(pic.graphics());
    ASSERT_TRUE(g->image);
    EXPECT_FALSE(samePicture(g->image, x_attackerPrint96()));
    EXPECT_EQ(g->image->width(), x_attackerPrint96()->width());

    // The checkers theme leaves the picture alone.
    PreferencesModule().prefPlayerTheme = 2;
    auto c = make<Attackclass>(10, 10, 24, 24);
    c->draw(pic.graphics());
    EXPECT_EQ(c->image, nullptr);
}

TEST_F(FigurePictures, DefenderAndGoalieAndFlagPictureTables) {
    EXPECT_TRUE(samePicture(defenderPicture(PlayerLook::ScreenPicture), x_Starplayer1()));
    EXPECT_TRUE(samePicture(defenderPicture(PlayerLook::ScreenGhostPicture), x_Starplayerghost()));
    EXPECT_TRUE(samePicture(defenderPicture(PlayerLook::PrintPicture), x_Starplayerprint()));
    EXPECT_TRUE(samePicture(defenderPicture(PlayerLook::PrintGhostPicture), x_Starplayerlarge()));

    struct Goalie {
        int picref;
        Accessor screen, print, mask;
    };
    const Goalie goalies[] = {
        {1, x_goalie1a, x_goalie1aprint72, x_goalie1aprint72Mask},
        {2, x_goalie1aghost, x_goalieghost1aprint, x_goalie1aprint72GhostMask},
        {3, x_goalie1b, x_goalie1bprint72, x_goalie1bprint72Mask},
        {4, x_goalie1bghost, x_goalie1bghostprint, x_goalie1bprint72GhostMask},
        {0, x_goalie1a, x_goalie1aprint72, x_goalie1aprint72Mask},
        {5, x_goalie1a, x_goalie1aprint72, x_goalie1aprint72Mask},
        {-3, x_goalie1a, x_goalie1aprint72, x_goalie1aprint72Mask},
    };
    for (const auto& c : goalies) {
        const int design = goalieDesign(c.picref);
        EXPECT_TRUE(samePicture(goalieScreenPicture(design), c.screen())) << c.picref;
        EXPECT_TRUE(samePicture(goaliePrintPicture(design), c.print())) << c.picref;
        EXPECT_TRUE(samePicture(goaliePrintMask(design), c.mask())) << c.picref;
    }

    struct Flag {
        int scheme;
        bool print;
        double scale;
        Accessor want;
    };
    const Flag flags[] = {
        {0, false, 1, x_Flag},
        {1, false, 1, x_FlagWhite},
        {2, false, 4, x_FlagWhite},
        {0, true, 4, x_flagprint72},
        {2, true, 4, x_flagprint72white},
        {0, true, 600.0 / 72, x_flagprint},
        {1, true, 1, x_flagprint},
    };
    for (const auto& c : flags) {
        PaintRoad road;
        road.print = c.print;
        road.multX = road.multY = c.scale;
        road.fieldScheme = c.scheme;
        EXPECT_TRUE(samePicture(flagPicture(road), c.want())) << c.scheme << c.print << c.scale;
    }
}

TEST_F(FigurePictures, BallPictureByRoadBunchAndGhost) {
    struct Case {
        int picref;
        bool ghost;
        bool print;
        double scale;
        Accessor want;
    };
    const Case cases[] = {
        {0, false, false, 1, x_GAMEBALL},
        {2, true, false, 1, x_GAMEBALLghost},
        {1, false, false, 1, x_ballbunch},
        {1, true, false, 1, x_ballbunchghost},
        {0, false, true, 4, x_ballprint72},
        {0, true, true, 4, x_ballprint72ghost},
        {1, false, true, 4, x_ballbunchprint},
        {1, true, true, 4, x_ballbunchprintghost},
        {0, false, true, 600.0 / 72, x_ballprint72},
        {1, true, true, 600.0 / 72, x_ballbunchghost},
    };
    for (const auto& c : cases) {
        printState() = PrintState{};
        if (c.print) printAt(c.scale);
        auto b = make<ballclass>(10, 10, 10, 10);
        b->picref = c.picref;
        b->ghost = c.ghost;
        b->isprintobject = true;
        Picture pic(400, 400);
        b->draw(pic.graphics());
        EXPECT_TRUE(samePicture(b->image, c.want())) << c.picref << c.ghost << c.print << c.scale;
    }
    // A screen ball while printing, and a print copy outside printing: the screen look.
    printAt(4);
    auto screenBall = make<ballclass>(10, 10, 10, 10);
    Picture pic(100, 100);
    screenBall->draw(pic.graphics());
    EXPECT_TRUE(samePicture(screenBall->image, x_GAMEBALL()));
}

TEST_F(FigurePictures, PrintSizesAtScales1And4And600dpi) {
    // Figures drawn into k x scale boxes: their painted area lies within the box and fills
    // most of it.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<shapeClass>()> make;
        double scale;
        QSize box;
    };
    const double s600 = 600.0 / 72.0;
    auto attacker = [] { return make<Attackclass>(20, 20, 10, 24); };
    auto ghostAttacker = [] {
        auto a = make<Attackclass>(20, 20, 10, 24);
        a->ghost = true;
        return std::shared_ptr<shapeClass>(a);
    };
    auto defender = [] { return make<defendClass>(20, 20, 10, 24); };
    auto neutral = [] { return make<neutralClass>(20, 20, 10, 24); };
    auto goalie = [] {
        auto g = make<Goalieclass>(20, 20, 23, 30);
        g->picref = 1;
        return std::shared_ptr<shapeClass>(g);
    };
    auto ghostGoalie = [] {
        auto g = make<Goalieclass>(20, 20, 23, 30);
        g->picref = 4;
        return std::shared_ptr<shapeClass>(g);
    };
    auto unknownGoalie = [] {
        auto g = make<Goalieclass>(20, 20, 23, 30);
        g->picref = 9;
        return std::shared_ptr<shapeClass>(g);
    };
    auto ball = [] { return make<ballclass>(20, 20, 10, 10); };
    auto flag = [] { return make<Flagclass>(20, 20, 10, 16); };
    const Case cases[] = {
        {"attacker", attacker, 1, {10, 24}},
        {"attacker", attacker, 4, {40, 96}},
        {"attacker", attacker, s600, {83, 200}},
        {"ghost attacker", ghostAttacker, 4, {40, 96}},
        {"defender", defender, 1, {10, 24}},
        {"defender", defender, s600, {83, 200}},
        {"neutral", neutral, 1, {10, 24}},
        {"neutral", neutral, 4, {40, 96}},
        {"neutral", neutral, s600, {83, 200}},
        {"goalie", goalie, 1, {23, 30}},
        {"goalie", goalie, 4, {92, 120}},
        {"goalie", goalie, s600, {191, 250}},
        {"ghost goalie", ghostGoalie, 4, {92, 120}},
        {"unknown goalie", unknownGoalie, 4, {92, 120}},
        {"ball", ball, 1, {10, 10}},
        {"ball", ball, 4, {40, 40}},
        {"ball", ball, s600, {83, 83}},
        {"flag", flag, 4, {40, 64}},
        {"flag", flag, s600, {83, 133}},
    };
    for (const auto& c : cases) {
        printAt(c.scale);
        auto o = c.make();
        o->isprintobject = true;
        const QRect area = paintedArea(*o);
        const QRect box(20, 20, c.box.width(), c.box.height());
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(area)) << c.name << " " << c.scale;
        EXPECT_GT(area.height(), c.box.height() * 0.6) << c.name << " " << c.scale;
        EXPECT_GT(area.width(), c.box.width() * 0.4) << c.name << " " << c.scale;
    }
    // Ghost goalkeepers scale by both factors; solid ones keep their own size at 4.
    printState().printison = true;
    printState().printmultx = 4;
    printState().printmulty = 2;
    auto ghost = ghostGoalie();
    ghost->isprintobject = true;
    EXPECT_LE(paintedArea(*ghost).height(), 61);
    auto solid = goalie();
    solid->isprintobject = true;
    EXPECT_GT(paintedArea(*solid).height(), 80);
}

TEST_F(FigurePictures, ScreenFiguresKeepTheirSizeWhateverTheBox) {
    struct Case {
        std::shared_ptr<shapeClass> o;
        QSize size;
    };
    const Case cases[] = {
        {make<Attackclass>(20, 20, 40, 50), {10, 24}},
        {make<neutralClass>(20, 20, 40, 50), {10, 24}},
        {make<Goalieclass>(20, 20, 40, 50), {23, 30}},
        {make<Flagclass>(20, 20, 20, 30), {10, 16}},
        {make<ballclass>(20, 20, 30, 30), {10, 10}},
        {make<Markerclass>(20, 20, 30, 30), {16, 16}},
    };
    for (const auto& c : cases) {
        c.o->fillclr = Color(0, 0, 200);
        const QRect area = paintedArea(*c.o);
        EXPECT_TRUE(QRect(20, 20, c.size.width(), c.size.height()).contains(area))
            << c.o->kindCode();
        EXPECT_GT(area.height(), c.size.height() / 2) << c.o->kindCode();
    }
}

TEST_F(FigurePictures, NeutralBibTakesTheFillColour) {
    const Color fill(10, 200, 120);
    // Figures are remembered by their look: a second colour, then the first again.
    for (const Color bibColour : {fill, Color(200, 30, 40), fill}) {
        PicturePtr screen = neutralFigure(PlayerLook::ScreenPicture, bibColour);
        ASSERT_TRUE(screen);
        for (int y = kScreenBibTop; y < kScreenBibTop + kScreenBibHeight; ++y)
            for (int x = kScreenBibLeft; x < kScreenBibLeft + kScreenBibWidth; ++x)
                EXPECT_EQ(screen->pixel(x, y), bibColour) << x << "," << y;
    }

    // Print bib: each pixel darkened by 255 - red of the map; white map pixels keep the fill.
    const PicturePtr map = x_Bibmap();
    ASSERT_TRUE(map);
    PicturePtr bib = shadedBib(map.get(), fill);
    int shaded = 0;
    for (int y = 0; y < map->height(); ++y)
        for (int x = 0; x < map->width(); ++x) {
            const Color v = map->pixel(x, y);
            const int d = v == Color(0xFFFFFF) ? 0 : 255 - v.red();
            const Color want(std::max(0, fill.red() - d), std::max(0, fill.green() - d),
                             std::max(0, fill.blue() - d));
            EXPECT_EQ(bib->pixel(x, y), want);
            shaded += d > 0;
        }
    EXPECT_GT(shaded, 0);
}

TEST(BibShading, MapPixelsDarkenTheFill) {
    Picture map(4, 1);
    map.setPixel(0, 0, Color(0xFFFFFF));
    map.setPixel(1, 0, Color(255, 0, 0));
    map.setPixel(2, 0, Color(0, 0, 0));
    map.setPixel(3, 0, Color(200, 200, 200));
    struct Case {
        Color fill;
        Color want[4];
    };
    const Case cases[] = {
        {Color(0, 0, 0), {Color(0, 0, 0), Color(0, 0, 0), Color(0, 0, 0), Color(0, 0, 0)}},
        {Color(255, 255, 255),
         {Color(255, 255, 255), Color(255, 255, 255), Color(0, 0, 0), Color(200, 200, 200)}},
        {Color(100, 150, 40),
         {Color(100, 150, 40), Color(100, 150, 40), Color(0, 0, 0), Color(45, 95, 0)}},
    };
    for (const auto& c : cases) {
        PicturePtr bib = shadedBib(&map, c.fill);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bib->pixel(x, 0), c.want[x]) << x;
    }
    EXPECT_EQ(shadedBib(nullptr, Color(1, 2, 3)), nullptr);
}

TEST_F(FigurePictures, MarkerLabelPlacedByItsLength) {
    // "7" at 8 - w/2 + 1, "12" at 8 - w/2 + 2, baseline 11, in Arial bold 10 on the disc;
    // badges are remembered by their look, so each label is drawn in two colourings.
    const std::pair<Color, Color> colourings[] = {{Color(0, 0, 150), Color(255, 255, 0)},
                                                  {Color(150, 0, 0), Color(255, 255, 0)},
                                                  {Color(150, 0, 0), Color(255, 255, 255)}};
    for (const auto& [dot, number] : colourings)
        for (const QString& label : {QString("7"), QString("12"), QString("123")}) {
            auto m = make<Markerclass>(20, 20, 16, 16);
            m->fillclr = dot;
            m->borderclr = number;
            m->text = label;
            Picture pic(60, 60);
            pic.graphics().setTextSize(30); // what an earlier object left on the graphics
            m->draw(pic.graphics());

            Picture disc(16, 16);
            Graphics& g = disc.graphics();
            g.setForeColor(dot);
            g.fillRect(0, 0, 16, 16);
            g.setForeColor(number);
            g.setTextFont(QStringLiteral("Arial"));
            g.setTextSize(10);
            g.setBold(true);
            const int w = g.stringWidth(label);
            g.drawString(label, toInt32(8 - w / 2.0 + (label.size() == 2 ? 2 : 1)), 11);
            disc.setMask(x_markermask());
            Picture want(60, 60);
            want.graphics().drawPicture(&disc, 20, 20);
            EXPECT_TRUE(sameImage(pic, want)) << label.toStdString();
        }
}

// A marker keeps its badge until its colours or label change: each step changes one.
TEST_F(FigurePictures, AMarkerShowsTheBadgeOfItsLatestLook) {
    const Color blue(0, 0, 150), red(150, 0, 0), yellow(255, 255, 0), white(255, 255, 255);
    struct Step {
        Color dot, number;
        QString label;
    };
    const Step steps[] = {{blue, yellow, "7"},
                          {blue, yellow, "12"},
                          {red, yellow, "12"},
                          {red, white, "12"},
                          {red, white, "12"}};
    auto kept = make<Markerclass>(20, 20, 16, 16);
    for (const Step& s : steps) {
        auto fresh = make<Markerclass>(20, 20, 16, 16);
        for (auto* m : {kept.get(), fresh.get()}) {
            m->fillclr = s.dot;
            m->borderclr = s.number;
            m->text = s.label;
        }
        Picture got(60, 60), want(60, 60);
        kept->draw(got.graphics());
        fresh->draw(want.graphics());
        EXPECT_TRUE(sameImage(got, want))
            << s.label.toStdString() << " " << s.dot.rgb << " " << s.number.rgb;
    }
}

TEST_F(FigurePictures, ConeTakesItsColourInTheMasksShape) {
    auto c = make<Coneclass>(20, 20, 10, 10);
    c->fillclr = Color(0, 0, 255);
    c->ghost = true; // no effect
    Picture pic(60, 60);
    c->draw(pic.graphics());
    int blue = 0;
    const QRect area = colourArea(pic, Color(0, 0, 255), &blue);
    EXPECT_GT(blue, 10);
    EXPECT_TRUE(QRect(20, 20, 10, 10).contains(area));
}

namespace figures_pictures_test {

// The largest difference of one colour channel between two pictures of the same size.
int largestChannelDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}

const Color kConeGround(30, 140, 40);

std::unique_ptr<Picture> coneGround() {
    auto pic = std::make_unique<Picture>(100, 90);
    pic->graphics().setForeColor(kConeGround);
    pic->graphics().fillRect(0, 0, 100, 90);
    return pic;
}

// The ground with a masked picture of the cone's whole box on it: the fill colour through
// the cone mask scaled to the box.
std::unique_ptr<Picture> wholeConeOnGround(const QRect& box, Color fill) {
    Picture whole(box.width(), box.height());
    whole.graphics().setForeColor(fill);
    whole.graphics().fillRect(0, 0, box.width(), box.height());
    auto mask = Picture::create(box.width(), box.height());
    mask->graphics().drawPicture(x_conemask().get(), 0, 0, box.width(), box.height());
    whole.setMask(mask);
    auto want = coneGround();
    want->graphics().drawPicture(&whole, box.x(), box.y());
    want->graphics().flush();
    return want;
}

} // namespace figures_pictures_test

// A cone looks like the fill colour in a masked picture of its whole box, the cone mask
// scaled to the box, wherever the box lies: inside the surface, partly off it, or larger.
// Only the part on the surface is scaled; a box stretched far off the surface may round a
// few mask greys the other way.
TEST_F(FigurePictures, ConeMatchesAMaskedPictureOfItsWholeBox) {
    const Color fill(200, 40, 10);
    struct Case {
        QRect box;
        int tolerance;
    };
    const Case cases[] = {{{20, 20, 10, 10}, 0},     {{15, 25, 47, 23}, 0},
                          {{-30, -12, 64, 50}, 0},   {{70, 60, 45, 38}, 0},
                          {{-20, -40, 150, 170}, 0}, {{-500, 30, 530, 20}, 1}};
    for (const auto& [box, tolerance] : cases) {
        const auto want = wholeConeOnGround(box, fill);
        auto cone = make<Coneclass>(box.x(), box.y(), box.width(), box.height());
        cone->fillclr = fill;
        for (int paint = 1; paint <= 2; ++paint) { // the first paint and a repaint
            auto got = coneGround();
            cone->draw(got->graphics());
            got->graphics().flush();
            EXPECT_LE(largestChannelDifference(*got, *want), tolerance)
                << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
                << " paint " << paint;
            EXPECT_FALSE(sameImage(*got, *coneGround())) << "the cone shows";
        }
    }
}

// Cones of one box size, visible part and colour share one picture; a cone that differs in
// any of them (each case differs from an earlier one in one only) gets its own, so every
// cone, painted after all those before it, shows exactly its own whole masked box.
TEST_F(FigurePictures, ConesShareAPictureOnlyWithTheSameLook) {
    const Color red(200, 40, 10), blue(20, 60, 210);
    struct Case {
        QRect box;
        Color fill;
    };
    const Case cases[] = {
        {{20, 20, 30, 24}, red},  {{50, 40, 30, 24}, red},  // the same look elsewhere
        {{20, 20, 30, 24}, blue},                           // colour
        {{80, 20, 30, 24}, red},  {{80, 20, 40, 24}, red},  // box size, same visible part
        {{-10, 20, 30, 24}, red},                           // where the visible part starts
        {{20, 76, 30, 24}, red},  {{20, -10, 30, 24}, red}, // the same along y
        {{20, 76, 30, 30}, red},                            // box height, same part
    };
    for (int round = 1; round <= 2; ++round)
        for (const auto& [box, fill] : cases) {
            auto cone = make<Coneclass>(box.x(), box.y(), box.width(), box.height());
            cone->fillclr = fill;
            auto got = coneGround();
            cone->draw(got->graphics());
            got->graphics().flush();
            EXPECT_TRUE(sameImage(*got, *wholeConeOnGround(box, fill)))
                << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " "
                << fill.rgb << " round " << round;
        }
    // One cone recoloured and moved in place is painted anew each time.
    auto cone = make<Coneclass>(20, 20, 30, 24);
    for (const auto& [box, fill] : cases) {
        cone->left = box.x(), cone->top = box.y(), cone->width = box.width();
        cone->height = box.height(), cone->fillclr = fill;
        auto got = coneGround();
        cone->draw(got->graphics());
        got->graphics().flush();
        EXPECT_TRUE(sameImage(*got, *wholeConeOnGround(box, fill)))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    }
    // The same look is one image.
    const QImage a = coneScreenImage(x_conemask(), {30, 24}, {0, 0, 30, 24}, red);
    EXPECT_EQ(coneScreenImage(x_conemask(), {30, 24}, {0, 0, 30, 24}, red).cacheKey(),
              a.cacheKey());
    EXPECT_NE(coneScreenImage(x_conemask(), {30, 24}, {0, 0, 30, 24}, blue).cacheKey(),
              a.cacheKey());
}

TEST_F(FigurePictures, FiguresWithoutAnAreaPaintNothing) {
    for (int theme : {0, 2}) {
        PreferencesModule().prefPlayerTheme = theme;
        for (QSize size : {QSize(0, 24), QSize(10, 0), QSize(-10, 24)}) {
            const std::shared_ptr<shapeClass> objects[] = {
                make<Attackclass>(20, 20, size.width(), size.height()),
                make<defendClass>(20, 20, size.width(), size.height()),
                make<neutralClass>(20, 20, size.width(), size.height()),
                make<Goalieclass>(20, 20, size.width(), size.height()),
                make<ballclass>(20, 20, size.width(), size.height()),
                make<Coneclass>(20, 20, size.width(), size.height()),
                make<Flagclass>(20, 20, size.width(), size.height()),
                make<Markerclass>(20, 20, size.width(), size.height()),
            };
            for (const auto& o : objects)
                EXPECT_EQ(paintedArea(*o), QRect()) << o->kindCode() << " theme " << theme;
        }
    }
}
