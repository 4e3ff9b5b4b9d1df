#pragma once
// The "Working..." indicator: a small floating window with an indeterminate progress bar,
// shown by long work on the event loop's thread and closed when the work is done.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace dy {

class BarberPole : public QWidget {
public:
    // The indicator, created (and visible) when none exists.
    static BarberPole& instance();
    static BarberPole* existing();
    // Closes the indicator when there is one; never creates it.
    static void closeIfOpen();
    static void destroy();

    QLabel* StaticText1() const { return staticText1_; }
    QProgressBar* ProgressBar1() const { return progressBar1_; }

    static constexpr int kWidth = 284;
    static constexpr int kHeight = 81;

private:
    BarberPole();

    QLabel* staticText1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
};

} // namespace dy
