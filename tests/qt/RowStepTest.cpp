// The row step of an edge is the painter's: its floating-point quotient,
// times 65536, truncated.
#include "raster/RowStep.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace zolt {
namespace {

using raster::RowStep;

std::int64_t PaintersStep(std::int64_t dx, std::int64_t dy) {
    return std::int64_t(double(dx) / double(dy) * 65536.0);
}

// Every edge the reciprocals serve, and a little beyond on each side.
TEST(RowStep, IsThePaintersForEveryShortEdge) {
    constexpr std::int64_t kBeyond = RowStep::kShort + 64;
    for (std::int64_t dy = 1; dy < kBeyond; ++dy) {
        for (std::int64_t dx = -kBeyond; dx <= kBeyond; ++dx)
            ASSERT_EQ(RowStep::Of(dx, dy), PaintersStep(dx, dy)) << dx << " / " << dy;
    }
}

// Long edges up to the painter's coordinate limit, seeded.
TEST(RowStep, IsThePaintersForLongEdges) {
    constexpr std::int64_t kLimit = (std::int64_t(1) << 24) - 2;
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::int64_t> across(-kLimit, kLimit);
    std::uniform_int_distribution<std::int64_t> down(1, kLimit);
    for (int i = 0; i < 2'000'000; ++i) {
        const std::int64_t dx = across(random);
        const std::int64_t dy = down(random) >> (i % 24);
        ASSERT_EQ(RowStep::Of(dx, dy + 1), PaintersStep(dx, dy + 1)) << dx << " / " << dy + 1;
    }
}

} // namespace
} // namespace zolt
