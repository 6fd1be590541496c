#pragma once

#include "platform/Desktop.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QWidget;

namespace zolt::qt {

enum class FileDialogKind { Open, Save };

// The name filters for a mask such as "*.ZLD": the mask in both cases (file
// names on this system are case sensitive), then every file.
QStringList NameFiltersFor(const std::string& mask);

// Runs Qt's own file dialog (not the desktop's native one, so it behaves
// the same everywhere): the mask as filter, the default extension added
// when the user types none. Saving does not ask about an existing file:
// the program asks that itself. The full path, or nothing on Cancel.
std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request,
                                       FileDialogKind kind);

} // namespace zolt::qt
