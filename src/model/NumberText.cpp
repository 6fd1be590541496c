/*
 * Converts between field text and whole numbers. Parsing moves one index over blanks, sign and
 * base mark, then takes digits to the end of the text; a character that is no digit of the base
 * rejects it all.
 */
#include "model/NumberText.h"

#include <charconv>
#include <limits>

namespace zolt {

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // In base 10 an "a" has value 10 and so is refused here.
    return value < base ? value : -1;
}

} // namespace

std::optional<std::int32_t> ParseNumberText(std::string_view text) {
    text = text.substr(0, kNumberFieldReadLength);
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    }
    // A lone "-" or "$" ends here, as empty text does.
    if (at == text.size())
        return std::nullopt;
    // Accumulated as a magnitude wide enough for 15 digits; the limit is
    // checked once the sign is known.
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // One past the maximum is let through because -2147483648 is valid; the test after the
        // sign is applied refuses +2147483648.
        if (magnitude > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

std::string NumberText(std::int64_t value) {
    // The longest 64-bit value takes 20 characters; to_chars writes no terminator, so the end
    // comes from result.ptr.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string NumberTextRightAligned(std::int64_t value, std::size_t width) {
    std::string text = NumberText(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace zolt
