/*
 * Encodes the image in memory before the output is touched, so a failed encoding writes nothing;
 * WriteOutputBytes then handles files and standard output alike.
 */
#include "PngOutput.h"

#ifdef ZOLT_WITH_QT
#include "CliMessages.h"
#include "OutputFiles.h"
#include "qt/QtPngFile.h"

namespace zolt::cli {

bool WritePng(const QImage& image, const std::string& output) {
    const std::optional<std::string> bytes = qt::PngBytes(image);
    if (!bytes) {
        PrintMessage("zoltcli", "cannot write " + output + ": the image cannot be encoded as PNG");
        return false;
    }
    return WriteOutputBytes(output, *bytes);
}

} // namespace zolt::cli

#endif
