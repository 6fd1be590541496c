/*
 * Carries a drawing from its input file to an exported output and turns each failure into a
 * printed message and an exit code. A picture export loads the drawing, makes the bytes in memory
 * and only then writes them, so a failure in the first two steps leaves the output untouched.
 */
#include "ExportRun.h"

#include "CliMessages.h"
#include "OutputFiles.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "resources/SharedStrings.h"

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "io/export/PictureExport.h"
#include "qt/QtPicture.h"

#include <memory>
#else
#include <string>
#endif

namespace zolt::cli {

bool LoadDrawingToExport(const ExportRequest& request, Drawing& drawing) {
    if (!OutputIsNoInput(request.out, {request.in}))
        return false;
    if (const auto error = LoadDrawingFile(request.in, ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, request.in);
        return false;
    }
    return true;
}

int WriteExport(const ExportRequest& request, ExportFormat format, std::string_view bytes) {
    if (IsStandardOutput(request.out))
        return WriteOutputBytes(request.out, bytes) ? kDone : kFileError;
    const ExportResult result = WriteExportFile(format, request.out, bytes);
    return result.Ok() ? kDone : ExportRefused(request, result);
}

// result is taken by value, so the output path can be filled in for the message without changing
// the caller's copy.
int ExportRefused(const ExportRequest& request, ExportResult result) {
    result.path = request.out;
    PrintMessage(texts::kProgramName, result.MessageText(request.options.selectedOnly));
    return kFileError;
}

#ifdef ZOLT_WITH_QT

int ExportPictureFile(const ExportRequest& request, PictureFormat format) {
    Drawing drawing;
    if (!LoadDrawingToExport(request, drawing))
        return kFileError;
    // Started only after the drawing has loaded, and held in a local so that it lives while the
    // picture is made.
    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();
    const PictureBytes made = MakePicture(drawing, format, request.options, qt::StartQtPicture);
    if (!made.result.Ok())
        return ExportRefused(request, made.result);
    return WriteExport(
        request, format == PictureFormat::Png ? ExportFormat::Png : ExportFormat::Pdf, made.bytes);
}

#else

// Neither the input nor the output is touched in this build; only the format's name is used, for
// the message.
int ExportPictureFile(const ExportRequest&, PictureFormat format) {
    PrintMessage("zoltcli", std::string(format == PictureFormat::Png ? "png" : "pdf") +
                                " needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace zolt::cli
