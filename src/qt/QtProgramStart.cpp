/*
 * Deals with the command line and the settings of the whole application. AnswerWithoutTheDesktop
 * reads the raw argv and needs no application object; FileArguments needs one, as it asks Qt for
 * the arguments.
 */
#include "qt/QtProgramStart.h"

#include "qt/QtText.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <string_view>

namespace zolt::qt {

std::optional<int> AnswerWithoutTheDesktop(int argc, char** argv, const char* usage,
                                           const std::string& versionLine) {
    // The first of these options decides: "--version -h" prints only the version. Other arguments
    // are passed over.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("%s\n", versionLine.c_str());
            return 0;
        }
    }
    return std::nullopt;
}

void SetUpApplication(const char* version) {
    QApplication::setApplicationName("ZOLT");
    QApplication::setApplicationVersion(version);
    // Without a Fusion style create gives null and the style in use stays. QApplication takes
    // ownership of the style.
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(false);
}

std::vector<std::string> FileArguments() {
    std::vector<std::string> files;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        files.push_back(ToUtf8(arguments[i]));
    return files;
}

} // namespace zolt::qt
