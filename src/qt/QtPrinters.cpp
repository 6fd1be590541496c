/*
 * Picks where a print goes and starts it. One QPrinter is kept between calls because it holds the
 * page setup: RunSetup lets the dialog change it, and StartJob takes its page layout and
 * resolution for the job. The job draws into an output opened here, a PDF file or a spool file,
 * and takes ownership of it.
 */
#include "qt/QtPrinters.h"

#include "qt/QtPrinterJob.h"
#include "qt/QtPrinterOutput.h"
#include "qt/QtText.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zolt::qt {

QtPrinters::QtPrinters() = default;
QtPrinters::~QtPrinters() = default;

QString QtPrinters::DefaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

QPrinter& QtPrinters::Printer() {
    const QString name = DefaultPrinterName();
    // The setup lasts while the default printer's name stays the same; another name replaces the
    // object and its setup with it. The first call makes one even when the name is empty.
    if (!printer_ || name != printerName_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (name.isEmpty())
            printer_->setOutputFormat(QPrinter::PdfFormat);
        else
            printer_->setPrinterName(name);
        printerName_ = name;
    }
    return *printer_;
}

PrinterSetupResult QtPrinters::RunSetup(QWidget* owner) {
    const QString name = DefaultPrinterName();
    if (!name.isEmpty() && QPrinterInfo::printerInfo(name).isNull())
        return PrinterSetupResult::DriverMissing;
    QPageSetupDialog dialog(&Printer(), owner);
    dialog.exec();
    return PrinterSetupResult::Done;
}

PrintJobStart QtPrinters::StartJob(QWidget* owner, const PrintRequest& request) {
    QtPrinterOutputOpening opening;
    // Comes before the tests of printerName_ below, as this call brings that name up to date.
    const QPrinter& printer = Printer();
    if (!request.outputFile.empty()) {
        opening = OpenPdfFileOutput(request.outputFile);
    } else if (printerName_.isEmpty()) {
        return {nullptr, "No printer is set up."};
    } else if (QPrinterInfo::printerInfo(printerName_).isNull()) {
        return {nullptr, "The printer " + ToUtf8(printerName_) + " cannot be found."};
    } else {
        opening = OpenPrinterSpool(printerName_, FromUtf8(request.documentName));
    }
    if (!opening.output)
        return {nullptr, opening.failure};
    const int resolution = request.outputFile.empty() ? printer.resolution() : kPdfResolution;
    return QtPrinterJob::Start(std::move(opening.output), printer.pageLayout(), resolution, request,
                               owner);
}

QPageLayout QtPrinters::DefaultPdfLayout(QPageSize::PageSizeId size) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageLayout layout = printer.pageLayout();
    // The old margins go in as the least margins of the new size, so changing the size does not
    // lose them.
    layout.setPageSize(QPageSize(size), layout.margins());
    return layout;
}

} // namespace zolt::qt
