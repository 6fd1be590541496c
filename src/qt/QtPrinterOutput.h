#pragma once

#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace zolt::qt {

// Where a printed page goes once it is complete. The page is written into
// Device() as PDF while it is drawn; nothing leaves the program before
// Deliver: a PDF file replaces its target only then, a spool file reaches
// the printer only then. Dropped undelivered, an output leaves no trace.
class QtPrinterOutput {
public:
    virtual ~QtPrinterOutput() = default;

    virtual QIODevice& Device() = 0;
    // Nothing when the page was delivered; else why not, in plain words.
    virtual std::optional<std::string> Deliver() = 0;
};

// An output or why it could not be made.
struct QtPrinterOutputOpening {
    std::unique_ptr<QtPrinterOutput> output;
    std::string failure;
};

// A PDF file: written to a temporary file beside the target, which is
// synced and renamed over the target on delivery.
QtPrinterOutputOpening OpenPdfFileOutput(const std::string& path);

// Standard output: the page is kept in memory and written out on delivery,
// so that nothing reaches standard output unless the page is whole.
QtPrinterOutputOpening OpenPdfStandardOutput();

// A spool file in the temporary directory, handed on delivery to the named
// printer through the print system's lp command, under the title.
QtPrinterOutputOpening OpenPrinterSpool(const QString& printer, const QString& title);

} // namespace zolt::qt
