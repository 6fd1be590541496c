// zoltcli svg IN.zld OUT.svg [--selected]: the drawing (or its selected
// objects) as SVG, as File > Export as SVG writes it.
#include "CliMessages.h"
#include "Commands.h"
#include "ExportRun.h"
#include "io/export/SvgExport.h"

#include <memory>

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "qt/QtFonts.h"
#endif

namespace zolt::cli {

namespace {

int Svg(const ExportRequest& request) {
    Drawing drawing;
    if (!LoadDrawingToExport(request, drawing))
        return kFileError;
    TextMeasure measure;
#ifdef ZOLT_WITH_QT
    // Text is placed by the metrics of the fonts the program realises.
    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();
    measure = [](const LogicalFont& font) { return qt::RealisedFont(font).Metrics(); };
#endif
    const std::string text = SvgText(drawing, request.options, measure);
    if (text.empty()) {
        ExportResult nothing;
        nothing.format = ExportFormat::Svg;
        nothing.outcome = ExportOutcome::NothingToExport;
        return ExportRefused(request, nothing);
    }
    return WriteExport(request, ExportFormat::Svg, text);
}

} // namespace

CommandRun AddSvgCommand(CLI::App& program) {
    auto request = std::make_shared<ExportRequest>();
    CLI::App& command = AddCommand(
        program, "svg",
        "Writes the drawing as SVG to OUT, as File > Export as SVG does: the bounds of its\n"
        "objects with a margin as the view box, strokes as seamless outlines, text as\n"
        "text.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.svg", request->out, "The export (\"-\": standard output).");
    AddFlagOption(command, "--selected", request->options.selectedOnly,
                  "Only the selected objects.");
    return [request] { return Svg(*request); };
}

} // namespace zolt::cli
