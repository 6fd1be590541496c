/*
 * Answers message boxes and file dialogs without showing any: each request is recorded first, then
 * answered from the front of a queue, or with a default once that queue is empty.
 */
#include "platform/testing/ScriptedDesktop.h"

namespace zolt::testing {

namespace {

MessageAnswer FirstButton(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer ScriptedDesktop::ShowMessage(const Window* owner, std::string_view text,
                                           std::string_view caption, MessageButtons buttons,
                                           MessageIcon icon) {
    // The text is copied into strings, since what the views point to may be gone after the call.
    messages_.push_back({std::string(text), std::string(caption), buttons, icon, owner != nullptr});
    if (answers_.empty())
        return FirstButton(buttons);
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::AskOpenFileName(const Window*,
                                                            const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (fileNames_.empty())
        return std::nullopt;
    // Taken before the pop, which destroys the front element.
    auto name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

std::optional<std::string> ScriptedDesktop::AskSaveFileName(const Window* owner,
                                                            const FileDialogRequest& request) {
    // Open and save requests share one record and one queue, so names are used up in call order,
    // whichever kind asks.
    return AskOpenFileName(owner, request);
}

} // namespace zolt::testing
