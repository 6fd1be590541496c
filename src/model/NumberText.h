#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

// How many characters of a number field's text are read.
inline constexpr std::size_t kNumberFieldReadLength = 15;

// The whole number a number field's text holds: leading blanks, an optional
// "+" or "-", then decimal digits or "$" and hexadecimal digits, and nothing
// after them; the value must fit 32 signed bits. Only the first 15
// characters are read. Nothing when the text holds no number (empty text
// included).
std::optional<std::int32_t> ParseNumberText(std::string_view text);

// The text a number field shows for a value: decimal, "-" before negatives,
// no grouping, the same under every locale. Every whole number the program
// writes (messages, file texts) is written this way.
std::string NumberText(std::int64_t value);

// NumberText right-aligned in width characters (blanks before it); a longer
// text is not cut.
std::string NumberTextRightAligned(std::int64_t value, std::size_t width);

} // namespace zolt
