#pragma once
// A test that drives a modal window from inside its loop cannot hang on a failed check: once
// the watchdog's time is up it fails the test and closes every modal window of the program,
// again each second, so that the loop that holds the test returns.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace dy::test {

class ModalWatchdog {
public:
    explicit ModalWatchdog(int milliseconds = 30000) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            timer_.start(1000);
            bool closed = false;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->isModal()) closed = top->close() || closed;
            if (closed) ADD_FAILURE() << "a modal window was still open: the watchdog closed it";
        });
        timer_.setSingleShot(true);
        timer_.start(milliseconds);
    }

private:
    QTimer timer_;
};

} // namespace dy::test
