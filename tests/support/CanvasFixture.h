#pragma once
// A fresh canvas installed for one test, with a plain host and live keys replaced by
// ManualInput; helpers to put objects and groups on it.
#include "canvas/ObjectFactory.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Input.h"
#include "platform/Picture.h"
#include "shapes/PreferencesModule.h"
#include "support/Colors.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace dy::test {

class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetPreferenceDefaults();
        input = std::make_shared<ManualInput>();
        previousKeys = setKeyStateProvider(input);
        previousClock = setTickClock(input);
    }
    void TearDown() override {
        setKeyStateProvider(previousKeys);
        setTickClock(previousClock);
        resetPreferenceDefaults();
    }

    drawCanvasClass& canvas() { return scoped.get(); }
    PlainCanvasHost& host() { return scoped->plainHost(); }
    // Opens the canvas, visible, painting into `surface`.
    void showOn(Picture& surface) {
        host().opened = true;
        host().visible = true;
        host().surface = &surface.graphics();
    }

    // Appends an object of a kind with a box through the pure factory; returns it.
    ShapePtr add(std::int32_t kind, int l, int t, int w, int h) {
        canvas().addObject(kind, l, t, w, h);
        return canvas().objectList[canvas().objectCount()];
    }
    // Appends a group record and returns it.
    GroupPtr addGroup(double id, int l, int t, int w, int h) {
        auto g = std::make_shared<Groupclass>();
        g->name = id;
        g->groupleft = l;
        g->grouptop = t;
        g->groupwidth = w;
        g->groupheight = h;
        canvas().grouplist.append(g);
        return g;
    }

    std::shared_ptr<ManualInput> input;
    std::shared_ptr<KeyStateProvider> previousKeys;
    std::shared_ptr<TickClock> previousClock;
    ScopedCanvas scoped;
};

// Every pixel of a picture that is not white.
inline std::vector<QPoint> inkedPixels(const Picture& pic) {
    std::vector<QPoint> out;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixel(x, y) != kWhite) out.emplace_back(x, y);
    return out;
}

} // namespace dy::test
