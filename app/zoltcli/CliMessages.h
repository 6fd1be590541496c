#pragma once

#include "io/ProgramEdition.h"
#include "io/StreamError.h"

#include <string_view>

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

} // namespace zolt::cli
