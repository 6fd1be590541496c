#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zolt::qt {

// The program's texts and file names are UTF-8 (the file dialogs and the
// command line give UTF-8 paths); the drawing's own text is not: text lines
// keep their bytes, which the canvas shows as Latin-1.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace zolt::qt
