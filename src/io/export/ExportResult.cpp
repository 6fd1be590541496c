/*
 * Puts finished export bytes into their file and words the outcome for the user. WriteExportFile
 * leaves the outcome at its default, Written, unless the replace returns an error number, which
 * MessageText later turns into a reason.
 */
#include "io/export/ExportResult.h"

#include "io/FileHandle.h"
#include "io/FileReasons.h"

namespace zolt {

std::string_view FormatName(ExportFormat format) {
    switch (format) {
    case ExportFormat::Svg:
        return "SVG";
    case ExportFormat::Png:
        return "PNG";
    case ExportFormat::Pdf:
        break;
    }
    // PDF is returned after the switch, so that the function returns a name on every path.
    return "PDF";
}

std::string ExportResult::MessageText(bool selectedOnly) const {
    const std::string file = "the " + std::string(FormatName(format)) + " file " + path;
    switch (outcome) {
    case ExportOutcome::Written:
        return {};
    case ExportOutcome::NothingToExport:
        return selectedOnly ? "Select one or more objects and try again."
                            : "The drawing is empty: there is nothing to export.";
    case ExportOutcome::TooLarge:
    case ExportOutcome::CannotMake:
        // The reason lands inside a sentence, so it must come without its own full stop.
        return "Cannot write " + file + ": " + reason + ".";
    case ExportOutcome::CannotWrite:
        break;
    }
    return "Cannot write " + file + ": " + FileReasonText(systemError) + ".";
}

ExportResult WriteExportFile(ExportFormat format, const std::string& path, std::string_view bytes) {
    ExportResult result;
    result.format = format;
    result.path = path;
    if (const int error = ReplaceFileContents(path, bytes); error != 0) {
        result.outcome = ExportOutcome::CannotWrite;
        result.systemError = error;
    }
    return result;
}

} // namespace zolt
