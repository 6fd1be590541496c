/*
 * Fixed cases pin how an EPS name is derived from a drawing's name and how a date is spelled out
 * in words. Whole strings are compared, so dots, commas and padding count as much as the words do.
 */
#include "io/DateWords.h"
#include "io/FileNames.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

TEST(FileNamesTest, PostScriptNameReplacesFromTheFirstDotAfterTheFirstCharacter) {
    struct Case {
        const char* drawing;
        const char* eps;
    };
    const Case cases[] = {
        {"PIC.ZLD", "PIC.EPS"},     {"/home/me/pic.zld", "/home/me/pic.EPS"},
        {".ZLD", ".ZLD.EPS"},       // no dot after the first character: ".EPS" is added
        {"a.b.ZLD", "a.EPS"},       // the first dot counts
        {"/x.y/pic.zld", "/x.EPS"}, // ... even in a directory name
        {"PIC", "PIC.EPS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DerivePostScriptName(c.drawing), c.eps) << c.drawing;
}

// Only the last path component is searched for the dot, so "/tmp/a.b/pic.zld" keeps its folder,
// where DerivePostScriptName would cut at "a.b".
TEST(FileNamesTest, PostScriptPathDerivesFromTheFileNameNotItsDirectories) {
    EXPECT_EQ(PostScriptPathFor("/tmp/a.b/pic.zld"), "/tmp/a.b/pic.EPS");
    EXPECT_EQ(PostScriptPathFor("PIC.ZLD"), "PIC.EPS");
    EXPECT_EQ(PostScriptPathFor("/home/me/.hidden/x.y.zld"), "/home/me/.hidden/x.EPS");
}

TEST(DateWordsTest, OrdinalSuffixes) {
    struct Case {
        int day;
        const char* suffix;
    };
    // 11, 12 and 13 take "th." although they end in 1, 2 and 3; 21, 22 and 23 follow their last
    // digit again.
    const Case cases[] = {{1, "st."},  {2, "nd."},  {3, "rd."},  {4, "th."},  {10, "th."},
                          {11, "th."}, {12, "th."}, {13, "th."}, {19, "th."}, {21, "st."},
                          {22, "nd."}, {23, "rd."}, {30, "th."}, {31, "st."}};
    for (const Case& c : cases)
        EXPECT_STREQ(OrdinalSuffix(c.day), c.suffix) << c.day;
}

TEST(DateWordsTest, TheDateInWords) {
    EXPECT_EQ(DateInWords({2026, 12, 21, 1}), "Monday, the 21st. of Dec., 2026.");
    EXPECT_EQ(DateInWords({1993, 5, 12, 3}), "Wednesday, the 12th. of May, 1993.");
    // A year below 1000 is padded to four columns, hence the two spaces before 987.
    EXPECT_EQ(DateInWords({987, 2, 2, 0}), "Sunday, the 2nd. of Feb.,  987.");
}

} // namespace
} // namespace zolt
