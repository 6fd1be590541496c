/*
 * Runs a print job against its record, which scripts cancelling and failure and collects the
 * outcome.
 */
#include "platform/headless/FakePrintJob.h"

namespace zolt::testing {

bool FakePrintJob::Continue() {
    ++record_.continues;
    if (record_.onContinue)
        record_.onContinue();
    // With cancelAfter 2, calls 1 and 2 answer true and call 3 false.
    return record_.cancelAfter < 0 || record_.continues <= record_.cancelAfter;
}

std::optional<std::string> FakePrintJob::Finish() {
    if (record_.finishFailure)
        return record_.finishFailure;
    record_.finished = true;
    return std::nullopt;
}

} // namespace zolt::testing
