#include "raster/QuadBands.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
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

namespace {

// Tells the CPU the thread is waiting for a value to change.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// How long a thread looks out for the next run, or the caller for the end of
// one, before it sleeps: about as long as a band of a large paint takes, so
// that the runs of one paint follow each other without a sleep, while an
// idle window's threads soon sleep.
constexpr auto kLookOut = std::chrono::microseconds(200);

// Calls ready until it answers true or kLookOut has passed; answers what it
// answered last.
template <typename Ready> bool LookOut(Ready ready) {
    const auto until = std::chrono::steady_clock::now() + kLookOut;
    for (;;) {
        for (int spin = 0; spin < 64; ++spin) {
            if (ready())
                return true;
            CpuRelax();
        }
        if (std::chrono::steady_clock::now() >= until)
            return ready();
    }
}

} // namespace

std::vector<std::int32_t> BandEdges(std::int32_t first, std::int32_t last, int threads) {
    constexpr std::int32_t kPixelsInABand = 8;
    constexpr std::array<std::int64_t, 3> kRounds{5, 3, 2};
    constexpr std::int64_t kShare = 10;
    const std::int64_t across = std::max<std::int64_t>(0, std::int64_t(last) - first);
    const std::int64_t parts = std::max(1, threads);
    std::vector<std::int32_t> edges{first};
    if (across * kRounds.back() >= kPixelsInABand * kShare * parts) {
        std::int64_t done = 0;
        for (const std::int64_t weight : kRounds) {
            for (std::int64_t t = 0; t < parts; ++t) {
                done += weight;
                edges.push_back(std::int32_t(first + across * done / (kShare * parts)));
            }
        }
        return edges;
    }
    const std::int64_t count =
        std::max<std::int64_t>(1, std::min(2 * parts, across / kPixelsInABand));
    for (std::int64_t b = 1; b <= count; ++b)
        edges.push_back(std::int32_t(first + across * b / count));
    return edges;
}

QuadBands::QuadBands(int threads) {
    for (int worker = 0; worker + 1 < std::max(1, threads); ++worker)
        workers_.emplace_back([this] { Work(); });
}

QuadBands::~QuadBands() {
    {
        const std::lock_guard lock(mutex_);
        stopping_.store(true, std::memory_order_release);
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
    work_.store(&work, std::memory_order_relaxed);
    bands_.store(bands, std::memory_order_relaxed);
    next_.store(0, std::memory_order_relaxed);
    running_.store(int(workers_.size()), std::memory_order_relaxed);
    bool wake = false;
    {
        // Under the lock, so that a thread about to sleep sees the run.
        const std::lock_guard lock(mutex_);
        run_.fetch_add(1, std::memory_order_release);
        wake = sleeping_ > 0;
    }
    if (wake)
        started_.notify_all();
    TakeBands(work, bands);
    AwaitWorkers();
    work_.store(nullptr, std::memory_order_relaxed);
}

void QuadBands::AwaitWorkers() {
    const auto ended = [this] { return running_.load(std::memory_order_acquire) == 0; };
    if (LookOut(ended))
        return;
    std::unique_lock lock(mutex_);
    callerSleeps_ = true;
    finished_.wait(lock, ended);
    callerSleeps_ = false;
}

bool QuadBands::AwaitRun(std::uint64_t done) {
    const auto started = [this, done] {
        return run_.load(std::memory_order_acquire) != done ||
               stopping_.load(std::memory_order_acquire);
    };
    if (!LookOut(started)) {
        std::unique_lock lock(mutex_);
        ++sleeping_;
        started_.wait(lock, started);
        --sleeping_;
    }
    return !stopping_.load(std::memory_order_acquire);
}

void QuadBands::EndWork() {
    if (running_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    const std::lock_guard lock(mutex_);
    if (callerSleeps_)
        finished_.notify_all();
}

void QuadBands::Work() {
    std::uint64_t done = 0;
    while (AwaitRun(done)) {
        done = run_.load(std::memory_order_acquire);
        TakeBands(*work_.load(std::memory_order_relaxed), bands_.load(std::memory_order_relaxed));
        EndWork();
    }
}

} // namespace zolt::raster
