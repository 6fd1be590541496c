// zolt: the 2.0 edition of the drawing program. "zolt FILE..." opens each
// named drawing in its own window.
#include "Version.h"
#include "editor/recovery/RecoveryCopies.h"
#include "qt/QtDesktop.h"
#include "qt/QtFrame.h"
#include "qt/QtProgramStart.h"
#include "qt/QtRecoveryWriter.h"
#include "qt/QtTicker.h"
#include "shell20/Application20.h"

#include <QApplication>
#include <string>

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

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = zolt::qt::AnswerWithoutTheDesktop(
            argc, argv, kUsage, std::string("zolt ") + zolt::kVersion))
        return *answered;

    QApplication application(argc, argv);
    zolt::qt::SetUpApplication(zolt::kVersion);

    zolt::qt::QtDesktop desktop;
    // The recovery copies outlive the drawings, whose closing removes them,
    // and the writer outlives both, finishing every write and removal.
    zolt::qt::QtRecoveryWriter recoveryWriter(zolt::ObjectRegistry::Edition20());
    zolt::RecoveryCopies recovery(recoveryWriter, desktop, zolt::DefaultRecoveryFolder(),
                                  zolt::ProgramEdition::Zolt20);
    zolt::qt::QtFrame frame(zolt::Application20::Menu(), zolt::Application20::HotKeys());
    zolt::Application20 program(frame, desktop);
    program.SetRecovery(&recovery);
    frame.SetHandler(program.Frame());
    frame.show();
    program.Start(zolt::qt::FileArguments());
    const zolt::qt::QtTicker recoveryClock(zolt::kRecoveryTickMs,
                                           [&] { recovery.Tick(desktop.GetClock().TickCount()); });
    return application.exec();
}
