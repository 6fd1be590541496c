// zolt: the 2.0 edition of the drawing program. "zolt FILE..." opens each
// named drawing in its own window.
#include "Version.h"
#include "qt/QtDesktop.h"
#include "qt/QtFrame.h"
#include "qt/QtText.h"
#include "shell20/Application20.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: zolt [OPTION]... [FILE]...\n"
    "Opens each drawing FILE (.ZLD) in a drawing window of its own; with no FILE,\n"
    "one empty drawing window.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "Qt's own options, such as -platform NAME and -style NAME, are taken as well.\n";

// --help and --version are answered before anything of the desktop starts,
// so that they work where there is no display; nothing when neither is
// asked for.
std::optional<int> AnswerWithoutTheDesktop(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("zolt %s\n", zolt::kVersion);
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
    QApplication::setApplicationVersion(zolt::kVersion);
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    // The frame decides when the program ends (every drawing agreed to close).
    QApplication::setQuitOnLastWindowClosed(false);

    // The arguments as the system encodes names, decoded by Qt; the program
    // takes its file names as UTF-8.
    std::vector<std::string> files;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        files.push_back(zolt::qt::ToUtf8(arguments[i]));

    zolt::qt::QtDesktop desktop;
    zolt::qt::QtFrame frame(zolt::Application20::Menu(), zolt::Application20::HotKeys());
    zolt::Application20 program(frame, desktop);
    frame.SetHandler(program.Frame());
    frame.show();
    program.Start(files);
    return application.exec();
}
