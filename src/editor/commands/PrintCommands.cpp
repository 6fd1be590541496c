// Print (107) and Printer Setup (108) of the File menu.
#include "editor/DrawingEditor.h"
#include "editor/WaitCursor.h"
#include "editor/commands/EditorCommands.h"
#include "io/Printing.h"
#include "model/CheckedDialog.h"
#include "model/TransferBinding.h"
#include "platform/Desktop.h"
#include "resources/CommandIds.h"
#include "resources/PrintDialogs.h"
#include "resources/SharedStrings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace zolt {

namespace {

constexpr std::string_view kDocumentName = "ZOLT graphic";
constexpr std::string_view kDriverMissing = "Error locating printer driver";
constexpr const char* kPdfMask = "*.PDF";

// What PRINT_GRAPHIC edits: kept for the whole run and shared by every
// drawing window.
struct PrintRecord {
    std::int32_t scaling = 100;
};

bool AskScaling(DrawingEditor& editor, const DialogTemplate& dialog, PrintRecord& record) {
    TransferBinding binding;
    binding.Number(printdialog::kScaling, record.scaling, kLeastPrintScaling, kMostPrintScaling);
    CheckedDialog session(std::move(binding));
    return editor.GetDesktop().RunDialog(editor.HostWindow(), dialog, session) == DialogResult::Ok;
}

void ShowPrintError(DrawingEditor& editor, std::string_view what, const std::string& reason) {
    std::string text(what);
    if (!reason.empty())
        text += "\n" + reason;
    editor.GetDesktop().ShowMessage(editor.HostWindow(), text, texts::kProgramName,
                                    MessageButtons::Ok, MessageIcon::Stop);
}

// The PDF file first offered: the drawing's own name with the extension
// PDF, or only the mask while the drawing has no name.
std::string SuggestedPdfName(const FileState& file) {
    if (file.untitled || file.fileName.empty())
        return kPdfMask;
    return std::filesystem::path(file.fileName).replace_extension(".PDF").string();
}

// With no printer set up the page goes to a PDF file the user names;
// nothing when the user cancels (or keeps a file that is there).
std::optional<std::string> AskPdfFile(DrawingEditor& editor) {
    Desktop& desktop = editor.GetDesktop();
    const std::optional<std::string> path = desktop.AskSaveFileName(
        editor.HostWindow(), {SuggestedPdfName(editor.File()), kPdfMask, "PDF", "Print to file"});
    if (!path)
        return std::nullopt;
    std::error_code ignored;
    if (std::filesystem::exists(*path, ignored) &&
        desktop.ShowMessage(editor.HostWindow(), texts::kOverwriteQuestion, texts::kProgramName,
                            MessageButtons::YesNo, MessageIcon::Stop) != MessageAnswer::Yes)
        return std::nullopt;
    return path;
}

void PrintWholeDrawing(DrawingEditor& editor, std::int32_t scaling,
                       const DialogTemplate& cancelDialog) {
    Desktop& desktop = editor.GetDesktop();
    PrintRequest request{std::string(kDocumentName), {}, &cancelDialog};
    if (desktop.DefaultPrinterName().empty()) {
        std::optional<std::string> pdf = AskPdfFile(editor);
        if (!pdf)
            return;
        request.outputFile = std::move(*pdf);
    }

    WaitCursor wait(editor.HostWindow());
    PrintJobStart start = desktop.StartPrintJob(editor.HostWindow(), request);
    if (!start.job) {
        ShowPrintError(editor, "Printing could not start.", start.failure);
        return;
    }
    const PrintResult result = PrintDrawing(editor.Drawing(), scaling, *start.job);
    // A cancelled job goes with its dialog, unsent.
    start.job.reset();
    if (result.outcome == PrintOutcome::Failed)
        ShowPrintError(editor, "The print could not be finished.", result.failure);
}

void RunPrinterSetup(DrawingEditor& editor) {
    // A missing driver is told and the program goes on: ending it here
    // would lose every drawing not yet saved.
    if (editor.GetDesktop().RunPrinterSetup(editor.HostWindow()) ==
        PrinterSetupResult::DriverMissing)
        ShowPrintError(editor, kDriverMissing, {});
}

} // namespace

void RegisterPrintCommands(CommandTable& table, const DialogTemplate& printGraphic,
                           const DialogTemplate& cancelPrint) {
    // The record lives as long as the table: one for the whole run.
    auto record = std::make_shared<PrintRecord>();
    table.Register(commands::kPrint, {[&printGraphic, &cancelPrint, record](DrawingEditor& editor) {
                                          if (AskScaling(editor, printGraphic, *record))
                                              PrintWholeDrawing(editor, record->scaling,
                                                                cancelPrint);
                                      },
                                      HoldsObjects});
    table.Register(commands::kPrinterSetup, {RunPrinterSetup, {}});
}

} // namespace zolt
