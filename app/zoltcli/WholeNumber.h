#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace zolt::cli {

// The whole of text as one decimal number of type T: digits, with a "-"
// before them for a signed type; no "+", no blanks. value is left as it
// was when text is not such a number.
template <typename T> bool WholeNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The whole of text as a number from lo to hi; nothing for anything else.
template <typename T> std::optional<T> WholeNumberIn(std::string_view text, T lo, T hi) {
    long long value = 0;
    if (!WholeNumber(text, value) || value < lo || value > hi)
        return std::nullopt;
    return T(value);
}

// The whole of text as a decimal number from lo to hi, with a point (never
// a comma, whatever the locale) and an optional exponent: "0.5", "-30",
// "1e-3"; nothing for anything else, infinities and NaN among it.
inline std::optional<double> DecimalIn(std::string_view text, double lo, double hi) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < lo || value > hi)
        return std::nullopt;
    return value;
}

} // namespace zolt::cli
