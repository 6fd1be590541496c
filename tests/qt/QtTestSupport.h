#pragma once

#include <QApplication>
#include <QByteArray>

namespace zolt::qt::testing {

// The one application object the Qt tests need, made on first use with the
// offscreen platform unless another was chosen.
inline QApplication& TestApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

} // namespace zolt::qt::testing
