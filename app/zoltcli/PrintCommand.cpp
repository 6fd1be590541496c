// zoltcli print IN.zld OUT.pdf [--scaling N] [--page A4|Letter]: the whole
// drawing printed on one page into a PDF file, by the program's own print
// code, as Print does with no printer set up.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "WholeNumber.h"

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "io/Printing.h"
#include "qt/QtPrinterJob.h"
#include "qt/QtPrinterOutput.h"
#include "qt/QtPrinters.h"

#include <memory>
#include <string_view>
#endif

namespace zolt::cli {

#ifdef ZOLT_WITH_QT

namespace {

struct PrintOrder {
    std::string in;
    std::string out;
    std::int32_t scaling = 100;
    QPageSize::PageSizeId page = QPageSize::A4;
};

bool ParseScaling(std::string_view text, std::int32_t& scaling) {
    return WholeNumber(text, scaling) && scaling >= kLeastPrintScaling &&
           scaling <= kMostPrintScaling;
}

bool ParsePage(std::string_view text, QPageSize::PageSizeId& page) {
    if (text == "A4")
        page = QPageSize::A4;
    else if (text == "Letter")
        page = QPageSize::Letter;
    else
        return false;
    return true;
}

bool ParseOrder(const Arguments& args, PrintOrder& order) {
    const auto files = ParseFilesAndOptions(
        args, 2,
        {{"--scaling", [&](const std::string& v) { return ParseScaling(v, order.scaling); }},
         {"--page", [&](const std::string& v) { return ParsePage(v, order.page); }}},
        OtherOptions::AreRefused);
    if (!files)
        return false;
    order.in = (*files)[0];
    order.out = (*files)[1];
    return true;
}

} // namespace

int RunPrint(const Arguments& args) {
    PrintOrder order;
    if (!ParseOrder(args, order))
        return UsageError(kPrintUsage);

    if (!OutputIsNoInput(order.out, {order.in}))
        return kFileError;

    Drawing drawing;
    if (const auto error = LoadDrawingFile(order.in, ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, order.in);
        return kFileError;
    }

    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();

    const PrintRequest request{"ZOLT graphic", order.out, nullptr};
    qt::QtPrinterOutputOpening opening = IsStandardOutput(order.out)
                                             ? qt::OpenPdfStandardOutput()
                                             : qt::OpenPdfFileOutput(order.out);
    if (!opening.output) {
        PrintMessage("ZOLT", "Printing could not start.\n" + opening.failure);
        return kFileError;
    }
    PrintJobStart start = qt::QtPrinterJob::Start(std::move(opening.output),
                                                  qt::QtPrinters::DefaultPdfLayout(order.page),
                                                  qt::QtPrinters::kPdfResolution, request, nullptr);
    if (!start.job) {
        PrintMessage("ZOLT", "Printing could not start.\n" + start.failure);
        return kFileError;
    }
    const PrintResult result = PrintDrawing(drawing, order.scaling, *start.job);
    if (result.outcome != PrintOutcome::Printed) {
        PrintMessage("ZOLT", "The print could not be finished.\n" + result.failure);
        return kFileError;
    }
    return kDone;
}

#else

int RunPrint(const Arguments&) {
    PrintMessage("zoltcli", "print needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace zolt::cli
