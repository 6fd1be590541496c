#pragma once

#include <cstddef>
#include <cstdint>

namespace zolt {

// The EPS number formats, written straight into a character buffer.
// Each returns the end of what it wrote.

// Longest text any of these writes.
inline constexpr std::size_t kMaxNumberText = 64;

// The largest magnitude a real is written with: PostScript readers hold reals
// in single precision, so anything larger (and an infinity) is written as
// this, with its sign; not a number is written as 0. The texts never carry
// an exponent, and the decimal point is a '.' whatever the locale.
inline constexpr double kLargestNumber = 1e38;

// Fixed point with exactly two decimals, rounded from the exact binary
// value with exact halves to the even neighbour, a '-' when the value is
// negative: the text of printf's "%.2f" in the C locale.
char* PutFixed2(char* out, double value);

// Fixed point with d decimals, at most 8 (the scale line uses 4), rounded
// as PutFixed2 rounds.
char* PutFixed(char* out, double value, int decimals);

// A decimal integer, '-' when negative.
char* PutInteger(char* out, std::int64_t value);

} // namespace zolt
