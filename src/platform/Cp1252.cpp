/*
 * Converts text between UTF-8 and code page 1252, one character at a time, with a Unicode code
 * point as the step between. Towards UTF-8, each byte is mapped to its code point and appended as
 * one to three bytes. From UTF-8, a shared decoder yields code points and a lookup finds their
 * bytes; the two functions for this differ only in which lookup filters the characters.
 */
#include "platform/Cp1252.h"

#include <array>

namespace zolt {

namespace {

// Bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsUndefined(std::uint8_t byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        // The code page holds nothing beyond the basic plane.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 text at pos (advanced past it), or nothing
// for a malformed sequence (pos then skips one byte).
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos) {
    // The caller must ensure pos is inside the text.
    const auto lead = std::uint8_t(text[pos++]);
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A broken sequence costs only its lead byte: after E2 41, pos returns to the 41, which is
    // then read as "A".
    const std::size_t start = pos;
    for (int i = 0; i < more; ++i) {
        if (pos >= text.size() || (std::uint8_t(text[pos]) & 0xC0) != 0x80) {
            pos = start;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (std::uint8_t(text[pos++]) & 0x3F);
    }
    return c;
}

} // namespace

char32_t Cp1252ToUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<std::uint8_t> UnicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return std::uint8_t(c);
    // The undefined five match their own entries, so U+0081 gives 0x81, but U+0080 is not in the
    // table and gives nothing.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return std::uint8_t(0x80 + i);
    return std::nullopt;
}

std::optional<std::uint8_t> TypedCp1252(char32_t c) {
    const std::optional<std::uint8_t> byte = UnicodeToCp1252(c);
    // The undefined five must be refused here because UnicodeToCp1252 accepts them.
    if (!byte || *byte < 32 || *byte == 127 || IsUndefined(*byte))
        return std::nullopt;
    return byte;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char byte : text)
        AppendUtf8(out, Cp1252ToUnicode(std::uint8_t(byte)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    // Enough for the whole result, as every kept character took at least one byte of UTF-8.
    out.reserve(text.size());
    std::size_t pos = 0;
    // NextUtf8 advances pos even on failure, so the loop ends on malformed text too.
    while (pos < text.size()) {
        if (const std::optional<char32_t> c = NextUtf8(text, pos))
            if (const std::optional<std::uint8_t> byte = UnicodeToCp1252(*c))
                out += char(*byte);
    }
    return out;
}

std::string Utf8ToTypedCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (const std::optional<char32_t> c = NextUtf8(text, pos))
            if (const std::optional<std::uint8_t> byte = TypedCp1252(*c))
                out += char(*byte);
    }
    return out;
}

} // namespace zolt
