#pragma once

// Counts every allocation of a benchmark program, to show that none is made
// per mark or per quadrilateral. Include it in the program's one source
// file: it replaces the global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace zolt::bench {

inline std::atomic<long> allocations{0};

} // namespace zolt::bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    zolt::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
