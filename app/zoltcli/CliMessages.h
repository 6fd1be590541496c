#pragma once

#include "io/ProgramEdition.h"
#include "io/StreamError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::cli {

// Exit codes of the commands.
inline constexpr int kDone = 0;
inline constexpr int kUsageError = 1;
inline constexpr int kFileError = 2;

// Prints one of the program's messages on standard error as
// "caption: text".
void PrintMessage(std::string_view caption, std::string_view text);

// Prints the stream error message of the edition for the file at path.
void PrintStreamError(ProgramEdition edition, const StreamError& error, std::string_view path);

// Prints "usage: zoltcli " + usage on standard error and answers kUsageError.
int UsageError(std::string_view usage);

// Prints "usage: zoltcli " + usage on standard output, as asked for by
// --help, and answers kDone.
int ShowUsage(std::string_view usage);

// The value of "--edition": "15" or "20"; false for anything else.
bool ParseEdition(const std::string& value, ProgramEdition& edition);

// Arguments that are file names and an optional "--edition 15|20".
struct FilesAndEdition {
    std::vector<std::string> files;
    ProgramEdition edition = ProgramEdition::Zolt20;
};

// Nothing when "--edition" has no usable value or the number of files is
// not fileCount.
std::optional<FilesAndEdition> ParseFilesAndEdition(const std::vector<std::string>& args,
                                                    std::size_t fileCount);

} // namespace zolt::cli
