// Checker pieces of the field players: colours, outlines, labels, ghosts, rotation and the
// print scale.
#include "figures_fixture.h"
#include "shapes/Figures.h"
#include "shapes/figures/FigureRules.h"

#include <cmath>

using namespace dy;
using namespace dy::test;

namespace figures_checkers_test {
// These are the fill colours the solid checkers show. Attackers and defenders come out kRed and
// kBlue even though player() sets fillclr to a green, while the neutral piece shows its own
// fillclr.
const Color kRed(190, 43, 49);
const Color kBlue(30, 30, 187);
const Color kLabel(0, 0, 0);
const Color kGreen(0, 160, 0);

class CheckerPaint : public FigurePaintTest {
protected:
    // Theme 2 selects the checker looks in playerLook, whether printing or not, so every test here
    // paints checkers.
    void SetUp() override {
        FigurePaintTest::SetUp();
        PreferencesModule().prefPlayerTheme = 2;
        PreferencesModule().prefFont = QStringLiteral("Arial");
    }

    // Pieces default to a 24 x 24 box. borderclr is the label colour, which is why tests set it to
    // yellow and look for yellow pixels.
    template <class T> std::shared_ptr<T> player(int l, int t, int w = 24, int h = 24) {
        auto p = make<T>(l, t, w, h);
        p->borderclr = kLabel;
        p->fillclr = Color(0, 140, 70);
        return p;
    }

