#pragma once

#include "platform/PrintJob.h"
#include "platform/headless/RecordingCanvas.h"

#include <functional>
#include <optional>
#include <string>

namespace zolt::testing {

// What became of one print job started on a ScriptedDesktop: what it was
// asked, everything drawn on its page, and how it ended.
struct PrintJobRecord {
    PrintRequest request;
    bool owned = false;
    IntSize printableArea;
    RecordingCanvas page;
    int continues = 0;     // calls of Continue
    bool finished = false; // Finish was called: the page was sent
    bool open = true;      // the job object still exists

    // How the user and the printer behave: Continue answers true this many
    // times, then false (the user cancelled); -1 never cancels. Finish
    // fails with finishFailure when one is set. onContinue runs at every
    // Continue, while the job lets the program's windows run.
    int cancelAfter = -1;
    std::optional<std::string> finishFailure;
    std::function<void()> onContinue;
};

// A print job on a RecordingCanvas that reports to its record.
class FakePrintJob final : public PrintJob {
public:
    explicit FakePrintJob(PrintJobRecord& record) : record_(record) {}
    ~FakePrintJob() override { record_.open = false; }
    FakePrintJob(const FakePrintJob&) = delete;
    FakePrintJob& operator=(const FakePrintJob&) = delete;

    Canvas& Page() override { return record_.page; }
    IntSize PrintableArea() const override { return record_.printableArea; }
    bool Continue() override;
    std::optional<std::string> Finish() override;

private:
    PrintJobRecord& record_;
};

} // namespace zolt::testing
