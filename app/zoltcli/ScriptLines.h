#pragma once

// What the scripts of "zoltcli edit" and "zoltcli replay" share: one action
// a line, words separated by blanks, "#" starting a comment, the pointer's
// "T X Y".

#include "platform/IntGeometry.h"
#include "platform/PenState.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zolt::cli {

// The most a script file may hold: 4 MB, far more than any script written
// by hand or by a program needs.
inline constexpr std::size_t kMostScriptBytes = std::size_t(4) << 20;

// Why a script file was not read: the message to print on standard error
// and the exit code.
struct ScriptFileProblem {
    std::string message;
    int exitCode = 0;
};

// The script file's text. Only a regular file of at most kMostScriptBytes
// is read: a pipe, a device (endless, as /dev/zero) or a folder is refused
// without waiting or reading, as is a larger file ("zoltcli: cannot read
// SCRIPT: REASON", exit 2; "SCRIPT: the script is larger than ...", exit 1).
std::variant<std::string, ScriptFileProblem> ReadScriptFile(const std::string& path);

// What separates words: blanks, tabs and carriage returns.
inline bool IsScriptBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The words of line up to a "#".
std::vector<std::string_view> ScriptWords(std::string_view line);

// A pointer action's T X Y [P [TX TY]]: the millisecond counter, a client
// point and, when P is given, a pen at the point pressing P (0-1), leaning
// TX degrees towards the right and TY towards the user (-90-90 each; 0 and
// 0 when left out). Without P the pointer is a mouse.
struct PointerWords {
    std::uint32_t tick = 0;
    IntPoint point;
    std::optional<PenState> pen;
};

// The T X Y [P [TX TY]] that follow verb; the message when they are not
// such numbers.
std::variant<PointerWords, std::string> ParsePointerWords(std::string_view verb,
                                                          std::span<const std::string_view> words);

// The items of a script's lines in order, each given its line number; or,
// for the first bad line, an Error holding its number and message.
// parseLine answers an Item, nothing (std::monostate) for a line without
// one, or the message for a bad line.
template <typename Item, typename Error, typename ParseLine>
std::variant<std::vector<Item>, Error> ParseScriptLines(std::string_view text,
                                                        ParseLine parseLine) {
    std::vector<Item> items;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++lineNumber;
        std::variant<std::monostate, Item, std::string> parsed =
            parseLine(text.substr(start, end - start));
        if (auto* message = std::get_if<std::string>(&parsed))
            return Error{lineNumber, std::move(*message)};
        if (auto* item = std::get_if<Item>(&parsed)) {
            item->line = lineNumber;
            items.push_back(std::move(*item));
        }
        start = end + 1;
    }
    return items;
}

} // namespace zolt::cli
