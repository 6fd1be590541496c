#pragma once

#include "io/export/ExportArea.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

enum class ExportOutcome : std::uint8_t {
    Written,         // the file holds the export
    NothingToExport, // no object to write (none selected, with selected only); nothing was touched
    TooLarge,        // the picture would be larger than the program makes one
    CannotMake,      // the desktop could not make the picture
    CannotWrite,     // the file could not be created or written; nothing was left behind
};

// What an export came to. One that is not Ok is shown with MessageText() in a
// message box captioned "ZOLT" with the exclamation icon, like the other
// file messages.
struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Written;
    ExportFormat format = ExportFormat::Svg;
    std::string path;
    int systemError = 0; // errno, for CannotWrite
    std::string reason;  // in plain words, for CannotMake and TooLarge

    bool Ok() const { return outcome == ExportOutcome::Written; }
    // Names the file and why it was not written; empty when Ok.
    std::string MessageText(bool selectedOnly) const;
};

// "SVG", "PNG", "PDF".
std::string_view FormatName(ExportFormat format);

// Writes bytes to path through the safe replace (AtomicFileWriter): a
// failed write leaves what was there as it was.
ExportResult WriteExportFile(ExportFormat format, const std::string& path, std::string_view bytes);

} // namespace zolt
