#pragma once

#ifdef ZOLT_WITH_QT
#include <QGuiApplication>
#include <memory>

namespace zolt::cli {

// A GUI application for the commands that paint or print: text needs its
// font machinery, though no screen is needed (the offscreen platform unless
// QT_QPA_PLATFORM names another). Null when one runs already; keep the
// answer for as long as the command paints.
std::unique_ptr<QGuiApplication> StartGuiApplication();

} // namespace zolt::cli
#endif
