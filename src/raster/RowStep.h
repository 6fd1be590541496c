#pragma once

#include <array>
#include <cstdint>

namespace zolt::raster {

// How far an edge moves in x from one row to the next, as the painter's
// scan converter steps it: in 16.16 fixed point, truncated toward zero.
// The painter divides in floating point (dx / dy, then times 65536); for
// whole-pixel ends the rounded quotient never crosses a multiple of
// 1/65536 the exact one does not, so the exact quotient truncated is the
// same number. It is worked out without a division where the edge is short
// (a multiplication by a rounded-up reciprocal of dy, exact in that range),
// and with an integer division otherwise.
class RowStep {
public:
    // The range of the reciprocals: |dx| and dy below this.
    static constexpr std::int64_t kShort = 1024;

    // The step of an edge going dy > 0 rows down and dx across.
    static constexpr std::int64_t Of(std::int64_t dx, std::int64_t dy) {
        const std::int64_t across = dx < 0 ? -dx : dx;
        std::int64_t step = 0;
        if (across < kShort && dy < kShort)
            step = std::int64_t((std::uint64_t(across) << 16) * kReciprocals[std::size_t(dy)] >>
                                kShift);
        else
            step = (across << 16) / dy;
        return dx < 0 ? -step : step;
    }

private:
    // With |dx| << 16 below 2^26 and dy below 2^10, 2^36 / dy rounded up
    // leaves an error below 1/dy in the quotient: the truncation is exact.
    static constexpr int kShift = 36;
    static constexpr std::array<std::uint64_t, kShort> kReciprocals = [] {
        std::array<std::uint64_t, kShort> r{};
        for (std::uint64_t dy = 1; dy < std::uint64_t(kShort); ++dy)
            r[dy] = ((std::uint64_t(1) << kShift) + dy - 1) / dy;
        return r;
    }();
};

} // namespace zolt::raster
