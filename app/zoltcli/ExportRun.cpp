#include "ExportRun.h"

#include "CliMessages.h"
#include "OutputFiles.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "resources/SharedStrings.h"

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

int ExportRefused(const ExportRequest& request, ExportResult result) {
    result.path = request.out;
    PrintMessage(texts::kProgramName, result.MessageText(request.options.selectedOnly));
    return kFileError;
}

} // namespace zolt::cli
