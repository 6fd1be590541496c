/*
 * Turns a request into a Qt file dialog and the user's choice into a UTF-8 path. The mask becomes
 * the name filters, while the request's file name sets the starting folder and selection. The
 * dialog lives only for the call.
 */
#include "qt/QtFileDialog.h"

#include "qt/QtText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace zolt::qt {

QStringList NameFiltersFor(const std::string& mask) {
    QStringList filters;
    const QString m = FromUtf8(mask);
    if (!m.isEmpty()) {
        // "*.zld" becomes "*.ZLD *.zld", so either spelling matches; a mask without letters, such
        // as "*.*", is the same in both cases and is listed once.
        const QString both = m.toUpper() == m.toLower() ? m : m.toUpper() + " " + m.toLower();
        const QString kind = m.contains("ZLD", Qt::CaseInsensitive)   ? "Drawings"
                             : m.contains("EPS", Qt::CaseInsensitive) ? "PostScript files"
                                                                      : "Files";
        filters << QString("%1 (%2)").arg(kind, both);
    }
    filters << "All files (*)";
    return filters;
}

std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request,
                                       FileDialogKind kind) {
    QFileDialog dialog(parent, FromUtf8(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind == FileDialogKind::Save ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFiltersFor(request.mask));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(FromUtf8(request.defaultExtension));

    // The initial name may be a mask ("*.ZLD"), which only names the filter.
    const QString initial = FromUtf8(request.fileName);
    if (!initial.isEmpty() && !initial.contains('*') && !initial.contains('?')) {
        const QFileInfo info(initial);
        // A bare name such as "A.ZLD" leaves the dialog's folder alone; "sub/A.ZLD" opens it in
        // sub under the current directory.
        if (info.isAbsolute() || initial.contains('/'))
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else {
        dialog.setDirectory(QDir::currentPath());
    }

    // first() needs a non-empty list, so accepting with nothing selected counts as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToUtf8(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

} // namespace zolt::qt
