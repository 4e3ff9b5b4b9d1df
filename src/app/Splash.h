#pragma once
// The splash window: the splash picture with three lines of credits, centred on the main
// screen; it closes itself when its timer fires, 2000 ms after it opened.
#include "platform/Timer.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;

namespace dy {

class Splash : public QDialog {
public:
    // The splash window, created on first use.
    static Splash& instance();
    static Splash* existing();
    // Ends the instance, if any (program end).
    static void destroy();

    Timer& Timer1() { return timer1_; }
    QLabel* StaticText1() const { return staticText1_; }
    // Runs once, from the event loop, after the splash's first paint; dropped when the splash
    // closes unpainted.
    void afterFirstPaint(std::function<void()> action) { afterFirstPaint_ = std::move(action); }

    static constexpr int kWidth = 477;
    static constexpr int kHeight = 360;
    static const char* const kCredits;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Splash();
    void Event_Open();
    void Timer1_Action();

    Timer timer1_;
    QLabel* staticText1_ = nullptr;
    QImage backdrop_;
    bool opened_ = false;
    std::function<void()> afterFirstPaint_;
};

} // namespace dy
