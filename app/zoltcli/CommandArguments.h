#pragma once

#include "io/ProgramEdition.h"
#include "platform/IntGeometry.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the commands' argument lists share: file names (and other words in
// their place) mixed with options that take the next argument as their
// value.
namespace zolt::cli {

// An option that takes the argument after it as its value: its word, and
// what reads the value (false when the value is not usable).
struct ValueOption {
    std::string_view word;
    std::function<bool(const std::string& value)> read;
};

// What becomes of a word that starts with "--" and is none of the options.
enum class OtherOptions : std::uint8_t { AreFileNames, AreRefused };

// The words of args that are not options, in order, each option's value
// handed to its reader as it comes. Nothing when an option has no argument
// after it or its reader refuses the value, when another "--" word comes and
// others are refused, or when the number of file names is not fileCount.
std::optional<std::vector<std::string>>
ParseFilesAndOptions(const std::vector<std::string>& args, std::size_t fileCount,
                     std::initializer_list<ValueOption> options, OtherOptions others);

// The value of "--edition": "15" or "20"; false for anything else.
bool ParseEdition(const std::string& value, ProgramEdition& edition);

// Arguments that are file names and an optional "--edition 15|20".
struct FilesAndEdition {
    std::vector<std::string> files;
    ProgramEdition edition = ProgramEdition::Zolt20;
};

// Nothing when "--edition" has no usable value or the number of files is
// not fileCount. Any other "--" word is a file name.
std::optional<FilesAndEdition> ParseFilesAndEdition(const std::vector<std::string>& args,
                                                    std::size_t fileCount);

// Two whole numbers with the separator between them, as "640x480" or
// "50,100" (the first separator divides them).
bool ParsePair(std::string_view text, char separator, int& a, int& b);

// "WxH", each from 1 to 16384 pixels.
std::optional<IntSize> ParseSize(std::string_view text);

} // namespace zolt::cli
