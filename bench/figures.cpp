// Figure painting speed: 500 figures in each player theme, and the print blend of a full
// 300 dpi page of translucent boxes.
#include "shapes/Figures.h"
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "shapes/Boxes.h"
#include "shapes/PreferencesModule.h"
#include "shapes/boxes/PrintBlend.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace dy;

namespace {

std::shared_ptr<shapeClass> figure(int i) {
    std::shared_ptr<shapeClass> o;
    switch (i % 8) {
    case 0:
        o = std::make_shared<Attackclass>();
        break;
    case 1:
        o = std::make_shared<defendClass>();
        break;
    case 2:
        o = std::make_shared<neutralClass>();
        break;
    case 3:
        o = std::make_shared<Goalieclass>();
        break;
    case 4:
        o = std::make_shared<ballclass>();
        break;
    case 5:
        o = std::make_shared<Coneclass>();
        break;
    case 6:
        o = std::make_shared<Flagclass>();
        break;
    default:
        o = std::make_shared<Markerclass>();
        break;
    }
    // The fields are set after init, so these values are the ones in place when the figure is
    // drawn.
    o->init();
    o->left = 20 + (i * 37) % 560;
    o->top = 20 + (i * 53) % 740;
    o->width = 24;
    o->height = 24;
    o->ghost = i % 3 == 0;
    o->picref = 1 + i % 4;
    o->text = QString::number(i % 20);
    o->fillclr = Color(250, 200, 0);
    o->rotatradians = 0.1 * (i % 7);
    return o;
}

// 500 figures of every kind, a third of them ghosts, painted onto the canvas picture.
void BM_Paint500Figures(benchmark::State& state) {
    // Preferences go back to their defaults first, so only the theme, outline and font below
    // differ between runs; the print state is reset so nothing left from another benchmark carries
    // in.
    resetPreferenceDefaults();
    PreferencesModule().prefPlayerTheme = int(state.range(0));
    PreferencesModule().prefOutlineCheckers = true;
    PreferencesModule().prefFont = QStringLiteral("Arial");
    printState() = PrintState{};
    ScopedCanvas canvas;
    std::vector<std::shared_ptr<shapeClass>> figures;
    for (int i = 0; i < 500; ++i)
        figures.push_back(figure(i));
    // The surface is never cleared, so each run paints over the last run's figures.
    Picture surface(612, 791);
    for (auto _ : state) {
        for (const auto& f : figures)
            f->draw(surface.graphics());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    // Argument 2 is labelled checkers and any other argument men.
    state.SetLabel(state.range(0) == 2 ? "checkers" : "men");
}
BENCHMARK(BM_Paint500Figures)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// A letter page at 300 dpi covered by turned translucent boxes (4 x 5 of them, each
// turned a little, ellipses and rectangles in turn), blended pixel by pixel.
void BM_PrintBlendFullPage(benchmark::State& state) {
    // 2550 x 3300 is 8.5 x 11 inches at 300 dpi; four columns of 637 (2548) and five rows of 660
    // (3300) cover it to within two pixels.
    Picture page(2550, 3300);
    std::vector<PrintedBox> boxes;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            PrintedBox b;
            // Ellipses and rectangles alternate like a chequerboard, and each turn grows with row
            // + col, from 0.05 to 0.4 radians.
            b.form = (row + col) % 2 ? BoxForm::Ellipse : BoxForm::Rectangle;
            b.left = col * 637;
            b.top = row * 660;
            b.width = 637;
            b.height = 660;
            b.rotation = 0.05 * (row + col + 1);
            b.fillColor = Color(40 * col, 200 - 30 * row, 120);
            b.fillOpacity = 40;
            b.borderColor = Color(0, 0, 0);
            b.borderOpacity = 100;
            b.borderWidth = 1;
            boxes.push_back(b);
        }
    for (auto _ : state) {
        for (const PrintedBox& b : boxes)
            printBoxIntoPage(page.graphics(), b, 4.0);
        benchmark::DoNotOptimize(page.image().constBits());
    }
}
BENCHMARK(BM_PrintBlendFullPage)->Unit(benchmark::kMillisecond);

} // namespace
