/*
 * Sorts an argument list in one pass into file names and options, whose readers store their values
 * as the pass reaches them. ParseFilesAndEdition is that pass with a single option, its reader
 * writing into the result being built. Since the file count is checked at the end, a refused list
 * may already have run some readers.
 */
#include "CommandArguments.h"

#include "WholeNumber.h"

namespace zolt::cli {

namespace {

constexpr int kLargestSide = 16384;

// The pointer leads into the caller's list, so it is good only while that list lives.
const ValueOption* OptionNamed(std::initializer_list<ValueOption> options, std::string_view word) {
    for (const ValueOption& option : options)
        if (option.word == word)
            return &option;
    return nullptr;
}

} // namespace

std::optional<std::vector<std::string>>
ParseFilesAndOptions(const std::vector<std::string>& args, std::size_t fileCount,
                     std::initializer_list<ValueOption> options, OtherOptions others) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (const ValueOption* option = OptionNamed(options, a)) {
            // The next word is the value whatever it looks like, even one that starts with "--".
            if (i + 1 >= args.size() || !option->read(args[i + 1]))
                return std::nullopt;
            // Steps over the value: "a --edition 15 b" leaves the files a and b.
            ++i;
        } else if (others == OtherOptions::AreRefused && a.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != fileCount)
        return std::nullopt;
    return files;
}

bool ParseEdition(const std::string& value, ProgramEdition& edition) {
    if (value == "15") {
        edition = ProgramEdition::Zolt15;
        return true;
    }
    if (value == "20") {
        edition = ProgramEdition::Zolt20;
        return true;
    }
    return false;
}

std::optional<FilesAndEdition> ParseFilesAndEdition(const std::vector<std::string>& args,
                                                    std::size_t fileCount) {
    FilesAndEdition parsed;
    // The reader holds a reference to parsed, so parsed has to exist before the call; a repeated
    // "--edition" overwrites the earlier value.
    auto files = ParseFilesAndOptions(
        args, fileCount,
        {{"--edition", [&](const std::string& v) { return ParseEdition(v, parsed.edition); }}},
        OtherOptions::AreFileNames);
    if (!files)
        return std::nullopt;
    parsed.files = std::move(*files);
    return parsed;
}

bool ParsePair(std::string_view text, char separator, int& a, int& b) {
    const std::size_t at = text.find(separator);
    return at != std::string_view::npos && WholeNumber(text.substr(0, at), a) &&
           WholeNumber(text.substr(at + 1), b);
}

std::optional<IntSize> ParseSize(std::string_view text) {
    int w = 0, h = 0;
    if (!ParsePair(text, 'x', w, h) || w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return std::nullopt;
    return IntSize{w, h};
}

} // namespace zolt::cli
