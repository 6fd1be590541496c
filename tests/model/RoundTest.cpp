#include "model/Round.h"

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

TEST(Round, DeviceCoordinatesBeyondThirtyTwoBitsAreHeldNotWrapped) {
    EXPECT_EQ(Round(1e12), INT32_MAX);
    EXPECT_EQ(Round(-1e12), INT32_MIN);
}

} // namespace
} // namespace zolt
