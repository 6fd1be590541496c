#pragma once

#include "platform/Desktop.h"
#include "platform/headless/FakePrintJob.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/ScriptedDialog.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zolt::testing {

// A desktop for tests: message boxes answer from a queue (when it is empty:
// the first button, or Ok / No as unqueuedAnswer says) and every message
// shown is kept; file dialogs
// answer queued names (Cancel when none is queued); dialogs play queued
// scripts (see ScriptedDialog: "103 := '201'; OK"), and a dialog with no
// script queued is cancelled at once. Print jobs draw on RecordingCanvases
// kept in printJobs (the default printer is none until one is named), and
// clipboard copies are kept with whether the window had paints pending.
class ScriptedDesktop : public Desktop {
public:
    struct ShownMessage {
        std::string text;
        std::string caption;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
        bool owned = false;
        // Messages a dialog showed while OK was being handled: the dialog's
        // resource name, the control that had the focus once that OK press
        // was handled, and whether that control's whole text was selected.
        std::string dialog;
        ControlId focus = kNoControlId;
        bool focusTextAllSelected = false;
    };

    MessageAnswer ShowMessage(const Window* owner, std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> AskOpenFileName(const Window* owner,
                                               const FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const Window* owner,
                                               const FileDialogRequest& request) override;
    DialogResult RunDialog(const Window* owner, const DialogTemplate& dialog,
                           DialogSession& session) override;
    std::string DefaultPrinterName() const override { return defaultPrinter; }
    PrintJobStart StartPrintJob(const Window* owner, const PrintRequest& request) override;
    PrinterSetupResult RunPrinterSetup(const Window* owner) override;
    bool CopyWindowToClipboard(const Window& window) override;
    const Clock& GetClock() const override { return clock; }
    void StartManualViewer(std::string_view section) override {
        manualSections.emplace_back(section);
    }
    ScreenMetrics Screen() const override { return screen; }
    std::vector<FontFace> InstalledFontFaces() const override { return fontFaces; }
    SettingsStore* PreferencesStore() override { return preferencesStore; }

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    // nullopt stands for Cancel.
    void QueueFileName(std::optional<std::string> name) { fileNames_.push_back(std::move(name)); }

    void QueueDialogScript(std::string script) { dialogScripts_.push_back(std::move(script)); }
    // Drops the dialog scripts no dialog has played.
    void ClearDialogScripts() { dialogScripts_.clear(); }
    // Every dialog run, in order.
    const std::vector<DialogRun>& Dialogs() const { return dialogs_; }

    const std::vector<ShownMessage>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }
    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }

    // Faces for tests that choose among them, four in no order: TrueType
    // "Sans" and "Serif", and "Fixed" and "Script", which are not TrueType.
    static std::vector<FontFace> SampleFontFaces();

    // What a message box answers when no answer is queued: its first button
    // (Ok or Yes), or Ok for Ok and Ok/Cancel boxes and No for the others.
    enum class UnqueuedAnswer : std::uint8_t { FirstButton, OkOrNo };
    // Printing: the printer there is, how a job behaves (copied into each
    // job's record when it starts), and every job started.
    std::string defaultPrinter;
    IntSize printableArea{2400, 3300};
    std::optional<std::string> printStartFailure;
    PrintJobRecord printJobTemplate;
    std::deque<PrintJobRecord> printJobs;
    PrinterSetupResult printerSetupResult = PrinterSetupResult::Done;
    int printerSetups = 0;

    struct ClipboardCopy {
        const Window* window = nullptr;
        bool paintsPending = false; // the window had an invalid area not yet painted
    };
    std::vector<ClipboardCopy> clipboardCopies;
    bool clipboardRefuses = false;

    ManualClock clock;
    UnqueuedAnswer unqueuedAnswer = UnqueuedAnswer::FirstButton;
    ScreenMetrics screen;
    std::vector<FontFace> fontFaces;         // none: text is typed in the default face
    std::vector<std::string> manualSections; // each View Manual, the section it asked for
    // The preferences file: one in memory, unless a test or the command line
    // points this at another (a real file) or at none.
    MemorySettingsStore preferences;
    SettingsStore* preferencesStore = &preferences;

private:
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<std::string>> fileNames_;
    std::vector<ShownMessage> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::deque<std::string> dialogScripts_;
    std::vector<DialogRun> dialogs_;
};

} // namespace zolt::testing
