/*
 * Stands in for the main window: the constructor installs this object as the services provider and
 * the destructor puts the previous provider back, so each test talks to its own fake. Action calls
 * are appended to calls as strings so tests can check their order. The drag number and drag swatch
 * are simply stored and read back. droplocation answers with dropAnswer, and dropswatch runs an
 * optional hook so a test can make the drop fail. Two helpers build a solid picture and read a
 * pixel as a Color.
 */
#pragma once
// A main window stand-in that records what the controls ask of it.
#include "controls/MainWindowServices.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QImage>

#include <QStringList>
#include <functional>

namespace dy::test {

class FakeServices : public MainWindowServices {
public:
    // Calls that take arguments are recorded with them, as "droplocation(x,y)" or
    // "tryingtodraw=1", so tests compare exact strings.
    QStringList calls;
    int dragonValue = 0;
    Color dragswatchValue;
    bool dropAnswer = false;
    // Runs after "dropswatch" is recorded; a hook that throws simulates a failing drop.
    std::function<void()> onDropswatch;
    bool tryingtodraw = true;
    QStringList messages;

    FakeServices() {
        old_ = setMainWindowServicesProvider([this] { return this; });
    }
    ~FakeServices() override { setMainWindowServicesProvider(old_); }

    void dropPendingPolygon() override { calls << "dropPendingPolygon"; }
    void Clearbuttonsnfields() override { calls << "Clearbuttonsnfields"; }
    void redrawCanvas() override { calls << "redraw"; }
    void setTryingToDraw(bool on) override {
        tryingtodraw = on;
        calls << QStringLiteral("tryingtodraw=%1").arg(on);
    }
    bool droplocation(int x, int y) override {
        calls << QStringLiteral("droplocation(%1,%2)").arg(x).arg(y);
        return dropAnswer;
    }
    void dropswatch() override {
        calls << "dropswatch";
        if (onDropswatch) onDropswatch();
    }
    void cleardrops() override { calls << "cleardrops"; }
    void paintcolors() override { calls << "paintcolors"; }
    int dragon() const override { return dragonValue; }
    void setDragon(int n) override { dragonValue = n; }
    Color dragswatch() const override { return dragswatchValue; }
    void setDragswatch(Color c) override { dragswatchValue = c; }
    void showMessage(const QString& text) override { messages << text; }

private:
    // The provider that was active before construction, restored in the destructor; nested fakes
    // therefore unwind in reverse order.
    MainWindowServicesProvider old_;
};

// A solid picture of one colour.
inline PicturePtr solidPicture(int w, int h, Color c) {
    auto p = Picture::create(w, h);
    p->graphics().setForeColor(c);
    p->graphics().fillRect(0, 0, w, h);
    return p;
}

inline Color pixelOf(const QImage& img, int x, int y) {
    return Color::fromQRgb(img.pixel(x, y));
}

} // namespace dy::test
