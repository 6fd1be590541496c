// zolt15: the 1.5 edition of the drawing program, one drawing in one window
// with a button panel. "zolt15 FILE" opens that drawing.
#include "Version.h"
#include "qt/QtDesktop.h"
#include "qt/QtMainWindowHost.h"
#include "qt/QtText.h"
#include "resources/Strings15.h"
#include "shell15/Application15.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: zolt15 [OPTION]... [FILE]\n"
    "Opens the drawing FILE (.ZLD) in the 1.5 edition's window; with no FILE, an\n"
    "empty drawing.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "Qt's own options, such as -platform NAME and -style NAME, are taken as well.\n";

std::optional<int> AnswerWithoutTheDesktop(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("zolt15 %s\n", zolt::kVersion15);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerWithoutTheDesktop(argc, argv))
        return *answered;

    QApplication application(argc, argv);
    QApplication::setApplicationName("ZOLT");
    QApplication::setApplicationVersion(zolt::kVersion15);
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(false);

    std::optional<std::string> file;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        file = zolt::qt::ToUtf8(arguments[1]);

    zolt::qt::QtDesktop desktop;
    zolt::qt::QtMainWindowHost window(zolt::Application15::Menu(),
                                      zolt::Application15::HotKeys());
    zolt::Application15 program(window, desktop);
    if (!program.Start(file))
        return 1;
    return application.exec();
}
