// Test entry: a headless QApplication for every test program.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", DRILLYARD_TEST_RUNTIME_DIR);
    if (qEnvironmentVariableIsEmpty("DRILLYARD_RESOURCES"))
        qputenv("DRILLYARD_RESOURCES", DRILLYARD_TEST_RESOURCES);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
