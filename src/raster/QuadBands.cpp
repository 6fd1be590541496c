#include "raster/QuadBands.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sched.h>

namespace zolt::raster {

namespace {

struct FreeCpuSet {
    void operator()(cpu_set_t* set) const { CPU_FREE(set); }
};

// The CPUs of the calling thread's affinity mask, or 0 where it cannot be
// read. The mask is asked for in ever larger sets until one holds it.
int CpusInAffinityMask() {
    for (int possible = 1024; possible <= (1 << 16); possible *= 2) {
        const std::unique_ptr<cpu_set_t, FreeCpuSet> set(CPU_ALLOC(possible));
        if (!set)
            return 0;
        const std::size_t size = CPU_ALLOC_SIZE(possible);
        CPU_ZERO_S(size, set.get());
        if (sched_getaffinity(0, size, set.get()) == 0)
            return CPU_COUNT_S(size, set.get());
        if (errno != EINVAL)
            return 0;
    }
    return 0;
}

} // namespace

int UsableCpuCount() {
    if (const int allowed = CpusInAffinityMask(); allowed > 0)
        return allowed;
    return std::max(1, int(std::thread::hardware_concurrency()));
}

QuadBands::QuadBands(int threads) {
    for (int worker = 0; worker + 1 < std::max(1, threads); ++worker)
        workers_.emplace_back([this] { Work(); });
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

void QuadBands::TakeBands(const std::function<void(int)>& work, int bands) {
    for (int band = next_.fetch_add(1, std::memory_order_relaxed); band < bands;
         band = next_.fetch_add(1, std::memory_order_relaxed))
        work(band);
}

void QuadBands::Run(int bands, const std::function<void(int band)>& work) {
    if (workers_.empty() || bands < 2) {
        for (int band = 0; band < bands; ++band)
            work(band);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        bands_ = bands;
        next_.store(0, std::memory_order_relaxed);
        running_ = int(workers_.size());
        ++run_;
    }
    started_.notify_all();
    TakeBands(work, bands);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;
}

void QuadBands::Work() {
    std::uint64_t done = 0;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        int bands = 0;
        {
            std::unique_lock lock(mutex_);
            started_.wait(lock, [this, done] { return stopping_ || run_ != done; });
            if (stopping_)
                return;
            done = run_;
            work = work_;
            bands = bands_;
        }
        TakeBands(*work, bands);
        const std::lock_guard lock(mutex_);
        if (--running_ == 0)
            finished_.notify_all();
    }
}

} // namespace zolt::raster
