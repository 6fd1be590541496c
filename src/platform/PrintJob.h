#pragma once

#include "platform/Canvas.h"
#include "platform/DialogTemplate.h"
#include "platform/IntGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

// What a print job is asked to do.
struct PrintRequest {
    std::string documentName;
    // A PDF file to print into instead of the default printer (empty: the
    // default printer).
    std::string outputFile;
    // The dialog shown while the job runs, whose Cancel stops it; null
    // shows none (a print made from the command line).
    const DialogTemplate* cancelDialog = nullptr;
};

// One page being printed. Nothing reaches the printer or the file until
// Finish: a job destroyed before that is thrown away whole, so a cancelled
// print leaves nothing half printed and an earlier file of the same name
// as it was. While the job runs its cancel dialog is modal for the whole
// program, so no window can change or close the drawing being printed.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    // The page's device context; logical units are device pixels until a
    // mapping is set.
    virtual Canvas& Page() = 0;
    // The printable part of the page in device pixels.
    virtual IntSize PrintableArea() const = 0;

    // Lets the cancel dialog be used (and the windows repaint); false once
    // the user has cancelled.
    virtual bool Continue() = 0;

    // Ends the page and the document and hands them over; nothing when they
    // were sent or written, else why not (in plain words).
    virtual std::optional<std::string> Finish() = 0;
};

// A job that started, or why it could not.
struct PrintJobStart {
    std::unique_ptr<PrintJob> job;
    std::string failure;
};

enum class PrinterSetupResult : std::uint8_t {
    Done,          // the setup dialog ran (OK or Cancel)
    DriverMissing, // a default printer is named that the system cannot find
};

} // namespace zolt
