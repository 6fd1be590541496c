#pragma once

#include <cstddef>
#include <cstdint>

namespace zolt {

// The EPS number formats, written straight into a character buffer.
// Each returns the end of what it wrote.

// Longest text any of these writes.
inline constexpr std::size_t kMaxNumberText = 64;

// Fixed point with exactly two decimals, rounded from the exact binary
// value with exact halves to the even neighbour, a '-' when the value is
// negative: the same text as printf's "%.2f".
char* PutFixed2(char* out, double value);

// Fixed point with d decimals (the scale line uses 4), as printf's "%.*f".
char* PutFixed(char* out, double value, int decimals);

// A decimal integer, '-' when negative.
char* PutInteger(char* out, std::int64_t value);

} // namespace zolt
