#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace zolt {

// The six-byte real of every stored coordinate, size and angle.
//
// Byte 0 is the exponent with bias 129 (0 means the value 0), bytes 1-5 the
// 39-bit fraction from least to most significant, the sign in the top bit of
// byte 5. A Real48 always holds a value that the six bytes can represent: a
// double is rounded to 39 fraction bits when it is stored. Arithmetic is done
// in double through the implicit conversion.
class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    static constexpr double kLargest = 1.7014118346030333e38;  // (2 - 2^-39) * 2^126
    static constexpr double kSmallest = 2.938735877055719e-39; // 2^-128

    constexpr Real48() = default;

    // Rounds to 39 fraction bits (a tie rounds away from zero, a carry bumps
    // the exponent; what would need an exponent of 0 or less becomes 0).
    // A value beyond the range (or not a number) saturates to the largest
    // magnitude of its sign; use Checked where that must be reported.
    Real48(double value); // NOLINT: storing a wide value is meant to be implicit

    // The same rounding, but a value beyond the range gives nothing.
    static std::optional<Real48> Checked(double value);

    static constexpr Real48 FromBytes(const std::uint8_t* b) {
        Real48 result;
        if (b[0] == 0)
            return result; // exponent 0 is the value 0, whatever follows
        const std::uint64_t fraction = std::uint64_t(b[1]) | (std::uint64_t(b[2]) << 8) |
                                       (std::uint64_t(b[3]) << 16) | (std::uint64_t(b[4]) << 24) |
                                       (std::uint64_t(b[5] & 0x7F) << 32);
        result.value_ = Compose((b[5] & 0x80) != 0, b[0], fraction);
        return result;
    }
    static constexpr Real48 FromBytes(const Bytes& bytes) { return FromBytes(bytes.data()); }
    Bytes ToBytes() const;
    void ToBytes(std::uint8_t* out) const;

    constexpr double Value() const { return value_; }
    constexpr operator double() const { return value_; } // NOLINT

private:
    static constexpr double Compose(bool negative, int exponent, std::uint64_t fraction) {
        const std::uint64_t bits = (std::uint64_t(negative) << 63) |
                                   (std::uint64_t(exponent - 129 + 1023) << 52) | (fraction << 13);
        return std::bit_cast<double>(bits);
    }

    double value_ = 0.0;
};

// pi/180 held as the six-byte real 7B 95 12 35 FA 0E; every degree-to-radian
// conversion of the dialogs multiplies by it.
inline constexpr Real48 DegToRad =
    Real48::FromBytes(Real48::Bytes{0x7B, 0x95, 0x12, 0x35, 0xFA, 0x0E});

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 6.28318530717958647692;
inline constexpr double kHalfPi = 1.57079632679489661923;

} // namespace zolt
