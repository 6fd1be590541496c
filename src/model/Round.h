#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace zolt {

// The one real-to-integer conversion: nearest integer, an exact half to the
// even neighbour (the default rounding mode of the floating-point unit).
inline double RoundHalfEven(double v) {
    return std::nearbyint(v);
}

// Round to a 32-bit device coordinate. Values beyond the 32-bit range are
// held at its ends: device coordinates far outside any window clip anyway.
inline std::int32_t Round(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0))
        return INT32_MIN;
    if (r > 2147483647.0)
        return INT32_MAX;
    return std::int32_t(r);
}

// Checked conversions for 16-bit fields and colour components: a value that
// does not fit is an error, never a silent wrap.
inline std::optional<std::int16_t> RoundToInt16(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        return std::nullopt;
    return std::int16_t(r);
}

inline std::optional<std::uint8_t> RoundToComponent(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= 0.0 && r <= 255.0))
        return std::nullopt;
    return std::uint8_t(r);
}

// A component computed from entered bounds that can only drift past 0..255
// by misuse: held at the ends rather than wrapped.
inline std::uint8_t RoundComponentClamped(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= 0.0))
        return 0;
    if (r > 255.0)
        return 255;
    return std::uint8_t(r);
}

} // namespace zolt
