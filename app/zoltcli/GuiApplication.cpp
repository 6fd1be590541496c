#include "GuiApplication.h"

#ifdef ZOLT_WITH_QT

namespace zolt::cli {

std::unique_ptr<QGuiApplication> StartGuiApplication() {
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "zoltcli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace zolt::cli

#endif
