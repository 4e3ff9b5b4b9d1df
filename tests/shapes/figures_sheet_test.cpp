// A sheet of every figure and box: both player themes, solid, ghost and turned, on the
// three pitch schemes, at screen size and as print copies at scale 4. Every object must
// paint without a failure; with DRILLYARD_SHEET_DIR set the sheet is also written as PNG
// files there, to be looked at.
#include "canvas/PitchGround.h"
#include "figures_fixture.h"
#include "platform/Numbers.h"
#include "shapes/Boxes.h"
#include "shapes/Figures.h"

#include <QDir>
#include <cmath>

using namespace dy;
using namespace dy::test;

namespace figures_sheet_test {

template <class T> std::shared_ptr<shapeClass> object(int w, int h) {
    auto o = std::make_shared<T>();
    o->init();
    o->width = w;
    o->height = h;
    return o;
}

// One row of objects: every figure and box in a few variants, at (0, 0).
std::vector<std::shared_ptr<shapeClass>> rowObjects(bool ghost, double turn) {
    std::vector<std::shared_ptr<shapeClass>> row;
    auto add = [&](std::shared_ptr<shapeClass> o) {
        o->ghost = ghost;
        o->rotatradians = turn;
        row.push_back(std::move(o));
    };
    auto attacker = object<Attackclass>(24, 24);
    attacker->text = QStringLiteral("9");
    attacker->borderclr = Color(255, 255, 255);
    add(attacker);
    auto defender = object<defendClass>(24, 24);
    defender->text = QStringLiteral("4");
    defender->borderclr = Color(255, 255, 255);
    add(defender);
    auto neutral = object<neutralClass>(24, 24);
    neutral->fillclr = Color(250, 210, 0);
    neutral->text = QStringLiteral("N");
    add(neutral);
    for (int design = 1; design <= 4; ++design) {
        auto goalie = object<Goalieclass>(23, 30);
        goalie->picref = design;
        add(goalie);
    }
    add(object<ballclass>(10, 10));
    auto bunch = object<ballclass>(29, 16);
    bunch->picref = 1;
    add(bunch);
    auto cone = object<Coneclass>(10, 10);
    cone->fillclr = Color(252, 65, 40);
    add(cone);
    add(object<Flagclass>(10, 16));
    auto marker = object<Markerclass>(16, 16);
    marker->fillclr = Color(20, 20, 160);
    marker->borderclr = Color(255, 255, 255);
    marker->text = QStringLiteral("12");
    add(marker);
    auto circle = object<circleClass>(40, 26);
    circle->fillclr = Color(0, 90, 255);
    circle->fillop = ghost ? 40 : 100;
    circle->borderclr = Color(0, 0, 0);
    circle->borderop = 100;
    circle->borderwdth = 2;
    add(circle);
    auto rect = object<rectClass>(40, 26);
    rect->fillclr = Color(255, 200, 0);
    rect->fillop = ghost ? 40 : 100;
    rect->borderclr = Color(120, 0, 0);
    rect->borderop = 100;
    rect->borderwdth = 2;
    add(rect);
    auto polygon = object<polygonClass>(0, 0);
    polygon->text = QStringLiteral("0,0 30,6 22,30 4,22");
    polygon->fillclr = Color(160, 0, 160);
    polygon->fillop = ghost ? 40 : 90;
    polygon->borderclr = Color(0, 0, 0);
    polygon->borderop = 100;
    add(polygon);
    auto line = object<lineclass>(30, 20);
    line->fillclr = Color(0, 0, 0);
    line->borderwdth = 2;
    line->x2 = 30;
    line->y2 = 20;
    add(line);
    auto text = object<textClass>(0, 0);
    text->text = QStringLiteral("Press high\rand win it");
    text->textfont = QStringLiteral("Arial");
    text->fontsize = 11;
    text->wrapwidth = 70;
    text->width = 70; // as after a paint on screen
    text->alignment = ghost ? 2 : 1;
    text->fillclr = Color(0, 0, 0);
    add(text);
    return row;
}

constexpr int kCell = 44;

// Places an object's box (and its end points) at (x, y), scaled to the page for print.
void place(shapeClass& o, int x, int y) {
    o.x2 += x;
    o.y2 += y;
    o.left = x;
    o.top = y;
    o.x1 = x;
    o.y1 = y;
}

class FigureSheet : public FigurePaintTest {
protected:
    // Paints every row variant on the pitch scheme, in the current theme; returns failures.
    int paintPanel(Graphics& g, int x0, int y0, double scale) {
        int failures = 0;
        const std::pair<bool, double> variants[] = {{false, 0}, {true, 0}, {false, 0.5}};
        int rowIndex = 0;
        for (const auto& [ghost, turn] : variants) {
            int col = 0;
            for (auto& o : rowObjects(ghost, turn)) {
                const int cell = toInt32(kCell * scale);
                const int wide = o->kindCode() == ObjectKind::text ? 2 : 1;
                place(*o, x0 + col * cell + toInt32(4 * scale),
                      y0 + rowIndex * cell + toInt32(4 * scale));
                if (scale != 1) {
                    o->isprintobject = true;
                    // The print road scales these sizes itself; others keep their own.
                    if (o->kindCode() == ObjectKind::rect || o->kindCode() == ObjectKind::circle ||
                        o->kindCode() == ObjectKind::cone) {
                        o->width = toInt32(o->width * scale);
                        o->height = toInt32(o->height * scale);
                    }
                }
                try {
                    o->draw(g);
                } catch (...) {
                    ++failures;
                }
                col += wide;
            }
            ++rowIndex;
        }
        return failures;
    }
};

} // namespace figures_sheet_test

using namespace figures_sheet_test;

TEST_F(FigureSheet, EveryFigureAndBoxPaintsInEveryThemeSchemeAndScale) {
    const QString dir = qEnvironmentVariable("DRILLYARD_SHEET_DIR");
    const int columns = 20;
    for (double scale : {1.0, 4.0}) {
        const int cell = toInt32(kCell * scale);
        Picture sheet(columns * cell, 3 * 2 * 3 * cell + 6 * 4);
        Graphics& g = sheet.graphics();
        printState() = PrintState{};
        if (scale != 1) printAt(scale);
        int y = 0;
        for (int scheme : {0, 1, 2}) {
            canvas->fieldscheme = scheme;
            for (int theme : {0, 2}) {
                PreferencesModule().prefPlayerTheme = theme;
                PreferencesModule().prefOutlineCheckers = scheme != 1;
                Picture band(sheet.width(), 3 * cell);
                paintPitchGround(band.graphics(), scheme, cell);
                g.drawPicture(&band, 0, y);
                EXPECT_EQ(paintPanel(g, 0, y, scale), 0) << scheme << " " << theme;
                y += 3 * cell + 4;
            }
        }
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            sheet.image().save(dir + QStringLiteral("/figures-sheet-%1.png").arg(int(scale)));
        }
    }
}
