// The player theme switch of the Preferences window on a 1,000-object drawing with 300
// attackers, defenders and neutral players, against the floor of one full paint of that
// drawing, same run. Goal: within 1.5 x the floor.
#include "windows/Preferences.h"
#include "canvas/drawCanvasClass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Graphics.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/PreferencesModule.h"

#include "support/RepaintDrawing.h"

#include <QComboBox>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kPlayerKinds[] = {7, 4, 19}; // attacker, defender, neutral

bool isPlayerKind(int kind) {
    return kind == 7 || kind == 4 || kind == 19;
}

// 300 field players among 700 objects of the other kinds.
void fill(dy::drawCanvasClass& canvas) {
    int other = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i % 10 < 3) {
            dy::bench::addSpreadObject(canvas, i, kPlayerKinds[i % 3], 10, 24);
            continue;
        }
        int kind = dy::bench::spreadKind(other++);
        while (isPlayerKind(kind))
            kind = dy::bench::spreadKind(other++);
        dy::bench::addSpreadObject(canvas, i, kind);
    }
}

// The main window with the drawing, and the open Preferences window.
struct Session {
    std::shared_ptr<dy::ScriptedUiServices> user = std::make_shared<dy::ScriptedUiServices>();
    std::shared_ptr<dy::UiServices> previous = dy::installUiServices(user);
    dy::ScopedCanvas canvas;
    dy::Window1* w = new dy::Window1();

    Session() {
        dy::resetPreferenceDefaults();
        w->Timer2()->setEnabled(false);
        w->Timer3()->setEnabled(false);
        w->show();
        fill(w->Canvas1()->model());
        dy::Preferences::instance().show();
    }
    ~Session() {
        delete w; // takes the Preferences window with it
        dy::resetPreferenceDefaults();
        dy::installUiServices(previous);
    }
    dy::drawCanvasClass& model() const { return w->Canvas1()->model(); }
};

void FullPaint(benchmark::State& state) {
    Session s;
    dy::Graphics& surface = *s.model().host().canvasSurface();
    for (auto _ : state) {
        s.model().candraw(surface);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullPaint)->Unit(benchmark::kMillisecond);

void ThemeSwitch(benchmark::State& state) {
    Session s;
    QComboBox* theme = dy::Preferences::existing()->PopupMenu4();
    int row = 0;
    for (auto _ : state) {
        row = 1 - row; // Checkers, Men, Checkers...
        theme->setCurrentIndex(row);
        benchmark::ClobberMemory();
    }
    state.counters["players"] = 300;
}
BENCHMARK(ThemeSwitch)->Unit(benchmark::kMillisecond);

} // namespace
