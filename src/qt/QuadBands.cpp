/*
 * Runs one job over several bands in parallel: workers take the first bands and the calling thread
 * the last. Run publishes the job under the mutex, raises run_ to wake the workers and returns
 * when running_ is back to 0, so the caller's function outlives its use.
 */
#include "qt/QuadBands.h"

#include <algorithm>

namespace zolt::qt {

QuadBands::QuadBands(int bands) {
    for (int band = 0; band + 1 < std::max(1, bands); ++band)
        workers_.emplace_back([this, band] { Work(band); });
}

QuadBands::~QuadBands() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void QuadBands::Run(const std::function<void(int band)>& work) {
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        running_ = int(workers_.size());
        ++run_;
    }
    started_.notify_all();
    work(Bands() - 1);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;
}

void QuadBands::Work(int band) {
    std::uint64_t done = 0;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock lock(mutex_);
            // Comparing run numbers keeps a worker from taking the same run twice, and lets one
            // that starts late still find it.
            started_.wait(lock, [this, done] { return stopping_ || run_ != done; });
            if (stopping_)
                return;
            done = run_;
            work = work_;
        }
        (*work)(band);
        const std::lock_guard lock(mutex_);
        if (--running_ == 0)
            finished_.notify_all();
    }
}

} // namespace zolt::qt
