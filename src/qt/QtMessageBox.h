#pragma once

#include "platform/Desktop.h"

#include <string_view>

class QWidget;

namespace zolt::qt {

// A modal message box over parent (null: over no window) with the program's
// caption, text, buttons and icon. Closing it without a button answers what
// Escape would: Cancel where there is one, else No, else OK.
MessageAnswer ShowMessageBox(QWidget* parent, std::string_view text, std::string_view caption,
                             MessageButtons buttons, MessageIcon icon);

} // namespace zolt::qt
