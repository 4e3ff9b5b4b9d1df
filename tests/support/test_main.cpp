// Test entry: a QApplication for every test program. A program that the X runner
// (run-under-xvfb.sh) started on its own server keeps the xcb platform; every other one runs
// headless, whatever platform the caller exported (CTest lists the tests in its environment).
#include "support/WindowManagerReady.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DRILLYARD_TEST_X_SERVER"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else // the tests' keys and windows go to a window manager that has started
        (void)dy::test::awaitWindowManager(std::chrono::seconds(10));
    // One runtime folder per user: Qt wants it the user's own (0700) and warns at every start
    // on one that another user's run (root's) left behind.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", DRILLYARD_TEST_RUNTIME_DIR "-" +
                                       QByteArray::number(static_cast<qulonglong>(getuid())));
    if (qEnvironmentVariableIsEmpty("DRILLYARD_RESOURCES"))
        qputenv("DRILLYARD_RESOURCES", DRILLYARD_TEST_RESOURCES);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
