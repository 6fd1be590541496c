/*
 * Runs a queue of write and remove tasks on one worker thread. Callers change the queue under
 * mutex_ and signal changed_; Run takes tasks from the front, does the disk work unlocked, and
 * records the outcome under the lock again. The same condition wakes the worker for new tasks and
 * Drain when one is finished, hence notify_all throughout.
 */
#include "qt/QtRecoveryWriter.h"

#include "io/RecoveryFolder.h"

#include <utility>

namespace zolt::qt {

// The thread starts at once and uses the other members, so thread_ must stay declared last.
QtRecoveryWriter::QtRecoveryWriter(ObjectRegistry registry)
    : registry_(std::move(registry)), thread_([this] { Run(); }) {}

QtRecoveryWriter::~QtRecoveryWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void QtRecoveryWriter::Write(RecoveryJob job) {
    {
        std::lock_guard lock(mutex_);
        bool replaced = false;
        for (Task& task : tasks_) {
            if (!task.remove && task.job.token == job.token && task.job.folder == job.folder) {
                // The newer job takes the older one's place in the queue. That cannot put it ahead
                // of a removal of the same copy, since Remove erases the writes queued before it.
                task.job = std::move(job);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            tasks_.push_back({std::move(job), false});
    }
    changed_.notify_all();
}

void QtRecoveryWriter::Remove(const std::string& folder, const std::string& token) {
    {
        std::lock_guard lock(mutex_);
        // A copy not yet begun need not be written at all.
        std::erase_if(tasks_, [&](const Task& task) {
            return !task.remove && task.job.token == token && task.job.folder == folder;
        });
        Task task;
        task.job.folder = folder;
        task.job.token = token;
        task.remove = true;
        // Queued even when a write was just erased: an earlier copy may be on the disk already, or
        // being written now.
        tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
}

std::optional<int> QtRecoveryWriter::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void QtRecoveryWriter::Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void QtRecoveryWriter::ReleaseWritten() {
    std::vector<RecoveryJob> written;
    {
        std::lock_guard lock(mutex_);
        written.swap(written_);
    }
    // Freed here, on the thread that made them, once unlocked.
}

void QtRecoveryWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty())
            return; // stopping, and everything asked is done
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set before unlocking; otherwise Drain could see an empty queue and return with this task
        // still under way.
        busy_ = true;
        lock.unlock();
        int error = 0;
        if (task.remove)
            RemoveRecoveryCopy(task.job.folder, task.job.token);
        else
            error = WriteRecoveryCopy(task.job.folder, task.job.token, registry_, *task.job.drawing,
                                      task.job.description);
        lock.lock();
        if (task.job.drawing)
            written_.push_back(std::move(task.job));
        busy_ = false;
        // The first failure is kept until TakeFailure collects it; later ones are dropped
        // meanwhile.
        if (error != 0 && !failure_)
            failure_ = error;
        changed_.notify_all();
    }
}

} // namespace zolt::qt
