#pragma once

#ifdef ZOLT_WITH_QT
#include <QImage>
#include <string>

namespace zolt::cli {

// Writes the image as PNG to output (a file through the safe replace, or
// standard output for "-"). False, after "zoltcli: cannot write OUT:
// REASON", when that failed.
bool WritePng(const QImage& image, const std::string& output);

} // namespace zolt::cli
#endif
