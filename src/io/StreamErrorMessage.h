#pragma once

#include "io/ProgramEdition.h"
#include "io/StreamError.h"

#include <optional>
#include <string>

namespace zolt {

class Desktop;

// The caption of the stream error message: "ZOLT - stream error" in the 2.0
// edition, "ZOLT" in the 1.5 edition.
std::string StreamErrorCaption(ProgramEdition edition);

// "Error code = " + code right-aligned in 2 + ", ErrorInfo = " + information
// right-aligned in 6 (2.0 edition); the 1.5 edition begins with
// "Stream error, error code = " instead.
std::string StreamErrorText(ProgramEdition edition, const StreamError& error);

// Shows a stream's failure once: a message box with no owner window and the
// exclamation icon. Keep one reporter per stream; it shows the first error
// it is given and stays silent afterwards.
class StreamErrorReporter {
public:
    StreamErrorReporter(Desktop& desktop, ProgramEdition edition)
        : desktop_(desktop), edition_(edition) {}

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
    bool reported_ = false;
};

} // namespace zolt
