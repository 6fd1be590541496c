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
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zolt %s\n", zolt::kVersion);
        return 0;
    }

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
