#pragma once

#include "io/ProgramEdition.h"
#include "platform/IntGeometry.h"

#include <optional>
#include <string>
#include <string_view>

// Values the commands' options and arguments share.
namespace zolt::cli {

// The value of "--edition": "15" or "20"; false for anything else.
bool ParseEdition(const std::string& value, ProgramEdition& edition);

// Two whole numbers with the separator between them, as "640x480" or
// "50,100" (the first separator divides them).
bool ParsePair(std::string_view text, char separator, int& a, int& b);

// The largest side of a window's client area a command line or a script
// may ask for, in pixels.
inline constexpr int kLargestClientSide = 16384;

// "WxH", each from 1 to kLargestClientSide pixels.
std::optional<IntSize> ParseSize(std::string_view text);

// A zoom factor from 1/16 to 32: a decimal number ("2", "0.5", "1.5", with
// a point whatever the locale) or a fraction of two whole numbers ("1/16",
// "2/3").
std::optional<double> ParseZoom(std::string_view text);

} // namespace zolt::cli
