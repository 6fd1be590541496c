#pragma once

#include "platform/IntGeometry.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <ostream>

// Test failures show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}

namespace zolt {

inline void PrintTo(const IntPoint& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

} // namespace zolt

namespace zolt::qt::testing {

// The application object of the Qt tests, made by their main() before any
// test runs (and destroyed by it after the last, before the program's
// static objects go).
inline QApplication& TestApplication() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// A drag by the user's hand: the system's pointer goes to each point before
// the press, move or release there is sent, since windows read the pointer
// from the system when they handle a message. (QTest moves the system's
// pointer itself only for a move with no button held.)
inline void PutPointer(const QWidget& widget, QPoint p) {
    QCursor::setPos(widget.mapToGlobal(p));
}

inline void PressAt(QWidget& widget, QPoint p, Qt::KeyboardModifiers keys = {}) {
    PutPointer(widget, p);
    QTest::mousePress(&widget, Qt::LeftButton, keys, p);
}

inline void DragTo(QWidget& widget, QPoint p) {
    PutPointer(widget, p);
    QTest::mouseMove(&widget, p);
}

inline void ReleaseAt(QWidget& widget, QPoint p, Qt::KeyboardModifiers keys = {}) {
    PutPointer(widget, p);
    QTest::mouseRelease(&widget, Qt::LeftButton, keys, p);
}

} // namespace zolt::qt::testing
