#pragma once

#include "io/ObjectRegistry.h"
#include "io/RecoveryWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zolt::qt {

// Writes recovery copies on a thread of its own, so that the window never
// waits for the disk: the snapshot handed over is written there with the
// safe replace of Save, and removals follow in the order asked. A copy of
// a drawing not yet begun when a newer one comes is dropped for the newer.
// The snapshots written wait to be freed on the window's thread. Going, it
// finishes what was asked (the removals of a clean exit among
// them) before the thread ends.
class QtRecoveryWriter final : public RecoveryWriter {
public:
    explicit QtRecoveryWriter(ObjectRegistry registry);
    ~QtRecoveryWriter() override;
    QtRecoveryWriter(const QtRecoveryWriter&) = delete;
    QtRecoveryWriter& operator=(const QtRecoveryWriter&) = delete;

    void Write(RecoveryJob job) override;
    void Remove(const std::string& folder, const std::string& token) override;
    std::optional<int> TakeFailure() override;
    void Drain() override;
    void ReleaseWritten() override;

private:
    struct Task {
        RecoveryJob job;
        bool remove = false;
    };

    void Run();

    const ObjectRegistry registry_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    std::vector<RecoveryJob> written_; // freed by ReleaseWritten
    bool busy_ = false;
    bool stopping_ = false;
    std::optional<int> failure_;
    std::thread thread_;
};

} // namespace zolt::qt
