#pragma once

#include "io/ProgramEdition.h"
#include "io/StreamError.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class Desktop;

// The caption of the stream error message: "ZOLT - stream error" in the 2.0
// edition, "ZOLT" in the 1.5 edition.
std::string StreamErrorCaption(ProgramEdition edition);

// "Error code = " + code right-aligned in 2 + ", ErrorInfo = " + information
// right-aligned in 6 (2.0 edition); the 1.5 edition begins with
// "Stream error, error code = " instead. A file of too many objects (code
// -7) reads "The drawing holds more than 16380 objects; only the first
// 16380 were read." in both.
std::string StreamErrorText(ProgramEdition edition, const StreamError& error);

// Which file failed and why: the file's name (the last part of its path),
// ": " and the reason in plain words ("missing.zld: No such file or
// directory", "photo.zld: not a drawing file").
std::string StreamErrorFileLine(ProgramEdition edition, const StreamError& error,
                                std::string_view path);

// The whole message: StreamErrorText, a line break, StreamErrorFileLine.
std::string StreamErrorMessage(ProgramEdition edition, const StreamError& error,
                               std::string_view path);

// Shows a stream's failure once: a message box with no owner window and the
// exclamation icon, naming the stream's file. Keep one reporter per stream;
// it shows the first error it is given and stays silent afterwards.
class StreamErrorReporter {
public:
    StreamErrorReporter(Desktop& desktop, ProgramEdition edition, std::string path)
        : desktop_(desktop), edition_(edition), path_(std::move(path)) {}

    void Report(const StreamError& error);
    // Nothing to show when there is no error.
    void Report(const std::optional<StreamError>& error) {
        if (error)
            Report(*error);
    }
    bool HasReported() const { return reported_; }

private:
    Desktop& desktop_;
    ProgramEdition edition_;
    std::string path_;
    bool reported_ = false;
};

} // namespace zolt
