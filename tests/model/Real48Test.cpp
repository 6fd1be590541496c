/*
 * Tests a six-byte floating-point format in both directions, along with its rounding and the ends
 * of its range. Known byte patterns fix the layout: the exponent comes first and the sign is the
 * top bit of the last byte. Construction already rounds a double to the format, so the later trip
 * through the bytes must be exact. Values too small become zero; values too large are refused by
 * the checked conversion and held at the limit by the constructor.
 */
#include "model/Real48.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace zolt {
namespace {

using Bytes = Real48::Bytes;

struct ByteVector {
    double value;
    Bytes bytes;
};

// The shortest decimal of the value, spelled for a test name:
// "ValueMinus1e10", "Value0_5".
std::string VectorName(const ByteVector& v) {
    char text[32];
    // The characters are not null-terminated, so the end pointer returned here is what bounds the
    // loop.
    const auto end = std::to_chars(text, text + sizeof text, v.value).ptr;
    std::string name = "Value";
    for (const char* p = text; p != end; ++p) {
        // The plus of an exponent is dropped, so "1e+10" gives "1e10".
        if (*p == '-')
            name += "Minus";
        else if (*p == '.')
            name += '_';
        else if (*p != '+')
            name += *p;
    }
    return name;
}

void PrintTo(const ByteVector& v, std::ostream* out) {
    char text[32];
    *out << std::string_view(text, std::to_chars(text, text + sizeof text, v.value).ptr) << " =";
    for (const std::uint8_t b : v.bytes) {
        const char digits[] = "0123456789ABCDEF";
        *out << ' ' << digits[b >> 4] << digits[b & 15];
    }
}

class Real48Vectors : public ::testing::TestWithParam<ByteVector> {};

TEST_P(Real48Vectors, EncodesAndDecodesExactly) {
    const ByteVector& v = GetParam();
    EXPECT_EQ(Real48(v.value).ToBytes(), v.bytes);
    EXPECT_EQ(Real48::FromBytes(v.bytes).Value(), v.value);
}

// For example, 24.5 is 1.53125 times 2 to the 4th: the exponent byte is 0x81 + 4 = 0x85, and
// 0.53125 * 128 = 68 gives 0x44 in the last byte. A negative value only adds 0x80 to that byte, as
// 0x15 and 0x95 show for 1e10.
INSTANTIATE_TEST_SUITE_P(KnownValues, Real48Vectors,
                         ::testing::Values(ByteVector{0.0, {0, 0, 0, 0, 0, 0}},
                                           ByteVector{1.0, {0x81, 0, 0, 0, 0, 0}},
                                           ByteVector{2.0, {0x82, 0, 0, 0, 0, 0}},
                                           ByteVector{-1.0, {0x81, 0, 0, 0, 0, 0x80}},
                                           ByteVector{0.5, {0x80, 0, 0, 0, 0, 0}},
                                           ByteVector{1e10, {0xA2, 0x00, 0x00, 0xF9, 0x02, 0x15}},
                                           ByteVector{-1e10, {0xA2, 0x00, 0x00, 0xF9, 0x02, 0x95}},
                                           ByteVector{24.5, {0x85, 0, 0, 0, 0, 0x44}}),
                         [](const auto& info) { return VectorName(info.param); });

TEST(Real48, DegToRadHasItsStoredBytes) {
    // The exponent byte 0x7B is six below 0x81, so the value is about 1.117 times 2 to the -6th.
    EXPECT_EQ(DegToRad.ToBytes(), (Bytes{0x7B, 0x95, 0x12, 0x35, 0xFA, 0x0E}));
    EXPECT_NEAR(DegToRad.Value(), 0.0174532925199, 1e-12);
}

TEST(Real48, AnyBytesAfterAZeroExponentDecodeToZero) {
    EXPECT_EQ(Real48::FromBytes(Bytes{0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}).Value(), 0.0);
    // Negative zero is stored without its sign bit.
    EXPECT_EQ(Real48(-0.0).ToBytes(), (Bytes{0, 0, 0, 0, 0, 0}));
}

TEST(Real48, RoundsToThirtyNineFractionBits) {
    const double ulp = std::ldexp(1.0, -39); // one unit of the fraction at 1.0
    // One third lies between 1/4 and 1/2, where one unit of the fraction is 2 to the -41st. Its
    // expected value is therefore found by scaling up by 41 bits, rounding and scaling back.
    struct Case {
        const char* what;
        double input;
        double expected;
    } cases[] = {
        {"below half an ulp rounds down", 1.0 + ulp * 0.49, 1.0},
        {"an exact tie rounds away from zero", 1.0 + ulp * 0.5, 1.0 + ulp},
        {"a negative tie rounds away from zero", -(1.0 + ulp * 0.5), -(1.0 + ulp)},
        {"above half rounds up", 1.0 + ulp * 0.75, 1.0 + ulp},
        {"a carry out of the fraction bumps the exponent", 2.0 - ulp * 0.5, 2.0},
        {"one third keeps 40 significant bits", 1.0 / 3.0,
         std::ldexp(std::nearbyint(std::ldexp(1.0 / 3.0, 41)), -41)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real48(c.input).Value(), c.expected) << c.what;
}

TEST(Real48, TinyValuesUnderflowToZero) {
    // This value has exponent byte 0x81 - 128 = 1. One power lower would need 0, which already
    // means zero.
    EXPECT_EQ(Real48(std::ldexp(1.0, -128)).Value(), std::ldexp(1.0, -128)); // smallest kept
    EXPECT_EQ(Real48(std::ldexp(1.0, -129)).Value(), 0.0);
    EXPECT_EQ(Real48(1e-300).Value(), 0.0);
    EXPECT_EQ(Real48(std::numeric_limits<double>::denorm_min()).Value(), 0.0);
}

TEST(Real48, ValuesBeyondTheRangeAreAnErrorNeverAWrap) {
    EXPECT_FALSE(Real48::Checked(1e39).has_value());
    EXPECT_FALSE(Real48::Checked(-1e39).has_value());
    EXPECT_FALSE(Real48::Checked(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(Real48::Checked(std::nan("")).has_value());
    // Just under 2 to the 127th, about 1.7014e38, where the range ends.
    ASSERT_TRUE(Real48::Checked(1.7e38).has_value());
    // The plain constructor holds such values at the largest magnitude.
    EXPECT_EQ(Real48(1e39).Value(), Real48::kLargest);
    EXPECT_EQ(Real48(-1e39).Value(), -Real48::kLargest);
    EXPECT_EQ(Real48(Real48::kLargest).ToBytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(Real48, IntegersConvertExactly) {
    for (const double v : {-32768.0, -1.0, 3.0, 255.0, 32767.0, -2147483648.0, 2147483647.0}) {
        EXPECT_EQ(Real48(v).Value(), v);
        EXPECT_EQ(Real48::FromBytes(Real48(v).ToBytes()).Value(), v);
    }
}

TEST(Real48, EveryStoredValueSurvivesTheBytes) {
    // The factor flips the sign at each step and carries the size from 0.001 past 1e24. The
    // comparison is with the rounded value, since v itself may need more bits than are kept.
    double v = 0.001;
    for (int i = 0; i < 200; ++i, v *= -1.37) {
        const Real48 r = v;
        EXPECT_EQ(Real48::FromBytes(r.ToBytes()).Value(), r.Value()) << v;
    }
}

} // namespace
} // namespace zolt
