#pragma once

#include <array>
#include <cstdint>

namespace zolt {

// Device coordinates computed from stored reals are held within
// +-kDeviceCoordinateLimit (2^29 pixels, far beyond any window or page).
// So the sums and differences that painting and hit testing make of a few
// of them (a width, a 16-bit scroll offset, a margin, a handle's half size)
// always fit in 32 bits.
inline constexpr std::int32_t kDeviceCoordinateLimit = std::int32_t(1) << 29;

// A point in whole pixels: client, canvas or device coordinates.
struct IntPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(IntPoint, IntPoint) = default;
    constexpr IntPoint operator+(IntPoint o) const { return {x + o.x, y + o.y}; }
    constexpr IntPoint operator-(IntPoint o) const { return {x - o.x, y - o.y}; }
};

struct IntSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend constexpr bool operator==(IntSize, IntSize) = default;
};

// A rectangle in whole pixels. As on the desktop, the left and top edges are
// inside and the right and bottom edges are outside.
struct IntRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend constexpr bool operator==(const IntRect&, const IntRect&) = default;

    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(IntPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool Intersects(const IntRect& o) const {
        return !IsEmpty() && !o.IsEmpty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    constexpr IntRect Offset(std::int32_t dx, std::int32_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr IntRect Inflate(std::int32_t d) const {
        return {left - d, top - d, right + d, bottom + d};
    }
    // The pixels in both (empty when they do not meet).
    constexpr IntRect Intersection(const IntRect& o) const {
        return {left > o.left ? left : o.left, top > o.top ? top : o.top,
                right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    constexpr IntRect Union(const IntRect& o) const {
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return {left < o.left ? left : o.left, top < o.top ? top : o.top,
                right > o.right ? right : o.right, bottom > o.bottom ? bottom : o.bottom};
    }
};

// A quadrilateral with whole-pixel corners, in outline order: a brush
// mark's, as it is filled.
using IntQuad = std::array<IntPoint, 4>;

} // namespace zolt