    // Paints onto a white or green ground.
    static std::unique_ptr<Picture> paint(shapeClass& object, QSize size = QSize(120, 120),
                                          Color ground = kWhite) {
        // The ground is filled first so the ghost blend can be measured against a known white or
        // green.
        auto pic = std::make_unique<Picture>(size.width(), size.height());
        pic->graphics().setForeColor(ground);
        pic->graphics().fillRect(0, 0, size.width(), size.height());
        object.draw(pic->graphics());
        return pic;
    }
};

// Passes when each of the three channels differs by no more than the tolerance, which allows for
// rounding in the blend.
bool near(Color a, Color b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace figures_checkers_test

using namespace figures_checkers_test;

TEST(FigureRules, PlayerLookTable) {
    struct Case {
        int theme;
        bool print, ghost;
        PlayerLook want;
    };
    const Case cases[] = {
        {2, false, false, PlayerLook::SolidChecker},
        {2, true, false, PlayerLook::SolidChecker},
        {2, false, true, PlayerLook::GhostChecker},
        {2, true, true, PlayerLook::GhostChecker},
        {0, false, false, PlayerLook::ScreenPicture},
        {1, false, true, PlayerLook::ScreenGhostPicture},
        {7, true, false, PlayerLook::PrintPicture},
        {-1, true, true, PlayerLook::PrintGhostPicture},
    };
    // Only theme 2 gives checkers. Every other theme, including 0, 7 and -1, gives a picture
    // chosen by the print and ghost flags.
    for (const auto& c : cases)
        EXPECT_EQ(playerLook(c.theme, c.print, c.ghost), c.want) << c.theme << c.print << c.ghost;
    // Scheme 0 gets a dark grey outline, and schemes 1 and 2 get white.
    EXPECT_EQ(checkerOutlineColor(0), Color(0x2F2F2F));
    EXPECT_EQ(checkerOutlineColor(1), Color(0xFFFFFF));
    EXPECT_EQ(checkerOutlineColor(2), Color(0xFFFFFF));
}

// The piece's box runs from 40 to 63, with its centre at (52, 52).
TEST_F(CheckerPaint, AttackerPentagonPointsUpAndTurnsAboutItsCentre) {
    auto a = player<Attackclass>(40, 40);
    auto up = paint(*a);
    EXPECT_EQ(up->pixel(52, 52), kRed);
    EXPECT_EQ(up->pixel(52, 42), kRed);   // near the apex
    EXPECT_EQ(up->pixel(42, 42), kWhite); // upper corner cut off
    EXPECT_EQ(up->pixel(42, 62), kRed);   // lower corner square
    EXPECT_EQ(inkArea(*up), QRect(40, 40, 24, 24));

    // A turn of pi flips the pentagon, so the cut corners move to the bottom and the square ones
    // to the top.
    a->rotatradians = M_PI;
    auto down = paint(*a);
    EXPECT_EQ(down->pixel(52, 62), kRed);
    EXPECT_EQ(down->pixel(42, 62), kWhite);
    EXPECT_EQ(down->pixel(42, 42), kRed);
}

TEST_F(CheckerPaint, AttackerInAMenThemeBoxIsCentredOnIt) {
    // A 10 x 24 box: the 24 pixel piece is centred on (45, 52), reaching past both sides.
    auto a = player<Attackclass>(40, 40, 10, 24);
    auto pic = paint(*a);
    const QRect area = colourArea(*pic, kRed);
    // A 24-wide area centred on 45 spans 33 to 56. QRect::center() gives (33 + 56) / 2 = 44 by
    // integer division.
    EXPECT_EQ(area.center().x(), 44);
    EXPECT_NEAR(area.width(), 24, 1);
    EXPECT_LT(area.left(), 40);
}

// The disc is placed from the box's top-left corner rather than centred on it, and rotatradians is
// ignored.
TEST_F(CheckerPaint, DiscsStartAtTheCornerWithTheLabelOnTheBox) {
    auto d = player<defendClass>(40, 40, 10, 24);
    d->text = QStringLiteral("8");
    d->rotatradians = 1.0; // never turned
    auto pic = paint(*d);
    // Widened by 1, the blue area is (39, 39, 26, 26), so the disc covers 40 to 63.
    EXPECT_EQ(colourArea(*pic, kBlue).adjusted(-1, -1, 1, 1), QRect(39, 39, 26, 26));
    // The label is centred on the box (x 45), 7 pixels left of the disc's centre.
    const QRect label = pixelsWhere(*pic, [](Color c) { return c.red() < 100 && c.blue() < 100; });
    EXPECT_NEAR(label.center().x(), 45, 1);
    EXPECT_LT(label.center().x(), 50);

    auto n = player<neutralClass>(40, 40);
    n->fillclr = Color(250, 200, 0);
    // Unlike attackers and defenders, the neutral piece is filled with its own fillclr.
    EXPECT_EQ(paint(*n)->pixel(52, 52), Color(250, 200, 0));
}

TEST_F(CheckerPaint, LabelsSitOnTheCentreWithTheirBaselineOffsets) {
    struct Case {
        const char* name;
        std::shared_ptr<shapeClass> object;
        int offset;
    };
    const Case cases[] = {
        {"attacker", player<Attackclass>(40, 40), 2},
        {"defender", player<defendClass>(40, 40), -2},
        {"neutral", player<neutralClass>(40, 40), -2},
    };
    for (const auto& c : cases) {
        c.object->text = QStringLiteral("10");
        c.object->borderclr = Color(255, 255, 0);
        auto pic = paint(*c.object);
        // The same label drawn by hand at the expected place.
        Picture want(120, 120);
        Graphics& g = want.graphics();
        g.setTextFont(QStringLiteral("Arial"));
        g.setTextSize(12);
        g.setForeColor(Color(255, 255, 0));
        const int w = g.stringWidth(QStringLiteral("10"));
        // x is the centre 52 minus half the text width, rounded by toInt32. The baseline is the
        // centre plus 6 plus the kind's offset: 60 for attackers, 56 for defenders and neutrals.
        g.drawString(QStringLiteral("10"), toInt32(52 - w / 2.0), toInt32(52 + 6 + c.offset));
        EXPECT_EQ(colourArea(*pic, Color(255, 255, 0)), colourArea(want, Color(255, 255, 0)))
            << c.name;
    }
}

TEST_F(CheckerPaint, OutlineFollowsThePitchScheme) {
    PreferencesModule().prefOutlineCheckers = true;
    for (int scheme : {0, 1, 2}) {
        canvas->fieldscheme = scheme;
        const Color ground = scheme == 0 ? kWhite : kGreen;
        const Color outline = scheme == 0 ? Color(0x2F2F2F) : Color(0xFFFFFF);
        auto d = player<defendClass>(40, 40);
        auto pic = paint(*d, QSize(120, 120), ground);
        // Row 40 is the disc's top edge, so with outlining on it takes the outline colour.
        EXPECT_EQ(pic->pixel(52, 40), outline) << scheme;
        EXPECT_EQ(pic->pixel(52, 52), kBlue) << scheme;
        auto a = player<Attackclass>(40, 40);
        auto apic = paint(*a, QSize(120, 120), ground);
        int outlined = 0;
        colourArea(*apic, outline, &outlined);
        EXPECT_GT(outlined, 30) << scheme;
    }
    PreferencesModule().prefOutlineCheckers = false;
    auto plain = paint(*player<defendClass>(40, 40));
    // With outlining off, no dark grey appears anywhere.
    EXPECT_EQ(colourArea(*plain, Color(0x2F2F2F)), QRect());
}

TEST_F(CheckerPaint, GhostPiecesShowHalfTransparent) {
    for (auto object : std::initializer_list<std::shared_ptr<shapeClass>>{
             player<Attackclass>(40, 40), player<defendClass>(40, 40)}) {
        object->ghost = true;
        object->text = QStringLiteral("WWWW"); // wider than the piece
        object->borderclr = Color(0, 0, 0);
        auto pic = paint(*object);
        // For the attacker the midpoint is (222, 149, 152), from (190 + 255) / 2 and so on, and
        // the pixel must be within 4 of it in each channel.
        const Color c = pic->pixel(52, 62);
        const Color solid = object->kindCode() == ObjectKind::attacker ? kRed : kBlue;
        // About half way between the piece's colour and the white ground.
        EXPECT_TRUE(near(
            c, Color((solid.red() + 255) / 2, (solid.green() + 255) / 2, (solid.blue() + 255) / 2),
            4))
            << object->kindCode() << " " << c.red() << "," << c.green() << "," << c.blue();
        // The label shows only inside the piece.
        EXPECT_TRUE(inkArea(*pic).adjusted(-1, -1, 1, 1).intersects(QRect(40, 40, 24, 24)));
        // "WWWW" is wider than 24 pixels, so ink confined to 38 to 65 shows that the label is
        // clipped to the piece.
        EXPECT_GE(inkArea(*pic).left(), 38);
        EXPECT_LE(inkArea(*pic).right(), 65);
    }
}

TEST_F(CheckerPaint, PrintCopiesSitOnTheScaledBox) {
    // Scale 4: a 24 x 24 attacker at (100, 100) covers (100, 100) to (196, 196), solid and
    // ghost alike; discs are 96 across at the corner.
    printAt(4);
    for (bool ghost : {false, true}) {
        auto a = player<Attackclass>(100, 100);
        a->isprintobject = true;
        a->ghost = ghost;
        auto pic = paint(*a, QSize(300, 300));
        const QRect area = inkArea(*pic);
        EXPECT_NEAR(area.left(), 100, 1) << ghost;
        EXPECT_NEAR(area.top(), 100, 1) << ghost;
        // At scale 4 the 24-pixel piece becomes 96 pixels, from 100 to 195.
        EXPECT_NEAR(area.width(), 96, 2) << ghost;
        EXPECT_NEAR(area.height(), 96, 2) << ghost;

        auto d = player<defendClass>(100, 100);
        d->isprintobject = true;
        d->ghost = ghost;
        auto dpic = paint(*d, QSize(300, 300));
        // Widened by 1 to (99, 99, 98, 98), so the disc covers 100 to 195.
        EXPECT_EQ(inkArea(*dpic).adjusted(-1, -1, 1, 1), QRect(99, 99, 98, 98)) << ghost;
    }
}

TEST_F(CheckerPaint, PrintedLabelsTakeThePageScale) {
    printAt(4);
    auto d = player<defendClass>(100, 100);
    d->isprintobject = true;
    d->text = QStringLiteral("9");
    d->borderclr = Color(255, 255, 0);
    auto pic = paint(*d, QSize(300, 300));
    const QRect label = colourArea(*pic, Color(255, 255, 0));
    // The 12-point label becomes 48 at scale 4. Its centre x, about 148, is the middle of the
    // scaled box, 100 + 96 / 2.
    EXPECT_GT(label.height(), 25); // 48 pixel text
    EXPECT_NEAR(label.center().x(), 148, 3);
}

TEST_F(CheckerPaint, ZeroSizedCheckerPaintsNothing) {
    // With checkersize at 0 neither piece paints, solid or ghost, so the painted size comes from
    // this preference rather than from the 24 x 24 box.
    PreferencesModule().checkersize = 0;
    for (bool ghost : {false, true}) {
        auto a = player<Attackclass>(40, 40);
        a->ghost = ghost;
        auto d = player<defendClass>(40, 40);
        d->ghost = ghost;
        EXPECT_EQ(inkArea(*paint(*a)), QRect());
        EXPECT_EQ(inkArea(*paint(*d)), QRect());
    }
}
