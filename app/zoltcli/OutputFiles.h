#pragma once

// Where the commands put what they make: a file, replaced only once the
// new contents are whole (AtomicFileWriter), or, when the output is given
// as "-", standard output. No other path stands for standard output.

#include "io/ObjectRegistry.h"
#include "io/StreamError.h"
#include "model/ObjectCollection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::cli {

inline constexpr std::string_view kStandardOutput = "-";

inline bool IsStandardOutput(const std::string& output) {
    return output == kStandardOutput;
}

// True when output names none of the inputs. Else prints "zoltcli: cannot
// write OUT: it is the same file as IN" (the same file after links are
// followed) and answers false: writing it would destroy the input.
bool OutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs);

// Writes bytes to output. False, after "zoltcli: cannot write OUT: REASON",
// when that failed.
bool WriteOutputBytes(const std::string& output, std::string_view bytes);

// Saves the drawing to output as a drawing file (its bytes, for standard
// output); the stream's error, if any.
std::optional<StreamError> SaveDrawingOutput(const std::string& output,
                                             const ObjectRegistry& registry,
                                             const Drawing& drawing);

} // namespace zolt::cli
