// zolt15: the 1.5 edition of the drawing program, one drawing in one window
// with a button panel. "zolt15 FILE" opens that drawing.
#include "Version.h"
#include "editor/recovery/RecoveryCopies.h"
#include "qt/QtDesktop.h"
#include "qt/QtMainWindowHost.h"
#include "qt/QtProgramStart.h"
#include "qt/QtRecoveryWriter.h"
#include "qt/QtTicker.h"
#include "shell15/Application15.h"

#include <QApplication>
#include <optional>
#include <string>
#include <vector>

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

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = zolt::qt::AnswerWithoutTheDesktop(
            argc, argv, kUsage, std::string("zolt15 ") + zolt::kVersion15))
        return *answered;

    QApplication application(argc, argv);
    zolt::qt::SetUpApplication(zolt::kVersion15);

    const std::vector<std::string> files = zolt::qt::FileArguments();
    const std::optional<std::string> file =
        files.empty() ? std::nullopt : std::optional<std::string>(files.front());

    zolt::qt::QtDesktop desktop;
    // The recovery copies outlive the drawing, whose closing removes its
    // copy, and the writer outlives both, finishing every write and removal.
    zolt::qt::QtRecoveryWriter recoveryWriter(zolt::ObjectRegistry::Edition15());
    zolt::RecoveryCopies recovery(recoveryWriter, desktop, zolt::DefaultRecoveryFolder(),
                                  zolt::ProgramEdition::Zolt15);
    zolt::qt::QtMainWindowHost window(zolt::Application15::Menu(), zolt::Application15::HotKeys());
    zolt::Application15 program(window, desktop);
    program.SetRecovery(&recovery);
    if (!program.Start(file))
        return 1;
    const zolt::qt::QtTicker recoveryClock(zolt::kRecoveryTickMs,
                                           [&] { recovery.Tick(desktop.GetClock().TickCount()); });
    return application.exec();
}
