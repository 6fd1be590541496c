#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

// The Windows character set (code page 1252) that text lines, their fonts
// and the drawing file keep text in: one byte a character. Bytes 0x80..0x9F
// hold typographic characters ("€" is 0x80), not the control codes of
// Latin-1; the five bytes the code page leaves undefined stand for the
// control codes of the same value.

// The character a byte stands for.
char32_t Cp1252ToUnicode(std::uint8_t byte);

// The byte of a character, or nothing when the code page has none.
std::optional<std::uint8_t> UnicodeToCp1252(char32_t c);

// The byte a typed character is kept as: printable characters only (bytes
// 32..255 but 127, and none of the undefined five), nothing for control
// characters and characters outside the code page.
std::optional<std::uint8_t> TypedCp1252(char32_t c);

// Between code page 1252 and UTF-8, which the dialogs and messages use.
// Characters that the code page lacks, and malformed UTF-8, are left out.
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text);
// Only the characters that can be typed (see TypedCp1252): what a text
// line keeps of an edited text.
std::string Utf8ToTypedCp1252(std::string_view text);

} // namespace zolt
