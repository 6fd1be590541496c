/*
 * Delivers a command's result to a file or to standard output, and keeps the output from
 * overwriting an input. OutputIsNoInput has to be asked before anything is written. Both writers
 * then branch on IsStandardOutput and turn a failure's errno into a printed message or into a
 * StreamError for the caller to report.
 */
#include "OutputFiles.h"

#include "CliMessages.h"
#include "io/DrawingFile.h"
#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "io/ObjectStream.h"

#include <cerrno>
#include <unistd.h>

namespace zolt::cli {

namespace {

// 0, or the errno of the failure.
int WriteStandardOutput(std::string_view bytes) {
    return WriteAll(STDOUT_FILENO, bytes);
}

std::string OutputName(const std::string& output) {
    return IsStandardOutput(output) ? std::string("standard output") : output;
}

} // namespace

bool OutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs) {
    if (IsStandardOutput(output))
        return true;
    // Stops at the first match, so one message is printed even when several inputs are that file.
    for (const std::string& input : inputs) {
        if (IsSameFile(output, input)) {
            PrintMessage("zoltcli", "cannot write " + output + ": it is the same file as " + input);
            return false;
        }
    }
    return true;
}

bool WriteOutputBytes(const std::string& output, std::string_view bytes) {
    const int reason =
        IsStandardOutput(output) ? WriteStandardOutput(bytes) : ReplaceFileContents(output, bytes);
    if (reason == 0)
        return true;
    PrintMessage("zoltcli", "cannot write " + OutputName(output) + ": " + FileReasonText(reason));
    return false;
}

std::optional<StreamError> SaveDrawingOutput(const std::string& output,
                                             const ObjectRegistry& registry,
                                             const Drawing& drawing) {
    if (!IsStandardOutput(output))
        return SaveDrawingFile(output, registry, drawing);
    // The drawing is turned into bytes in memory first, so an error from WriteDrawing leaves
    // standard output without a partial drawing.
    std::vector<std::uint8_t> bytes;
    if (std::optional<StreamError> error = WriteDrawing(drawing, registry, bytes))
        return error;
    const int reason = WriteStandardOutput(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A full disk, a used-up quota and a file over the size limit count as a short write and drop
    // the errno; the other failures keep it.
    if (reason == ENOSPC || reason == EDQUOT || reason == EFBIG)
        return StreamError{StreamError::kShortWrite, 0};
    if (reason != 0)
        return StreamError{StreamError::kReadWriteFailed, reason};
    return std::nullopt;
}

} // namespace zolt::cli
