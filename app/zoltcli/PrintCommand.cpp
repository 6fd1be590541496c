// zoltcli print IN.zld OUT.pdf [--scaling N] [--page A4|Letter]: the whole
// drawing printed on one page into a PDF file, by the program's own print
// code, as Print does with no printer set up.
#include "CliMessages.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "WholeNumber.h"
#include "io/Printing.h"

#include <memory>
#include <string_view>

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "qt/QtPrinterJob.h"
#include "qt/QtPrinterOutput.h"
#include "qt/QtPrinters.h"
#endif

namespace zolt::cli {

namespace {

enum class Paper { A4, Letter };

// The initial values are what the command uses when an option is left out: 100 percent on A4.
struct PrintOrder {
    std::string in;
    std::string out;
    std::int32_t scaling = 100;
    Paper page = Paper::A4;
};

// The number is stored before its range is checked, so after a false answer scaling may hold a
// value outside the range and must not be used.
bool ParseScaling(std::string_view text, std::int32_t& scaling) {
    return WholeNumber(text, scaling) && scaling >= kLeastPrintScaling &&
           scaling <= kMostPrintScaling;
}

// The names are matched exactly: "a4" is refused, and page keeps its value.
bool ParsePage(std::string_view text, Paper& page) {
    if (text == "A4")
        page = Paper::A4;
    else if (text == "Letter")
        page = Paper::Letter;
    else
        return false;
    return true;
}

#ifdef ZOLT_WITH_QT

QPageSize::PageSizeId PageSizeOf(Paper page) {
    return page == Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}

int Print(const PrintOrder& order) {
    // Checked before the output is opened, since opening it could already damage the drawing that
    // is still to be read.
    if (!OutputIsNoInput(order.out, {order.in}))
        return kFileError;

    Drawing drawing;
    // There is no edition option here: the file is read with the 2.0 registry, and errors are
    // reported for that edition.
    if (const auto error = LoadDrawingFile(order.in, ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, order.in);
        return kFileError;
    }

    // Held in a variable although it is not used again: a discarded result would end the
    // application at once. Declared before the output and the job, it is also destroyed after
    // them.
    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();

    const PrintRequest request{"ZOLT graphic", order.out, nullptr};
    qt::QtPrinterOutputOpening opening = IsStandardOutput(order.out)
                                             ? qt::OpenPdfStandardOutput()
                                             : qt::OpenPdfFileOutput(order.out);
    // Without an output, the opening carries the reason as text, which goes below the fixed first
    // line of the message.
    if (!opening.output) {
        PrintMessage("ZOLT", "Printing could not start.\n" + opening.failure);
        return kFileError;
    }
    // The output moves into the job here, so opening.output must not be used afterwards; only
    // opening.failure was needed, and that was handled above.
    PrintJobStart start = qt::QtPrinterJob::Start(
        std::move(opening.output), qt::QtPrinters::DefaultPdfLayout(PageSizeOf(order.page)),
        qt::QtPrinters::kPdfResolution, request, nullptr);
    if (!start.job) {
        PrintMessage("ZOLT", "Printing could not start.\n" + start.failure);
        return kFileError;
    }
    // Anything but Printed ends in kFileError, so kDone means that PrintDrawing reported a
    // finished print.
    const PrintResult result = PrintDrawing(drawing, order.scaling, *start.job);
    if (result.outcome != PrintOutcome::Printed) {
        PrintMessage("ZOLT", "The print could not be finished.\n" + result.failure);
        return kFileError;
    }
    return kDone;
}

#else

// The command is registered in this build too, with its arguments and help, and refuses only when
// it is run.
int Print(const PrintOrder&) {
    PrintMessage("zoltcli", "print needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace

CommandRun AddPrintCommand(CLI::App& program) {
    // The option callbacks fill the order and the returned function reads it, so they share
    // ownership of it.
    auto order = std::make_shared<PrintOrder>();
    CLI::App& command = AddCommand(
        program, "print",
        "Prints the whole drawing through the program's own print code (the same\n"
        "mapping, precision and margins as File > Print) into a PDF file of one page.\n");
    AddArgument(command, "IN.zld", order->in, "The drawing.");
    AddArgument(command, "OUT.pdf", order->out, "The print (\"-\": standard output).");
    AddValueOption(command, "--scaling", "N",
                   "The size on paper in percent, 1 to 999 (100 unless given).",
                   [order](const std::string& v) { return ParseScaling(v, order->scaling); });
    AddValueOption(command, "--page", "A4|Letter", "The paper size (A4 unless given).",
                   [order](const std::string& v) { return ParsePage(v, order->page); });
    return [order] { return Print(*order); };
}

} // namespace zolt::cli
