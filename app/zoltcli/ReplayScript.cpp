#include "ReplayScript.h"

#include <charconv>
#include <optional>

namespace zolt::cli {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <typename T> std::optional<T> WholeNumber(std::string_view word, T lo, T hi) {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < lo || value > hi)
        return std::nullopt;
    return T(value);
}

// One line's event; nothing for a blank line; the message for a bad one.
std::variant<std::monostate, ScriptEvent, std::string> ParseLine(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return std::monostate{};
    ScriptEvent event;
    const std::string_view verb = words[0];
    if (verb == "shift") {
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
    if (words.size() != 4)
        return std::string(verb) + " expects T X Y";
    const auto tick = WholeNumber<long long>(words[1], 0, 4294967295LL);
    if (!tick)
        return "time '" + std::string(words[1]) + "' is not a millisecond count (0-4294967295)";
    const auto x = WholeNumber<int>(words[2], -32768, 32767);
    const auto y = WholeNumber<int>(words[3], -32768, 32767);
    if (!x || !y)
        return std::string("X and Y must be whole numbers between -32768 and 32767");
    event.tick = std::uint32_t(*tick);
    event.point = {*x, *y};
    return event;
}

} // namespace

std::variant<std::vector<ScriptEvent>, ScriptError> ParseReplayScript(std::string_view text) {
    std::vector<ScriptEvent> events;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++lineNumber;
        auto parsed = ParseLine(text.substr(start, end - start));
        if (auto* message = std::get_if<std::string>(&parsed))
            return ScriptError{lineNumber, std::move(*message)};
        if (auto* event = std::get_if<ScriptEvent>(&parsed)) {
            event->line = lineNumber;
            events.push_back(*event);
        }
        start = end + 1;
    }
    return events;
}

} // namespace zolt::cli
