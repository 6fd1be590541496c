#pragma once

#include "platform/DialogSession.h"
#include "platform/DialogTemplate.h"

class QWidget;

namespace zolt::qt {

// Makes the dialog from its template, lets the session fill it and runs it
// modally over parent (which may be null). OK closes it only when the
// session accepts; Cancel, Escape and closing the window cancel it.
DialogResult RunDialogModal(QWidget* parent, const DialogTemplate& dialog, DialogSession& session);

} // namespace zolt::qt
