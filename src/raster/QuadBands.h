#pragma once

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

// The threads a large paint fills brush marks on, one horizontal band of
// the area each: Run hands every band to a thread (the last to the calling
// thread) and returns once all are done. Between runs the threads wait.
class QuadBands {
public:
    explicit QuadBands(int bands);
    ~QuadBands();
    QuadBands(const QuadBands&) = delete;
    QuadBands& operator=(const QuadBands&) = delete;

    int Bands() const { return int(workers_.size()) + 1; }

    // Calls work(band) for every band 0 .. Bands() - 1 at once.
    void Run(const std::function<void(int band)>& work);

private:
    void Work(int band);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const std::function<void(int)>* work_ = nullptr;
    // Counts the runs, so that a thread takes each run once.
    std::uint64_t run_ = 0;
    int running_ = 0;
    bool stopping_ = false;
};

} // namespace zolt::raster
