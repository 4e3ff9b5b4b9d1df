#pragma once
// An offscreen main window for one test, with its own canvas, scripted user answers,
// keys and ticks set by hand and the preferences at their defaults. What the window
// installs (object editors, print pause, document hooks) is put back afterwards.
#include "app/DocumentHooks.h"
#include "app/Module1.h"
#include "canvas/drawCanvasClass.h"
#include "controls/ControlCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/PreferencesModule.h"
#include "shapes/ShapeEditors.h"
#include "shapes/boxes/PrintYield.h"

#include <gtest/gtest.h>
#include <memory>

namespace dy::test {

class WindowFixture : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_EQ(Window1::existing(), nullptr);
        resetPreferenceDefaults();
        resetModule1();
        input = std::make_shared<ManualInput>();
        oldKeys = setKeyStateProvider(input);
        oldClock = setTickClock(input);
        oldUi = installUiServices(user);
        oldEditors = installShapeEditors(nullptr);
        oldYield = setPrintYield({});
        w = new Window1();
        w->Timer2()->setEnabled(false);
        palette()->open();
    }
    void TearDown() override {
        delete w;
        resetDocumentHooks();
        setPrintYield(oldYield);
        installShapeEditors(oldEditors);
        installUiServices(oldUi);
        setTickClock(oldClock);
        setKeyStateProvider(oldKeys);
        resetModule1();
        resetPreferenceDefaults();
    }

    ControlCanvas* palette() const { return w->DrawingElementCanvas(); }
    CustomControlClass& button(int i) const { return *palette()->customcontrols.at(size_t(i)); }
    drawCanvasClass& canvas() const { return *scoped; }
    shapeClass& last() const { return *canvas().objectList[canvas().objectCount()]; }
    // A click in the middle of palette button i.
    void click(int i) {
        const CustomControlClass& b = button(i);
        clickAt(b.left + 16, b.top + 16);
    }
    void clickAt(int x, int y) {
        if (palette()->pressAt(x, y)) palette()->releaseAt(x, y);
    }
    int selectedCount() const {
        int n = 0;
        for (std::int32_t i = 1; i <= canvas().objectCount(); ++i)
            n += canvas().objectList[i]->selected ? 1 : 0;
        return n;
    }

    ScopedCanvas scoped;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();
    std::shared_ptr<ManualInput> input;
    std::shared_ptr<KeyStateProvider> oldKeys;
    std::shared_ptr<TickClock> oldClock;
    std::shared_ptr<UiServices> oldUi;
    std::shared_ptr<ShapeEditors> oldEditors;
    std::function<void()> oldYield;
    Window1* w = nullptr;
};

} // namespace dy::test
