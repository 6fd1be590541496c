// Print, Printer Setup and Copy to Windows Clipboard on the fakes.
#include "EditorFixture.h"
#include "resources/PrintDialogs.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zolt::testing {
namespace {

using namespace commands;

// Each test starts from a fixture with two strokes in the drawing and the print and clipboard
// commands registered. User input is queued on the fake desktop first, the command runs to its end
// inside Run, and the test then reads what the desktop recorded: dialogs, file requests, messages
// and print jobs.
class PrintCommandTest : public EditorTest {
protected:
    using ShownMessage = ScriptedDesktop::ShownMessage;

    // The first stroke is selected and the second is not, so a page holding two polygons shows
    // that printing ignores the selection.
    PrintCommandTest() {
        RegisterPrintCommands(commands, PrintGraphicDialog(), CancelPrintDialog());
        RegisterClipboardCommand(commands);
        AddStroke({10, 10, 30, 30}, true);
        AddStroke({100, 10, 120, 30}, false);
    }

    // Print with the scaling typed into PRINT_GRAPHIC and OK.
    void PrintAt(const std::string& scaling, std::optional<std::string> pdf = "/tmp/out.pdf") {
        // The script and the file name are queued before Run because both dialogs are answered
        // while the command is running. A script sets a control by its id and then presses a
        // button, as in "101 := '250'; OK".
        desktop.QueueDialogScript("101 := '" + scaling + "'; OK");
        // An empty optional plays the user cancelling the file dialog. A path given here should
        // name no existing file unless an answer is queued as well, since an existing one brings
        // up the overwrite question.
        desktop.QueueFileName(std::move(pdf));
        Run(kPrint);
    }

