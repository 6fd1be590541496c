#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

// The typographic characters of 0x80..0x9F are the code page's own, not
// the control codes Latin-1 has there.
TEST(Cp1252Test, MapsTheHighBytesToTheirCharacters) {
    struct Case {
        std::uint8_t byte;
        char32_t c;
    } cases[] = {{0x41, U'A'},      {0x80, U'\u20AC'}, {0x85, U'\u2026'}, {0x8A, U'\u0160'},
                 {0x93, U'\u201C'}, {0x99, U'\u2122'}, {0x9F, U'\u0178'}, {0xA0, U'\u00A0'},
                 {0xE9, U'\u00E9'}, {0xFF, U'\u00FF'}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.c) << int(c.byte);
        EXPECT_EQ(UnicodeToCp1252(c.c), c.byte) << int(c.byte);
    }
    EXPECT_EQ(UnicodeToCp1252(U'\u0080'), std::nullopt); // Latin-1's control code
    EXPECT_EQ(UnicodeToCp1252(U'\u0394'), std::nullopt); // Greek Delta
}

// Only printable characters are typed: no control character, no DEL, none
// of the five bytes the code page leaves undefined.
TEST(Cp1252Test, TypesPrintableCharactersOnly) {
    for (const char32_t c :
         {U'\t', U'\n', U'\x01', U'\x1F', U'\x7F', U'\u0081', U'\u008D', U'\u0090', U'\u4E2D'})
        EXPECT_EQ(TypedCp1252(c), std::nullopt) << std::uint32_t(c);
    EXPECT_EQ(TypedCp1252(U' '), 0x20);
    EXPECT_EQ(TypedCp1252(U'~'), 0x7E);
    EXPECT_EQ(TypedCp1252(U'\u20AC'), 0x80);
    EXPECT_EQ(TypedCp1252(U'\u00FF'), 0xFF);
}

TEST(Cp1252Test, ConvertsToAndFromUtf8) {
    EXPECT_EQ(Cp1252ToUtf8("5 \x80 caf\xE9"), "5 \xE2\x82\xAC caf\xC3\xA9");
    EXPECT_EQ(Utf8ToCp1252("5 \xE2\x82\xAC caf\xC3\xA9"), "5 \x80 caf\xE9");
    // What the code page lacks, and broken UTF-8, is left out.
    EXPECT_EQ(Utf8ToCp1252("a\xCE\x94"
                           "b\xC3"),
              "ab");
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80!"), "!");
    // What a text line keeps of an edited text: no control characters.
    EXPECT_EQ(Utf8ToTypedCp1252("a\tb\r\n\xE2\x82\xAC\x7F"), "ab\x80");
}

} // namespace
} // namespace zolt
