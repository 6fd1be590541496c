#pragma once

// What the svg, png and pdf commands share: the drawing read with the
// output checked first, the export's messages, the output written.

#include "io/export/ExportResult.h"
#include "model/ObjectCollection.h"
#include "platform/Picture.h"

#include <string>
#include <string_view>

namespace zolt::cli {

struct ExportRequest {
    std::string in;
    std::string out;
    ExportOptions options;
};

// Loads IN once OUT is known to be none of the inputs; false after the
// message when either failed.
bool LoadDrawingToExport(const ExportRequest& request, Drawing& drawing);

// Writes the export's bytes to OUT (standard output for "-", else through
// the safe replace); the exit code.
int WriteExport(const ExportRequest& request, ExportFormat format, std::string_view bytes);

// Prints why the export was not made ("ZOLT: Select one or more objects and
// try again."); the exit code of a file error.
int ExportRefused(const ExportRequest& request, ExportResult result);

// The png and pdf commands: the picture of the drawing in the format
// written to OUT; the exit code. Without the Qt adapter, which makes the
// pictures, a usage error.
int ExportPictureFile(const ExportRequest& request, PictureFormat format);

} // namespace zolt::cli
