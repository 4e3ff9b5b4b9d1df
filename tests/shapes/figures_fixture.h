#pragma once
// Shared set-up of the figure and box painting tests: a canvas of their own, default
// preferences, screen print state, and pixel helpers.
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "shapes/PreferencesModule.h"
#include "support/Colors.h"

#include <QRect>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dy::test {

class FigurePaintTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        resetPreferenceDefaults();
        printState() = PrintState{};
    }

    // Printing at a scale: print copies take their print look.
    static void printAt(double scale) {
        printState().printison = true;
        printState().printmultx = scale;
        printState().printmulty = scale;
    }

    template <class T> static std::shared_ptr<T> make(int l, int t, int w, int h) {
        auto o = std::make_shared<T>();
        o->init();
        o->left = l;
        o->top = t;
        o->width = w;
        o->height = h;
        return o;
    }

    ScopedCanvas canvas;
};

// The pixels for which pred holds: how many, and their bounding box.
inline QRect pixelsWhere(const Picture& pic, const std::function<bool(Color)>& pred,
                         int* count = nullptr) {
    QRect r;
    int n = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pred(pic.pixel(x, y))) {
                r = r.united(QRect(x, y, 1, 1));
                ++n;
            }
    if (count) *count = n;
    return r;
}

inline QRect inkArea(const Picture& pic, int* count = nullptr) {
    return pixelsWhere(
        pic, [](Color c) { return c != kWhite; }, count);
}

inline QRect colourArea(const Picture& pic, Color want, int* count = nullptr) {
    return pixelsWhere(
        pic, [want](Color c) { return c == want; }, count);
}

inline bool sameImage(const Picture& a, const Picture& b) {
    return a.image() == b.image();
}

} // namespace dy::test
