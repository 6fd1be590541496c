/*
 * Answers the core's requests to the desktop from queues and settings a test fills beforehand, and
 * keeps a record of what was asked. Message boxes, file dialogs and dialog scripts each take the
 * front of their queue and fall back to a fixed answer when it is empty. RunDialog ties two of
 * these together: messages shown by a playing dialog go through ShowMessage, and are then marked
 * with the state of that dialog.
 */
#include "platform/headless/ScriptedDesktop.h"

#include "platform/headless/FakeWindow.h"

namespace zolt::testing {

std::vector<FontFace> ScriptedDesktop::SampleFontFaces() {
    const auto face = [](const char* name, bool trueType, std::uint8_t pitch) {
        FontFace f;
        f.font.SetFaceName(name);
        f.font.weight = 400;
        f.font.pitchAndFamily = pitch;
        f.trueType = trueType;
        return f;
    };
    return {face("Serif", true, 2), face("Fixed", false, 1), face("Sans", true, 2),
            face("Script", false, 2)};
}

namespace {

// For a YesNoCancel box OkOrNo gives No and FirstButton gives Yes; boxes without a Yes button give
// Ok under either rule.
MessageAnswer Unqueued(MessageButtons buttons, ScriptedDesktop::UnqueuedAnswer rule) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return rule == ScriptedDesktop::UnqueuedAnswer::OkOrNo ? MessageAnswer::No
                                                               : MessageAnswer::Yes;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer ScriptedDesktop::ShowMessage(const Window* owner, std::string_view text,
                                           std::string_view caption, MessageButtons buttons,
                                           MessageIcon icon) {
    ShownMessage shown;
    shown.text = std::string(text);
    shown.caption = std::string(caption);
    shown.buttons = buttons;
    shown.icon = icon;
    shown.owned = owner != nullptr;
    // Kept before an answer is chosen, so the message is recorded on both return paths and
    // RunDialog's hook finds it at the back of the list.
    messages_.push_back(std::move(shown));
    if (answers_.empty())
        return Unqueued(buttons, unqueuedAnswer);
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

DialogResult ScriptedDesktop::RunDialog(const Window* owner, const DialogTemplate& dialog,
                                        DialogSession& session) {
    std::string script;
    if (!dialogScripts_.empty()) {
        // Taken off the queue before the play begins, so a dialog run from within this one would
        // get the next script. With none queued the script stays empty and the play ends in
        // Cancel.
        script = std::move(dialogScripts_.front());
        dialogScripts_.pop_front();
    }
    // Index of the first message not yet marked by an OK press. The okHandled hook holds it by
    // reference, which works because the dialog using the hook lives only within this call.
    std::size_t firstOfPress = messages_.size();
    ScriptedDialog::Hooks hooks;
    hooks.showMessage = [this](std::string_view text, std::string_view caption,
                               MessageButtons buttons, MessageIcon icon) {
        // Owned by the dialog, which stands over its owner window.
        const MessageAnswer answer = ShowMessage(nullptr, text, caption, buttons, icon);
        messages_.back().owned = true;
        return answer;
    };
    hooks.okHandled = [this, &firstOfPress, &dialog](const ScriptedDialog& shown) {
        for (std::size_t i = firstOfPress; i < messages_.size(); ++i) {
            messages_[i].dialog = dialog.name;
            messages_[i].focus = shown.Focus();
            messages_[i].focusTextAllSelected = shown.FocusTextAllSelected();
        }
        // Moves past the marked messages, so a second OK press does not overwrite the focus
        // recorded for the first.
        firstOfPress = messages_.size();
    };
    ScriptedDialog running(dialog, session, std::move(hooks));
    const DialogResult result = running.Play(script);
    // Must follow Play, which fills the record, and precede the push, which stores a copy.
    running.Record().owned = owner != nullptr;
    dialogs_.push_back(running.Record());
    return result;
}

std::optional<std::string> ScriptedDesktop::AskOpenFileName(const Window*,
                                                            const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (fileNames_.empty())
        return std::nullopt;
    auto name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

std::optional<std::string> ScriptedDesktop::AskSaveFileName(const Window* owner,
                                                            const FileDialogRequest& request) {
    // Open and save share one queue and one request list, so names must be queued in the order the
    // two kinds of dialog will appear.
    return AskOpenFileName(owner, request);
}

std::unique_ptr<Picture> ScriptedDesktop::StartPicture(const PictureRequest& request) {
    pictureRequests.push_back(request);
    return makePicture ? makePicture(request) : nullptr;
}

PrintJobStart ScriptedDesktop::StartPrintJob(const Window* owner, const PrintRequest& request) {
    if (printStartFailure)
        return {nullptr, *printStartFailure};
    // Adding to the end of a deque leaves references to its elements valid, so the record given to
    // this job stays in place when later jobs start; a vector could move it.
    PrintJobRecord& record = printJobs.emplace_back();
    record.request = request;
    record.owned = owner != nullptr;
    record.printableArea = printableArea;
    record.cancelAfter = printJobTemplate.cancelAfter;
    record.finishFailure = printJobTemplate.finishFailure;
    record.onContinue = printJobTemplate.onContinue;
    return {std::make_unique<FakePrintJob>(record), {}};
}

PrinterSetupResult ScriptedDesktop::RunPrinterSetup(const Window*) {
    ++printerSetups;
    return printerSetupResult;
}

bool ScriptedDesktop::CopyWindowToClipboard(const Window& window) {
    if (clipboardRefuses)
        return false;
    // A window of another type gives a null pointer here and is recorded with no paints pending.
    const auto* fake = dynamic_cast<const FakeWindow*>(&window);
    clipboardCopies.push_back({&window, fake != nullptr && !fake->PendingArea().IsEmpty()});
    return true;
}

} // namespace zolt::testing
