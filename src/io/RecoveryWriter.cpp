/*
 * Carries out recovery writes and removals at once, on the caller's thread, and keeps a write's
 * error until it is taken.
 */
#include "io/RecoveryWriter.h"

#include "io/RecoveryFolder.h"

namespace zolt {

void ImmediateRecoveryWriter::Write(RecoveryJob job) {
    const int error =
        WriteRecoveryCopy(job.folder, job.token, registry_, *job.drawing, job.description);
    // Later errors are dropped until TakeFailure has emptied the slot.
    if (error != 0 && !failure_)
        failure_ = error;
}

void ImmediateRecoveryWriter::Remove(const std::string& folder, const std::string& token) {
    RemoveRecoveryCopy(folder, token);
}

std::optional<int> ImmediateRecoveryWriter::TakeFailure() {
    return std::exchange(failure_, std::nullopt);
}

} // namespace zolt
