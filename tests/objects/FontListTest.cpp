#include "objects/FontList.h"

#include "objects/TextSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

FontFace Face(const std::string& name, bool trueType, std::int16_t height = 0) {
    FontFace face;
    face.font.SetFaceName(name);
    face.font.height = height;
    face.font.weight = 700;
    face.font.italic = 1;
    face.font.underline = 1;
    face.trueType = trueType;
    return face;
}

std::vector<std::string> Names(const FontList& list) {
    std::vector<std::string> names;
    for (const FontFace& face : list.Faces())
        names.push_back(face.font.FaceName());
    return names;
}

// Byte order: capitals before small letters, and the Windows character
// set's letters above 127 ("\xC4" is A with diaeresis) after both.
TEST(FontListTest, HoldsEveryFaceOnceSortedByNameInByteOrder) {
    const FontList list({Face("abc", true), Face("Zapf", false), Face("\xC4gypt", true),
                         Face("Mono", false), Face("Zapf", true, 12), Face("Abc", true)});
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Abc", "Mono", "Zapf", "abc", "\xC4gypt"}));
    // Of two faces with one name the first listed stays.
    EXPECT_FALSE(list.At(2).trueType);
    EXPECT_EQ(list.IndexOf("abc"), 3);
    EXPECT_EQ(list.IndexOf("Missing"), -1);
    // List boxes show the names in UTF-8.
    EXPECT_EQ(list.DisplayNames().back(), "\xC3\x84gypt");
}

TEST(FontListTest, TextStartsInTheFirstFaceUpright) {
    const FontList list({Face("Serif", true, 13), Face("Courier", false, 12)});
    const TextSettings settings = TextSettings::Initial(list);
    EXPECT_EQ(settings.font.FaceName(), "Courier");
    EXPECT_FALSE(settings.trueType);
    EXPECT_EQ(settings.font.height, 12);
    EXPECT_EQ(settings.font.weight, 400);
    EXPECT_EQ(settings.font.italic, 0);
    EXPECT_EQ(settings.font.underline, 0);
    EXPECT_EQ(settings.colour, kBlack);
}

// A machine without any face (the command line) still types: in the
// default face, 20 pixels high, not TrueType.
TEST(FontListTest, WithoutAnyFaceTextStartsInTheDefaultFace) {
    const TextSettings settings = TextSettings::Initial(FontList{});
    EXPECT_EQ(settings.font.FaceName(), "System");
    EXPECT_EQ(settings.font.height, 20);
    EXPECT_EQ(settings.font.weight, 400);
    EXPECT_FALSE(settings.trueType);
}

} // namespace
} // namespace zolt
