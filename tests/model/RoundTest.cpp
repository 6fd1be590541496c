/*
 * Tests the rounding of reals to integers, where a half goes to the even neighbour. The 16-bit and
 * colour component conversions answer nothing when the rounded result does not fit, while the
 * plain conversion holds it within the device limit.
 */
#include "model/Round.h"

#include "model/Real48.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

TEST(Round, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {{2.5, 2}, {3.5, 4},  {-2.5, -2},   {-2.7, -3},  {0.5, 0},
                 {1.5, 2}, {-0.5, 0}, {127.5, 128}, {2.4999, 2}, {-3.5, -4}};
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(Round, CheckedSixteenBitConversionRefusesWhatDoesNotFit) {
    EXPECT_EQ(RoundToInt16(32767.4), std::optional<std::int16_t>(32767));
    EXPECT_EQ(RoundToInt16(-32768.5), std::optional<std::int16_t>(-32768)); // half to even
    // The range is checked after rounding: this half goes to the even 32768, which is one too
    // many, whereas -32768.5 above comes back into range.
    EXPECT_FALSE(RoundToInt16(32767.5).has_value());
    EXPECT_FALSE(RoundToInt16(-32769.0).has_value());
    EXPECT_FALSE(RoundToInt16(std::nan("")).has_value());
}

TEST(Round, CheckedComponentConversionRefusesWhatDoesNotFit) {
    EXPECT_EQ(RoundToComponent(254.5), std::optional<std::uint8_t>(254));
    EXPECT_EQ(RoundToComponent(-0.5), std::optional<std::uint8_t>(0));
    EXPECT_FALSE(RoundToComponent(255.6).has_value());
    EXPECT_FALSE(RoundToComponent(-1.0).has_value());
}

TEST(Round, DeviceCoordinatesBeyondTheDeviceRangeAreHeldAtItsEnds) {
    constexpr std::int32_t limit = kDeviceCoordinateLimit;
    // NaN needs a fixed answer as well, because casting it to an integer is undefined in C++; here
    // it must give the lower limit.
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {{limit - 1.0, limit - 1},
                 {limit + 0.5, limit}, // half to even: limit is even
                 {limit + 1.0, limit},
                 {-limit - 1.0, -limit},
                 {1e10, limit}, // the bounds of a stroke without marks
                 {-1e10, -limit},
                 {Real48::kLargest, limit},
                 {-Real48::kLargest, -limit},
                 {std::nan(""), -limit}};
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(Round, HeldCoordinatesLeaveRoomForWidthsScrollsAndMargins) {
    // The widest rectangle Round can give, scrolled by the largest 16-bit
    // offset and grown by a repaint margin, still has exact edges and size.
    const IntRect widest{Round(-1e38), Round(-1e38), Round(1e38), Round(1e38)};
    const IntRect moved = widest.Offset(-32768, 32767).Inflate(11);
    // Moving leaves the width alone, and the margin of 11 on each side adds 22.
    EXPECT_EQ(moved.Width(), 2 * kDeviceCoordinateLimit + 22);
    EXPECT_EQ(moved.left, -kDeviceCoordinateLimit - 32768 - 11);
    EXPECT_EQ(moved.bottom, kDeviceCoordinateLimit + 32767 + 11);
    EXPECT_FALSE(moved.IsEmpty());
}

} // namespace
} // namespace zolt
