#pragma once

#include "platform/Keys.h"

#include <Qt>

namespace zolt::qt {

// The program's virtual key for a Qt key; keys it does not look at are Other.
Key KeyOf(int qtKey);

// The keys and buttons held, as a pointer message carries them.
KeyState KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace zolt::qt
