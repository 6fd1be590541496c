#pragma once

#include "model/ObjectCollection.h"
#include "platform/Clock.h"

#include <functional>
#include <string>
#include <string_view>

namespace zolt {

struct EpsOptions {
    // Follows "%%Creator: ZOLT " (with its trailing blank).
    std::string_view versionText = "2.0 ";
};

enum class EpsOutcome : std::uint8_t {
    Written,          // the file holds the export
    NoStrokeSelected, // nothing was created or changed
    CannotWrite,      // the file could not be created or written; nothing was left behind
};

// What an export came to. A caller that is not Ok shows MessageText() in a
// message box with the caption "ZOLT" and the exclamation icon (owned by the
// drawing window).
struct EpsResult {
    EpsOutcome outcome = EpsOutcome::Written;
    std::string path;    // the PostScript file name
    int systemError = 0; // errno, for CannotWrite

    bool Ok() const { return outcome == EpsOutcome::Written; }
    // "Select one or more brush strokes and try again.", or a text naming
    // the file and the system's reason; empty when Ok.
    std::string MessageText() const;
};

inline constexpr std::string_view kEpsMessageCaption = "ZOLT";

// Number of selected strokes the export would draw.
std::int32_t CountSelectedStrokes(const Drawing& drawing);

// Writes the EPS text of the selected strokes in pieces of about a megabyte
// to sink: header (title = the PostScript file name as given, control
// characters shown as '?'), prolog, setup, eight lines per quadrilateral
// between successive marks, trailer; every line ends with CR LF. Call only
// when CountSelectedStrokes is not 0.
void WriteEps(const Drawing& drawing, std::string_view title, const CalendarDate& date,
              const std::function<void(std::string_view)>& sink, const EpsOptions& options = {});

// The whole text in one string (tests, small drawings).
std::string EpsText(const Drawing& drawing, std::string_view title, const CalendarDate& date,
                    const EpsOptions& options = {});

// Exports the selected strokes to path, dated date. The file is written to
// a temporary file in the same directory and renamed over path only when
// everything was written and synced; with no selected stroke nothing is
// created or changed. A file the user may not write is refused (EACCES),
// and so is a target that is not a regular file (a device, a pipe, a
// folder); through a symbolic link the file it points to is replaced (see
// AtomicFileWriter).
EpsResult ExportEps(const Drawing& drawing, const std::string& path, const CalendarDate& date,
                    const EpsOptions& options = {});

} // namespace zolt
