#include "ScriptLines.h"

#include "WholeNumber.h"

#include <fstream>
#include <sstream>

namespace zolt::cli {

std::optional<std::string> ReadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}

std::vector<std::string_view> ScriptWords(std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsScriptBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsScriptBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::variant<PointerWords, std::string> ParsePointerWords(std::string_view verb,
                                                          std::span<const std::string_view> words) {
    if (words.size() != 3)
        return std::string(verb) + " expects T X Y";
    const auto tick = WholeNumberIn<long long>(words[0], 0, 4294967295LL);
    if (!tick)
        return "time '" + std::string(words[0]) + "' is not a millisecond count (0-4294967295)";
    const auto x = WholeNumberIn<int>(words[1], -32768, 32767);
    const auto y = WholeNumberIn<int>(words[2], -32768, 32767);
    if (!x || !y)
        return std::string("X and Y must be whole numbers between -32768 and 32767");
    return PointerWords{std::uint32_t(*tick), {*x, *y}};
}

} // namespace zolt::cli
