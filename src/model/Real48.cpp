#include "model/Real48.h"

#include <bit>
#include <cmath>
#include <limits>

namespace zolt {

namespace {

constexpr std::uint64_t kFractionMask39 = (std::uint64_t{1} << 39) - 1;

// Biased exponent and 39-bit fraction of |value| after rounding, or an
// exponent of 0 for values that become zero. Exponent above 255: overflow.
struct Rounded {
    int exponent = 0;
    std::uint64_t fraction = 0;
};

Rounded RoundTo39Bits(double magnitude) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int doubleExponent = int((bits >> 52) & 0x7FF);
    if (doubleExponent == 0)
        return {}; // zero or a subnormal double, far below the smallest Real48
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    Rounded r;
    r.exponent = doubleExponent - 1023 + 129;
    r.fraction = mantissa >> 13;
    if ((mantissa >> 12) & 1) { // the first discarded bit rounds up: ties go away from zero
        ++r.fraction;
        if (r.fraction > kFractionMask39) {
            r.fraction = 0;
            ++r.exponent;
        }
    }
    if (r.exponent <= 0)
        return {};
    return r;
}

} // namespace

std::optional<Real48> Real48::Checked(double value) {
    if (std::isnan(value) || std::isinf(value))
        return std::nullopt;
    const Rounded r = RoundTo39Bits(std::fabs(value));
    if (r.exponent > 255)
        return std::nullopt;
    Real48 result;
    result.value_ = r.exponent == 0 ? 0.0 : Compose(std::signbit(value), r.exponent, r.fraction);
    return result;
}

Real48::Real48(double value) {
    if (const auto checked = Checked(value)) {
        value_ = checked->value_;
        return;
    }
    const bool negative = std::isnan(value) ? false : std::signbit(value);
    value_ = negative ? -kLargest : kLargest;
}

void Real48::ToBytes(std::uint8_t* out) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value_);
    const int doubleExponent = int((bits >> 52) & 0x7FF);
    if (value_ == 0.0 || doubleExponent == 0) {
        for (int i = 0; i < 6; ++i)
            out[i] = 0;
        return;
    }
    // value_ is representable, so its low 13 mantissa bits are zero.
    const std::uint64_t fraction = (bits >> 13) & kFractionMask39;
    out[0] = std::uint8_t(doubleExponent - 1023 + 129);
    out[1] = std::uint8_t(fraction);
    out[2] = std::uint8_t(fraction >> 8);
    out[3] = std::uint8_t(fraction >> 16);
    out[4] = std::uint8_t(fraction >> 24);
    out[5] = std::uint8_t(((fraction >> 32) & 0x7F) | ((bits >> 63) << 7));
}

Real48::Bytes Real48::ToBytes() const {
    Bytes b;
    ToBytes(b.data());
    return b;
}

} // namespace zolt
