// Test entry: a QApplication for every test program. A program that the X runner
// (run-under-xvfb.sh) started on its own server keeps the xcb platform; every other one runs
// headless, whatever platform the caller exported (CTest lists the tests in its environment).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DRILLYARD_TEST_X_SERVER"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", DRILLYARD_TEST_RUNTIME_DIR);
    if (qEnvironmentVariableIsEmpty("DRILLYARD_RESOURCES"))
        qputenv("DRILLYARD_RESOURCES", DRILLYARD_TEST_RESOURCES);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
