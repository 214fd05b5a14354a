// The Qt tests share one application object, made before any test runs and
// destroyed before the program's static objects are.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The tests need no display; listing them at build time must not either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
