#pragma once
// A test's event loop ended with status 99 if it runs past `ms`; the timer dies with the
// scope, so it never ends a loop of a later test in the same program.
#include <QCoreApplication>
#include <QTimer>

namespace dy::test {

class NeverHang {
public:
    explicit NeverHang(int ms) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer_.start(ms);
    }

private:
    QTimer timer_;
};

} // namespace dy::test
