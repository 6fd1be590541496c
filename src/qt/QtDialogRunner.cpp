/*
 * Builds the dialog on the stack and starts the session on it before exec blocks until it closes.
 */
#include "qt/QtDialogRunner.h"

#include "qt/QtTemplateDialog.h"

namespace zolt::qt {

DialogResult RunDialogModal(QWidget* parent, const DialogTemplate& dialog, DialogSession& session) {
    QtTemplateDialog shown(parent, dialog, session);
    session.Start(shown);
    return shown.exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

} // namespace zolt::qt
