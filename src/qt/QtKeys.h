#pragma once

#include "platform/Keys.h"

#include <Qt>

class QEvent;

namespace zolt::qt {

// The program's virtual key for a Qt key; keys it does not look at are Other.
Key KeyOf(int qtKey);

// The keys and buttons held, as a pointer message carries them.
KeyState KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// A press of the left button, inside a widget or on a window's frame.
bool IsLeftButtonPress(const QEvent& event);

} // namespace zolt::qt
