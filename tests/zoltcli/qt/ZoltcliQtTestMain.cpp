// The main of zoltcli's tests where the Qt adapter is built: the print test
// reads page layouts through Qt's printer, which needs an application
// object; it lives, on the offscreen platform unless another was chosen,
// while every test runs.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
