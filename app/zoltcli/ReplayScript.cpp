/*
 * Reads a pointer script into a list of events. ParseScriptLines splits the text, calls ParseLine
 * for each line and stops at the first message it returns, adding the line number to events and
 * errors alike.
 */
#include "ReplayScript.h"

#include "ScriptLines.h"

#include <span>

namespace zolt::cli {

namespace {

// One line's event; nothing for a blank line; the message for a bad one.
std::variant<std::monostate, ScriptEvent, std::string> ParseLine(std::string_view line) {
    const std::vector<std::string_view> words = ScriptWords(line);
    // A line holding only a comment has no words either, so it gives no event but still counts in
    // the line numbers.
    if (words.empty())
        return std::monostate{};
    ScriptEvent event;
    const std::string_view verb = words[0];
    if (verb == "shift") {
        // A shift line carries no time or point, so its event keeps tick 0 and the default point.
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
            return std::string("expected 'shift on' or 'shift off'");
        event.type = words[1] == "on" ? ScriptEvent::Type::ShiftOn : ScriptEvent::Type::ShiftOff;
        return event;
    }
    if (verb == "down")
        event.type = ScriptEvent::Type::Down;
    else if (verb == "move")
        event.type = ScriptEvent::Type::Move;
    else if (verb == "up")
        event.type = ScriptEvent::Type::Up;
    else
        return "unknown word '" + std::string(verb) + "'";
    // The verb is passed only for the error message; the numbers start at the second word.
    auto pointer = ParsePointerWords(verb, std::span(words).subspan(1));
    if (auto* message = std::get_if<std::string>(&pointer))
        return std::move(*message);
    event.tick = std::get<PointerWords>(pointer).tick;
    event.point = std::get<PointerWords>(pointer).point;
    event.pen = std::get<PointerWords>(pointer).pen;
    return event;
}

} // namespace

std::variant<std::vector<ScriptEvent>, ScriptError> ParseReplayScript(std::string_view text) {
    return ParseScriptLines<ScriptEvent, ScriptError>(text, ParseLine);
}

} // namespace zolt::cli
