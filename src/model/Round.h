#pragma once

#include "platform/IntGeometry.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace zolt {

// The one real-to-integer conversion: nearest integer, an exact half to the
// even neighbour (the default rounding mode of the floating-point unit).
inline double RoundHalfEven(double v) {
    return std::nearbyint(v);
}

// Round to a device coordinate. Every pixel computed from a stored real
// comes through here, so this is where they are kept in the device range:
// a value beyond +-kDeviceCoordinateLimit (from a damaged file, or the
// +-1e10 bounds of a stroke without marks) is held at its end, far outside
// any window, where it clips anyway; not a number is held at the low end.
inline std::int32_t Round(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -double(kDeviceCoordinateLimit)))
        return -kDeviceCoordinateLimit;
    if (r > double(kDeviceCoordinateLimit))
        return kDeviceCoordinateLimit;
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
