/*
 * Turns the text of option and argument values into editions, sizes and zoom factors, answering
 * false or nullopt for text that does not fit. ParsePair splits at a separator and serves both
 * ParseSize and the fraction form of ParseZoom, which then apply their own ranges. No state is
 * kept between calls.
 */
#include "ArgumentValues.h"

#include "WholeNumber.h"

#include <algorithm>
#include <charconv>

namespace zolt::cli {

bool ParseEdition(const std::string& value, ProgramEdition& edition) {
    if (value == "15") {
        edition = ProgramEdition::Zolt15;
        return true;
    }
    if (value == "20") {
        edition = ProgramEdition::Zolt20;
        return true;
    }
    return false;
}

bool ParsePair(std::string_view text, char separator, int& a, int& b) {
    // The first number is read before the second is looked at, so a refused pair may leave a
    // changed; use the results only on true.
    const std::size_t at = text.find(separator);
    return at != std::string_view::npos && WholeNumber(text.substr(0, at), a) &&
           WholeNumber(text.substr(at + 1), b);
}

std::optional<IntSize> ParseSize(std::string_view text) {
    int w = 0, h = 0;
    if (!ParsePair(text, 'x', w, h) || w < 1 || h < 1 || w > kLargestClientSide ||
        h > kLargestClientSide)
        return std::nullopt;
    return IntSize{w, h};
}

} // namespace zolt::cli

namespace zolt::cli {

namespace {

// A number from_chars reads whole: digits with at most one point, no sign,
// no exponent, no blanks.
std::optional<double> PlainDecimal(std::string_view text) {
    if (text.empty() || text.size() > 20 ||
        text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Reading stops at the first character that does not fit: "1.2.3" ends after "1.2" and is
    // refused by the end check, "." alone by the error.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ParseZoom(std::string_view text) {
    std::optional<double> zoom;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        int numerator = 0, denominator = 0;
        if (!ParsePair(text, '/', numerator, denominator) || denominator == 0)
            return std::nullopt;
        zoom = double(numerator) / denominator;
    } else {
        zoom = PlainDecimal(text);
    }
    // A rounding error's room at the ends, so "0.0625" and "1/16" are in.
    if (!zoom || !(*zoom >= 1.0 / 16 * (1 - 1e-12) && *zoom <= 32 * (1 + 1e-12)))
        return std::nullopt;
    // Values let in by the rounding room are pulled back to the exact limits.
    return std::clamp(*zoom, 1.0 / 16, 32.0);
}

} // namespace zolt::cli
