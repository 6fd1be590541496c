#pragma once

#include "io/ProgramEdition.h"
#include "io/StreamError.h"

#include <string>
#include <string_view>

namespace zolt::cli {

// Exit codes of the commands.
inline constexpr int kDone = 0;
inline constexpr int kUsageError = 1;
inline constexpr int kFileError = 2;

// Prints one of the program's messages on standard error as
// "caption: text".
void PrintMessage(std::string_view caption, std::string_view text);

// Prints the stream error message of the edition.
void PrintStreamError(ProgramEdition edition, const StreamError& error);

// Prints "usage: zoltcli " + usage on standard error and answers kUsageError.
int UsageError(std::string_view usage);

// The value of "--edition": "15" or "20"; false for anything else.
bool ParseEdition(const std::string& value, ProgramEdition& edition);

} // namespace zolt::cli
