/*
 * Writes numbers as text into a caller's buffer and returns the position after the last character,
 * with no terminating zero. PutFixed2 takes a quick integer route for ordinary values and hands
 * huge ones and NaN to PutFixed, which clamps them. Both integer routes end in PutUnsigned, which
 * copies digit pairs from a table built at compile time.
 */
#include "io/EpsNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zolt {

namespace {

// "00" "01" ... "99".
struct DigitPairs {
    char text[200];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = char('0' + i / 10);
            text[2 * i + 1] = char('0' + i % 10);
        }
    }
};
constexpr DigitPairs kPairs;

char* PutUnsigned(char* out, std::uint64_t n) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Fills digits from the back, two per division, so 1234 goes in as "34", then "12"; the last
    // one or two digits are left for the code below.
    while (n >= 100) {
        p -= 2;
        std::memcpy(p, kPairs.text + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, kPairs.text + 2 * n, 2);
    } else {
        *--p = char('0' + n);
    }
    const std::size_t len = std::size_t(end - p);
    std::memcpy(out, p, len);
    return out + len;
}

bool IsOdd(double q) {
    return std::fmod(q, 2.0) != 0.0;
}

// Below this the hundredths and the halves around them are exact doubles.
constexpr double kFastLimit = 1e13;

} // namespace

char* PutFixed(char* out, double value, int decimals) {
    if (std::isnan(value))
        value = 0.0;
    value = std::clamp(value, -kLargestNumber, kLargestNumber);
    // 39 digits, the point and 8 decimals fit with room to spare.
    const auto result = std::to_chars(out, out + kMaxNumberText, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, 8));
    return result.ec == std::errc() ? result.ptr : out;
}

char* PutFixed2(char* out, double value) {
    const double a = std::fabs(value);
    // Written as a negated comparison so that NaN takes this branch too.
    if (!(a < kFastLimit))
        return PutFixed(out, value, 2);
    double q = std::nearbyint(a * 100.0);
    // a * 100 was rounded once; settle the hundredths against the exact
    // product (fma gives its sign relative to each half exactly).
    const double below = std::fma(a, 100.0, -(q - 0.5));
    // An exact half goes to the even neighbour: 0.125 gives 12.5, q is 12, and the text is 0.12.
    if (below < 0.0 || (below == 0.0 && IsOdd(q))) {
        q -= 1.0;
    } else {
        const double above = std::fma(a, 100.0, -(q + 0.5));
        if (above > 0.0 || (above == 0.0 && IsOdd(q)))
            q += 1.0;
    }
    // Tests the sign bit, not value < 0, so -0.001 comes out as -0.00.
    if (std::signbit(value))
        *out++ = '-';
    const std::uint64_t h = std::uint64_t(q);
    out = PutUnsigned(out, h / 100);
    *out++ = '.';
    std::memcpy(out, kPairs.text + 2 * (h % 100), 2);
    return out + 2;
}

char* PutInteger(char* out, std::int64_t value) {
    if (value < 0) {
        *out++ = '-';
        // Negating in unsigned arithmetic keeps the lowest 64-bit value from overflowing.
        return PutUnsigned(out, std::uint64_t(0) - std::uint64_t(value));
    }
    return PutUnsigned(out, std::uint64_t(value));
}

} // namespace zolt
