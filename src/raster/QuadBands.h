#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zolt::raster {

// How many CPUs the calling thread may run on: its affinity mask (what
// taskset or a container allots), or the machine's count where the mask
// cannot be read. At least 1.
int UsableCpuCount();

// Where the bands of a paint across first .. last - 1 (rows or columns)
// start and end for the threads: band b takes edges[b] .. edges[b + 1] - 1.
// The bands shrink as they go, in three rounds of one band a thread (half,
// three tenths and a fifth of a thread's share): a thread slowed by other
// work (or a slower core) ends the paint with a small band while those done
// first take the rest, and only one more edge a thread cuts marks in two
// than in two rounds of equal bands. No band is narrower than kPixelsInABand, which
// would cost more to hand out than it saves: a narrower area gets fewer,
// equal bands.
std::vector<std::int32_t> BandEdges(std::int32_t first, std::int32_t last, int threads);

// The threads a large paint fills brush marks on, in horizontal bands of
// the area: Run hands out the bands in turn to whichever thread is free
// (the calling thread one of them), so that a thread done with a band of
// few marks takes the next instead of waiting for the others, and returns
// once all are done.
//
// A paint makes several runs in a row (the erase, the marks, a scroll's
// move of the pixels), and waking a sleeping thread costs about as much as
// a small band: so after a run the threads look out for the next one for a
// short while before they sleep, and the caller, done with its own bands,
// looks out for theirs to end before it sleeps. Only a thread that sleeps
// is woken.
class QuadBands {
public:
    explicit QuadBands(int threads);
    ~QuadBands();
    QuadBands(const QuadBands&) = delete;
    QuadBands& operator=(const QuadBands&) = delete;

    int Threads() const { return int(workers_.size()) + 1; }

    // Calls work(band) once for every band 0 .. bands - 1, on the threads at
    // once, each thread taking the lowest band nobody has taken yet.
    void Run(int bands, const std::function<void(int band)>& work);

private:
    void Work();
    // Runs the bands nobody has taken yet, one by one, until none is left.
    void TakeBands(const std::function<void(int)>& work, int bands);
    // Waits until a run after done starts (answering true) or the threads
    // stop (false): first looking out for it, then asleep.
    bool AwaitRun(std::uint64_t done);
    // The caller's wait for the other threads to end the run.
    void AwaitWorkers();
    // The last thread to end a run wakes the caller if it sleeps.
    void EndWork();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    // What a run does, set before run_ counts it.
    std::atomic<const std::function<void(int)>*> work_ = nullptr;
    std::atomic<int> bands_ = 0;
    std::atomic<int> next_ = 0;
    // Counts the runs, so that a thread takes each run once.
    std::atomic<std::uint64_t> run_ = 0;
    // The threads that have not ended the run yet.
    std::atomic<int> running_ = 0;
    std::atomic<bool> stopping_ = false;
    // Guarded by mutex_: the threads asleep waiting for a run, and whether
    // the caller sleeps waiting for the end of one.
    int sleeping_ = 0;
    bool callerSleeps_ = false;
};

} // namespace zolt::raster
