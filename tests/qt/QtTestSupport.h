#pragma once

#include <QApplication>

namespace zolt::qt::testing {

// The application object of the Qt tests, made by their main() before any
// test runs (and destroyed by it after the last, before the program's
// static objects go).
inline QApplication& TestApplication() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace zolt::qt::testing
