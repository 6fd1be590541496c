/*
 * Qt's key codes, held buttons and mouse events are translated into the program's own terms by
 * three functions that keep no state, so they can be called in any order.
 */
#include "qt/QtKeys.h"

#include <QMouseEvent>

namespace zolt::qt {

Key KeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Tab:
        return Key::Tab;
    // The main key and the keypad's have separate codes in Qt but mean the same here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Shift:
        return Key::Shift;
    case Qt::Key_Control:
        return Key::Control;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Insert:
        return Key::Insert;
    case Qt::Key_Delete:
        return Key::Delete;
    default:
        return Key::Other;
    }
}

KeyState KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    KeyState keys;
    keys.leftButton = buttons.testFlag(Qt::LeftButton);
    keys.rightButton = buttons.testFlag(Qt::RightButton);
    keys.shift = modifiers.testFlag(Qt::ShiftModifier);
    keys.control = modifiers.testFlag(Qt::ControlModifier);
    return keys;
}

bool IsLeftButtonPress(const QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress &&
        event.type() != QEvent::NonClientAreaMouseButtonPress)
        return false;
    // Both event types accepted above are delivered as QMouseEvent, so the cast holds; it must
    // stay after the type test.
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

} // namespace zolt::qt
