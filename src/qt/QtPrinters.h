#pragma once

#include "platform/PrintJob.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace zolt::qt {

// The system's printers as the program uses them: the default printer
// (read again for every print, as the user may change it while the program
// runs), the page setup the user made for it, and print jobs on it or into
// a PDF file. With no printer set up the setup dialog sets up the pages of
// PDF files.
class QtPrinters {
public:
    QtPrinters();
    ~QtPrinters();
    QtPrinters(const QtPrinters&) = delete;
    QtPrinters& operator=(const QtPrinters&) = delete;

    // Empty when no printer is set up.
    static QString DefaultPrinterName();

    // The page setup dialog of the default printer (or of PDF pages). A
    // default printer the system names but cannot find is a missing driver.
    PrinterSetupResult RunSetup(QWidget* owner);

    // A job on the default printer, or into the request's PDF file, with
    // the page setup made so far.
    PrintJobStart StartJob(QWidget* owner, const PrintRequest& request);

    // The page a PDF print starts with before any setup: the printer
    // system's usual margins on a page of the given size.
    static QPageLayout DefaultPdfLayout(QPageSize::PageSizeId size);
    // Device pixels per inch of a PDF print.
    static constexpr int kPdfResolution = 1200;

private:
    // The printer object of the current default printer (a PDF printer when
    // there is none), made again when the default printer changed.
    QPrinter& Printer();

    std::unique_ptr<QPrinter> printer_;
    QString printerName_;
};

} // namespace zolt::qt
