// zoltcli pdf IN.zld OUT.pdf [--selected]: the drawing (or its selected
// objects) as a one-page PDF, as File > Export as PDF writes it.
#include "CliMessages.h"
#include "Commands.h"
#include "ExportRun.h"
#include "io/export/PictureExport.h"

#include <memory>

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "qt/QtPicture.h"
#endif

namespace zolt::cli {

namespace {

#ifdef ZOLT_WITH_QT

int Pdf(const ExportRequest& request) {
    Drawing drawing;
    if (!LoadDrawingToExport(request, drawing))
        return kFileError;
    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();
    const PictureBytes made =
        MakePicture(drawing, PictureFormat::Pdf, request.options, qt::StartQtPicture);
    if (!made.result.Ok())
        return ExportRefused(request, made.result);
    return WriteExport(request, ExportFormat::Pdf, made.bytes);
}

#else

int Pdf(const ExportRequest&) {
    PrintMessage("zoltcli", "pdf needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace

CommandRun AddPdfCommand(CLI::App& program) {
    auto request = std::make_shared<ExportRequest>();
    CLI::App& command =
        AddCommand(program, "pdf",
                   "Writes the drawing as a one-page vector PDF to OUT, as File > Export as PDF\n"
                   "does: the page is the bounds of its objects with a margin, one drawing unit a\n"
                   "point; strokes as seamless outlines, text as text.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.pdf", request->out, "The export (\"-\": standard output).");
    AddFlagOption(command, "--selected", request->options.selectedOnly,
                  "Only the selected objects.");
    return [request] { return Pdf(*request); };
}

} // namespace zolt::cli
