// zoltcli pdf IN.zld OUT.pdf [--selected]: the drawing (or its selected
// objects) as a one-page PDF, as File > Export as PDF writes it.
#include "CliMessages.h"
#include "Commands.h"
#include "ExportRun.h"

#include <memory>

namespace zolt::cli {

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
    return [request] { return ExportPictureFile(*request, PictureFormat::Pdf); };
}

} // namespace zolt::cli