    // Gives null both for no message and for several, so one ASSERT_NE on the result also checks
    // that exactly one was shown.
    const ShownMessage* OnlyMessage() const {
        return desktop.Messages().size() == 1 ? &desktop.Messages().front() : nullptr;
    }
};

TEST_F(PrintCommandTest, PrintAsksTheScalingThenPrintsTheWholeDrawing) {
    PrintAt("100");
    // The counts are asserted, not merely expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].name, "PRINT_GRAPHIC");
    EXPECT_TRUE(desktop.Dialogs()[0].owned);
    ASSERT_EQ(desktop.printJobs.size(), 1u);
    const PrintJobRecord& job = desktop.printJobs.front();
    EXPECT_EQ(job.request.documentName, "ZOLT graphic");
    ASSERT_NE(job.request.cancelDialog, nullptr);
    EXPECT_EQ(job.request.cancelDialog->name, "CANCEL_PRINT");
    EXPECT_TRUE(job.owned);
    EXPECT_TRUE(job.finished);
    // A job that is neither open nor finished was dropped, so both flags are needed to tell a sent
    // page from a cancelled one.
    EXPECT_FALSE(job.open);
    // Both strokes, the one not selected too.
    EXPECT_EQ(job.page.FiguresOf(DrawnFigure::Type::Polygon).size(), 2u);
    EXPECT_TRUE(desktop.Messages().empty());
}

// Three dialogs run in turn: cancelled, printed at 250, cancelled. The cancelled ones are not
// typed into, so the text recorded for them is the text they opened with, 100 in the first and 250
// in the third.
TEST_F(PrintCommandTest, TheScalingShowsOneHundredFirstAndThenWhatWasPrintedWith) {
    desktop.QueueDialogScript("Cancel");
    Run(kPrint);
    PrintAt("250");
    desktop.QueueDialogScript("Cancel");
    Run(kPrint);
    ASSERT_EQ(desktop.Dialogs().size(), 3u);
    EXPECT_EQ(desktop.Dialogs()[0].Control(printdialog::kScaling)->text, "100");
    EXPECT_EQ(desktop.Dialogs()[2].Control(printdialog::kScaling)->text, "250");
    ASSERT_EQ(desktop.printJobs.size(), 1u);
    // 250 %: 320 units across the page, strokes times 97.
    EXPECT_EQ(desktop.printJobs[0].page.Figures()[0].mapping.windowExtent,
              (IntSize{320 * 97, 320 * 97}));
}

// The edit takes three characters, so nothing above 999 can be typed.
TEST_F(PrintCommandTest, AScalingBelowOneIsRefusedAndTheDialogStaysOpen) {
    // One script serves one run of the dialog. It can go on to '-5' after the first OK only
    // because the refused OK leaves the dialog open.
    desktop.QueueDialogScript("101 := '0'; OK; 101 := '-5'; OK; Cancel");
    Run(kPrint);
    // One message for each refused OK, the one for 0 and the one for -5.
    ASSERT_EQ(desktop.Messages().size(), 2u);
    for (const ShownMessage& m : desktop.Messages()) {
        EXPECT_EQ(m.text, "Number must be between 1 and 999");
        EXPECT_EQ(m.caption, "Data error");
    }
    EXPECT_TRUE(desktop.printJobs.empty());
}

TEST_F(PrintCommandTest, CancelInTheScalingDialogPrintsNothing) {
    desktop.QueueDialogScript("Cancel");
    Run(kPrint);
    EXPECT_TRUE(desktop.printJobs.empty());
    // No file was asked for either, which shows that the scaling dialog comes before the choice of
    // the file.
    EXPECT_TRUE(desktop.FileRequests().empty());
}

TEST_F(PrintCommandTest, WithNoPrinterThePageGoesToThePdfFileTheUserNames) {
    PrintAt("100", "/tmp/drawing.pdf");
    ASSERT_EQ(desktop.FileRequests().size(), 1u);
    EXPECT_EQ(desktop.FileRequests()[0].mask, "*.PDF");
    EXPECT_EQ(desktop.FileRequests()[0].defaultExtension, "PDF");
    ASSERT_EQ(desktop.printJobs.size(), 1u);
    EXPECT_EQ(desktop.printJobs[0].request.outputFile, "/tmp/drawing.pdf");
}

// The folder and the base name are kept and the extension is exchanged: boat.zld is offered as
// boat.PDF.
TEST_F(PrintCommandTest, ANamedDrawingOffersItsOwnNameAsThePdfFile) {
    editor.SetCurrentFile("/home/u/pics/boat.zld");
    PrintAt("100");
    ASSERT_EQ(desktop.FileRequests().size(), 1u);
    EXPECT_EQ(desktop.FileRequests()[0].fileName, "/home/u/pics/boat.PDF");
}

TEST_F(PrintCommandTest, CancellingThePdfFileDialogPrintsNothing) {
    // The scaling is accepted here and the cancel comes one step later, in the file dialog. It
    // ends the command without a message.
    PrintAt("100", std::nullopt);
    EXPECT_TRUE(desktop.printJobs.empty());
    EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(PrintCommandTest, APdfFileThatIsThereIsReplacedOnlyWhenTheUserSaysYes) {
    // The process id keeps test runs going on at the same time from using one another's file.
    const std::string path = std::filesystem::temp_directory_path() /
                             ("zolt-print-test-" + std::to_string(::getpid()) + ".pdf");
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // Print looks for it.
    std::ofstream(path) << "old";
    desktop.QueueAnswer(MessageAnswer::No);
    PrintAt("100", path);
    EXPECT_TRUE(desktop.printJobs.empty());
    desktop.QueueAnswer(MessageAnswer::Yes);
    PrintAt("100", path);
    // The count covers both attempts. The first added no job, so this one comes from the Yes.
    EXPECT_EQ(desktop.printJobs.size(), 1u);
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[0].text, texts::kOverwriteQuestion);
    std::filesystem::remove(path);
}

TEST_F(PrintCommandTest, WithADefaultPrinterNoFileIsAsked) {
    desktop.defaultPrinter = "Office";
    // PrintAt is not used because it would queue a file name that this path does not ask for.
    desktop.QueueDialogScript("OK");
    Run(kPrint);
    EXPECT_TRUE(desktop.FileRequests().empty());
    ASSERT_EQ(desktop.printJobs.size(), 1u);
    EXPECT_EQ(desktop.printJobs[0].request.outputFile, "");
    EXPECT_TRUE(desktop.printJobs[0].finished);
}

TEST_F(PrintCommandTest, TheHourglassShowsWhileThePageIsDrawnAndGoesAfter) {
    std::vector<CursorId> seen;
    // The template is filled in before the command runs, since the command makes the job itself.
    // The callback notes the cursor each time the job asks whether to go on.
    desktop.printJobTemplate.onContinue = [&] { seen.push_back(host.window.ShownCursor()); };
    // A cursor other than the hourglass is set first, so the last check shows that the earlier
    // cursor came back.
    host.window.SetCursor(CursorId::IBeam);
    PrintAt("100");
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(seen.empty());
    for (CursorId c : seen)
        EXPECT_EQ(c, CursorId::Wait);
    EXPECT_EQ(host.window.ShownCursor(), CursorId::IBeam);
}

// The device context that cannot be made is told, and the command ends.
TEST_F(PrintCommandTest, AJobThatCannotStartIsToldInAMessage) {
    // The reason given by the system ends up as the second line of the message, after the fixed
    // sentence.
    desktop.printStartFailure = "drawing.pdf: Permission denied";
    PrintAt("100");
    const ShownMessage* m = OnlyMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "Printing could not start.\ndrawing.pdf: Permission denied");
    EXPECT_EQ(m->caption, "ZOLT");
    EXPECT_EQ(m->icon, MessageIcon::Stop);
    EXPECT_TRUE(m->owned);
    EXPECT_TRUE(desktop.printJobs.empty());
}

TEST_F(PrintCommandTest, APageThatCannotBeSentIsToldInAMessage) {
    // This job starts and takes the page but fails when it is finished, so the message has a
    // different first line from that of a job that cannot start.
    desktop.printJobTemplate.finishFailure = "drawing.pdf: No space left on device";
    PrintAt("100");
    const ShownMessage* m = OnlyMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "The print could not be finished.\ndrawing.pdf: No space left on device");
    EXPECT_EQ(m->caption, "ZOLT");
}

TEST_F(PrintCommandTest, ACancelledJobIsDroppedUnsentAndSaysNothing) {
    // The job reports a cancel after one step, so one of the two strokes has been drawn when
    // printing stops.
    desktop.printJobTemplate.cancelAfter = 1;
    PrintAt("100");
    ASSERT_EQ(desktop.printJobs.size(), 1u);
    const PrintJobRecord& job = desktop.printJobs[0];
    EXPECT_FALSE(job.finished);
    EXPECT_FALSE(job.open);
    EXPECT_EQ(job.page.FiguresOf(DrawnFigure::Type::Polygon).size(), 1u);
    EXPECT_TRUE(desktop.Messages().empty());
    // Cancelling affects the job alone; the drawing still has both strokes.
    EXPECT_EQ(editor.Drawing().Count(), 2);
}

TEST_F(PrintCommandTest, PrintWaitsWhileTheLeftButtonIsHeld) {
    // The command gives up before its first dialog, so the queued OK is never used.
    state.buttonDown = true;
    desktop.QueueDialogScript("OK");
    Run(kPrint);
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_TRUE(desktop.printJobs.empty());
}

// A missing driver used to end the program, losing every unsaved drawing.
TEST_F(PrintCommandTest, PrinterSetupWithAMissingDriverSaysSoAndTheProgramGoesOn) {
    desktop.printerSetupResult = PrinterSetupResult::DriverMissing;
    Run(kPrinterSetup);
    // The message is read before the print further down, while it is still the single one.
    const ShownMessage* m = OnlyMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "Error locating printer driver");
    EXPECT_EQ(m->caption, "ZOLT");
    EXPECT_EQ(m->icon, MessageIcon::Stop);
    EXPECT_TRUE(m->owned);
    // The drawing is still there and the window still prints.
    EXPECT_EQ(editor.Drawing().Count(), 2);
    PrintAt("100");
    EXPECT_EQ(desktop.printJobs.size(), 1u);
}

TEST_F(PrintCommandTest, PrinterSetupRunsTheSystemsDialogQuietly) {
    Run(kPrinterSetup);
    EXPECT_EQ(desktop.printerSetups, 1);
    EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(PrintCommandTest, PrintAndTheClipboardNeedObjectsPrinterSetupDoesNot) {
    EXPECT_TRUE(editor.IsCommandEnabled(kPrint));
    EXPECT_TRUE(editor.IsCommandEnabled(kCopyToClipboard));
    // Emptying the drawing is enough to disable both commands, with no other state changed.
    editor.Drawing().FreeAll();
    EXPECT_FALSE(editor.IsCommandEnabled(kPrint));
    EXPECT_FALSE(editor.IsCommandEnabled(kCopyToClipboard));
    EXPECT_TRUE(editor.IsCommandEnabled(kPrinterSetup));
}

TEST_F(PrintCommandTest, TheClipboardGetsTheWindowAfterItsPendingPaintsHaveRun) {
    host.window.SetHandler(nullptr);
    // This leaves a paint pending. Without it the check that none is pending at the copy would
    // prove nothing.
    host.window.Invalidate({0, 0, 50, 50}, true);
    Run(kCopyToClipboard);
    ASSERT_EQ(desktop.clipboardCopies.size(), 1u);
    EXPECT_EQ(desktop.clipboardCopies[0].window, &host.window);
    EXPECT_FALSE(desktop.clipboardCopies[0].paintsPending);
}

// The refusal is silent: no copy is recorded and no message is shown.
TEST_F(PrintCommandTest, AClipboardThatRefusesTheImageIsNotReported) {
    desktop.clipboardRefuses = true;
    Run(kCopyToClipboard);
    EXPECT_TRUE(desktop.clipboardCopies.empty());
    EXPECT_TRUE(desktop.Messages().empty());
}

} // namespace
} // namespace zolt::testing
