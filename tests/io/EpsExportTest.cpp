/*
 * Checks the EPS text made from selected brush strokes, the export that writes it to disk, and the
 * number formatting for such text. Many cases build a Drawing, pass it to EpsText with a fixed
 * date and split the result with Lines. They then index it by position: 20 lines of header and
 * setup, eight for each quadrilateral between neighbouring marks, and four of trailer. A line
 * added to or removed from the setup therefore shifts the indices throughout.
 */
#include "io/EpsExport.h"

#include "IoFixtures.h"
#include "io/EpsNumbers.h"
#include "support/CommaLocale.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>

namespace zolt {
namespace {

// Fixed so that the creation date line can be compared with stored text; the last field, 1, comes
// out as Monday in the header.
const CalendarDate kDate{2026, 12, 21, 1};

// Two selected strokes, one unselected stroke and a selected rectangle to
// their right that widens the bounding box.
Drawing SmallDrawing() {
    // The unselected stroke starts at (0, 0), so counting it by mistake would move the left edge
    // from 20 to 0 and change the extent of 274 x 110. The rectangle is appended fourth, which
    // makes it At(3) in the export test.
    Drawing d;
    (void)d.Append(iotest::MakeStroke({BrushMark(20, 30, 40, 50, {255, 0, 0}),
                                       BrushMark(60, 30, 80, 50, {0, 255, 0}),
                                       BrushMark(100, 35.5, 120, 55.25, {0, 0, 255})}));
    (void)d.Append(iotest::MakeStroke(
        {BrushMark(0, 0, 10, 10, {9, 9, 9}), BrushMark(5, 5, 15, 15, {9, 9, 9})}, false));
    (void)d.Append(iotest::MakeStroke(
        {BrushMark(30, 100, 30, 140, {128, 64, 32}), BrushMark(70, 100, 70, 140, {128, 64, 32})}));
    auto rect = MakeShape(ObjectKind::Rectangle);
    rect->first = RealPoint(Point{200, 60});
    rect->second = RealPoint(Point{290, 120});
    rect->lineSize = 8;
    // Must follow the assignments above, as the bounds depend on them: half the line size of 8
    // takes the right edge from 290 to 294.
    rect->RecomputeBounds();
    (void)d.Append(std::move(rect));
    return d;
}

// Returns the lines without their CR LF; empty text gives no lines. The check inside is an EXPECT
// because ASSERT can only be used in a function returning void.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // Going on would compute npos + 2, which wraps to 1, and the loop would never end.
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(EpsExportTest, TheSmallDrawingMatchesItsGoldenFile) {
    // The path appears in the title line, so it has to be the one the golden file was made with.
    const std::string text = EpsText(SmallDrawing(), "/tmp/small.eps", kDate);
    const std::string golden = [] {
        const auto bytes = iotest::ReadFileBytes(std::string(ZOLT_TEST_DATA) + "/small.eps");
        return std::string(bytes.begin(), bytes.end());
    }();
    EXPECT_EQ(text, golden);
}

TEST(EpsExportTest, HeaderPrologAndTrailerCarryTheMendedLines) {
    const std::vector<std::string> lines = Lines(EpsText(SmallDrawing(), "out.eps", kDate));
    // The 20 fixed lines and four trailer lines are there even without a quadrilateral, so the
    // indices below stay in range.
    ASSERT_GE(lines.size(), 24u);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    // maxX = 294 (the rectangle's right edge), so scale = 594 / 294, written
    // 2.0204; the extent is 274 x 110, which the reader paints 553.59 x
    // 222.24 points large.
    EXPECT_EQ(lines[1], "%%BoundingBox: 0 0 554 223");
    EXPECT_EQ(lines[2], "%%Creator: ZOLT 2.0 ");
    EXPECT_EQ(lines[3], "%%Title: out.eps");
    EXPECT_EQ(lines[4], "%%CreationDate: Monday, the 21st. of Dec., 2026.");
    EXPECT_EQ(lines[11], "/k{/$k xd/$y xd/$m xd/$c xd/$t 1 def/$n _ def/$fil 0 def"
                         " $c $m $y $k setcmykcolor}bd");
    EXPECT_EQ(lines[18], "2.0204 2.0204 scale");
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"grestore", "end", "%%Trailer", "%%EOF"}));
    // Two quadrilaterals of the first stroke, one of the third.
    EXPECT_EQ(lines.size(), 20u + 3u * 8u + 4u);
}

TEST(EpsExportTest, AQuadrilateralIsEightLinesInTheLaterMarksColour) {
    Drawing d;
    (void)d.Append(iotest::MakeStroke(
        {BrushMark(10, 20, 30, 40, {0, 0, 0}), BrushMark(50, 20, 70, 40, {255, 0, 0})}));
    const std::vector<std::string> lines = Lines(EpsText(d, "t.eps", kDate));
    ASSERT_EQ(lines.size(), 20u + 8u + 4u);
    // minX = 10, maxY = 40: (x, y) becomes (x - 10, 40 - y).
    const std::vector<std::string> block(lines.begin() + 20, lines.begin() + 28);
    // The outline runs from the first mark's start (10, 20), written 0 20, to the second's start
    // (50, 20), written 40 20, then to the second's end (70, 40), written 60 0, and the first's
    // end (30, 40), written 20 0, before it closes. Red (255, 0, 0) becomes 0 1 1 0 in CMYK; the
    // first mark's black is not used.
    EXPECT_EQ(block, (std::vector<std::string>{"0.00 1.00 1.00 0.00 k", "%%RECT 0.00 0.00 0.00",
                                               "0.00 20.00 moveto", "40.00 20.00 lineto",
                                               "60.00 0.00 lineto", "20.00 0.00 lineto",
                                               "0.00 20.00 lineto", "fill"}));
}

// Under a locale with a decimal comma the scale line once read
// "2,0204 2,0204 scale", which no PostScript reader accepts.
TEST(EpsExportTest, TheTextIsTheSameUnderACommaLocale) {
    // Made before the locale object exists; built after it, both texts would come from the same
    // locale and the comparison would prove nothing.
    const std::string plain = EpsText(SmallDrawing(), "out.eps", kDate);
    testing::CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << testing::CommaLocale::kName << " is not installed";
    EXPECT_EQ(EpsText(SmallDrawing(), "out.eps", kDate), plain);
}

TEST(EpsExportTest, AStrokeOfOneMarkDrawsNothing) {
    Drawing d;
    (void)d.Append(iotest::MakeStroke({BrushMark(10, 20, 30, 40, {0, 0, 0})}));
    // A quadrilateral needs two neighbouring marks, so only the 20 + 4 fixed lines remain.
    EXPECT_EQ(Lines(EpsText(d, "t.eps", kDate)).size(), 24u);
}

TEST(EpsExportTest, ScaleIsOneWhenNothingLiesRightOfTheLeftEdge) {
    struct Case {
        double right;
        const char* scaleLine;
    };
    // The scale is 594 divided by the right edge: 594 gives 1 and 297 gives 2. For 0 and -20 that
    // division would give no usable scale, so 1 is expected instead.
    for (const Case c : {Case{594, "1.0000 1.0000 scale"}, Case{0, "1.0000 1.0000 scale"},
                         Case{-20, "1.0000 1.0000 scale"}, Case{297, "2.0000 2.0000 scale"}}) {
        Drawing d;
        (void)d.Append(iotest::MakeStroke({BrushMark(c.right - 40, 0, c.right - 40, 10, {0, 0, 0}),
                                           BrushMark(c.right, 0, c.right, 10, {0, 0, 0})}));
        EXPECT_EQ(Lines(EpsText(d, "t.eps", kDate)).at(18), c.scaleLine) << c.right;
    }
}

// Every word of the setup and of the quadrilaterals that is not an
// operator must read as a PostScript number: digits with at most one '.',
// never an exponent, "inf", "nan" or a decimal comma, and no larger than a
// reader's single-precision reals hold.
bool IsPlainNumber(std::string_view word) {
    double value = 0;
    // from_chars ignores the locale but accepts exponents, "inf" and "nan", and it succeeds on a
    // prefix: "2,0204" reads as 2. This step therefore settles only the range, and the digit
    // checks below settle the form. "1e5" passes here and fails there on its 'e'.
    const auto read = std::from_chars(word.data(), word.data() + word.size(), value);
    if (read.ec != std::errc() || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    if (!word.empty() && word[0] == '-')
        word.remove_prefix(1);
    const std::size_t point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    // Empty both for "5" and for "5.", so the return looks at point again to accept the first and
    // refuse the second. A second '.' lands in the fraction and fails the digit check.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : word.substr(point + 1);
    const auto digits = [](std::string_view w) {
        return std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && digits(whole) && digits(fraction) &&
           (point == std::string_view::npos || !fraction.empty());
}

void ExpectPlainNumbers(const std::vector<std::string>& lines, const std::string& what) {
    const std::vector<std::string> operators = {"scale", "k", "moveto", "lineto", "fill"};
    ASSERT_GE(lines.size(), 24u) << what;
    // The bounding box values follow the colon and must be whole numbers, so a '.' is refused here
    // though it is allowed further down.
    std::istringstream box(lines[1].substr(lines[1].find(':') + 1));
    for (std::string word; box >> word;)
        EXPECT_TRUE(IsPlainNumber(word) && word.find('.') == std::string::npos)
            << what << ": " << lines[1];
    // Starts at the scale line and stops before the four trailer lines. Adding 4 to i avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 18; i + 4 < lines.size(); ++i) {
        if (lines[i].rfind("%%", 0) == 0 || lines[i] == "fill")
            continue;
        std::istringstream words(lines[i]);
        for (std::string word; words >> word;)
            EXPECT_TRUE(IsPlainNumber(word) || std::count(operators.begin(), operators.end(), word))
                << what << ", line " << i + 1 << ": " << lines[i];
    }
}

TEST(EpsExportTest, ExtremeCoordinatesStayPlainNumbers) {
    const double most = Real48::kLargest;
    const double least = Real48::kSmallest;
    struct Case {
        const char* what;
        std::vector<BrushMark> marks;
    };
    // These strain the scale and the extent. From -most to most the width is twice the largest
    // value, and a right edge of least is still above 0, so 594 divided by it is enormous instead
    // of falling back to 1.
    const Case cases[] = {
        {"the whole range",
         {BrushMark(-most, -most, most, most, {}), BrushMark(most, most, -most, -most, {})}},
        {"a right edge just past 0",
         {BrushMark(-most, 0, least, 1, {}), BrushMark(least, most, -most, -most, {})}},
        {"large and positive",
         {BrushMark(1e20, 1e20, 1e30, 1e30, {}), BrushMark(1e35, 1e35, 1e36, 1e36, {})}},
        {"tiny",
         {BrushMark(least, least, 2 * least, 2 * least, {}),
          BrushMark(3 * least, 0, 0, 3 * least, {})}},
    };
    for (const Case& c : cases) {
        Drawing d;
        (void)d.Append(iotest::MakeStroke(c.marks));
        ExpectPlainNumbers(Lines(EpsText(d, "x.eps", kDate)), c.what);
    }
}

TEST(EpsExportTest, ControlCharactersOfTheTitleBecomeQuestionMarks) {
    Drawing d;
    (void)d.Append(iotest::MakeStroke({BrushMark(0, 0, 1, 1, {}), BrushMark(2, 2, 3, 3, {})}));
    // CR, LF, DEL and tab each become one '?', while the two bytes above 0x7F pass unchanged. A
    // line break left in would end the title comment and put "showpage" on a line of its own,
    // where a reader would execute it.
    const std::vector<std::string> lines =
        Lines(EpsText(d, "a\r\nshowpage\x7f\t\xC3\xA9.eps", kDate));
    EXPECT_EQ(lines.at(3), "%%Title: a??showpage??\xC3\xA9.eps");
}

TEST(EpsExportTest, NoSelectedStrokeCreatesNoFile) {
    iotest::ScratchDirectory dir;
    Drawing d = SmallDrawing();
    d.DeselectAll();
    d.At(3).SetSelected(true); // only the rectangle
    const EpsResult r = ExportEps(d, dir.File("x.eps"), kDate);
    EXPECT_EQ(r.outcome, EpsOutcome::NoStrokeSelected);
    EXPECT_EQ(r.MessageText(), "Select one or more brush strokes and try again.");
    EXPECT_TRUE(dir.Names().empty());

    // An existing file stays as it was.
    iotest::WriteFileBytes(dir.File("x.eps"), {'o', 'l', 'd'});
    // The selection has to be checked before the file is opened for writing, or the old content
    // would already be gone.
    EXPECT_FALSE(ExportEps(d, dir.File("x.eps"), kDate).Ok());
    EXPECT_EQ(iotest::ReadFileBytes(dir.File("x.eps")), (iotest::Bytes{'o', 'l', 'd'}));
}

// The file holds the golden text of the small drawing, titled with the
// path it was written to, and nothing of the longer file it replaced.
TEST(EpsExportTest, ExportWritesTheFileAndReplacesAnOldOne) {
    iotest::ScratchDirectory dir;
    const std::string path = dir.File("y.eps");
    // Far longer than the exported text, so any part of the old file that was not cut off would
    // show up as trailing x's.
    iotest::WriteFileBytes(path, iotest::Bytes(20000, 'x'));
    const EpsResult r = ExportEps(SmallDrawing(), path, kDate);
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.MessageText().empty());

    const auto goldenBytes = iotest::ReadFileBytes(std::string(ZOLT_TEST_DATA) + "/small.eps");
    std::string expected(goldenBytes.begin(), goldenBytes.end());
    // The line ends on both sides make the match cover the whole title line, the only one that
    // depends on the path.
    const std::string goldenTitle = "\r\n%%Title: /tmp/small.eps\r\n";
    const std::size_t title = expected.find(goldenTitle);
    ASSERT_NE(title, std::string::npos);
    expected.replace(title, goldenTitle.size(), "\r\n%%Title: " + path + "\r\n");
    const auto written = iotest::ReadFileBytes(path);
    EXPECT_EQ(std::string(written.begin(), written.end()), expected);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"y.eps"}));
}

TEST(EpsExportTest, AFileThatCannotBeCreatedIsReportedWithItsNameAndReason) {
    iotest::ScratchDirectory dir;
    const std::string path = dir.File("missing/z.eps");
    const EpsResult r = ExportEps(SmallDrawing(), path, kDate);
    EXPECT_EQ(r.outcome, EpsOutcome::CannotWrite);
    EXPECT_EQ(r.systemError, ENOENT);
    EXPECT_NE(r.MessageText().find(path), std::string::npos);
    EXPECT_NE(r.MessageText().find(std::strerror(ENOENT)), std::string::npos);
    EXPECT_TRUE(dir.Names().empty());
}

// The hand-written formatting gives exactly printf's text.
TEST(EpsNumbersTest, FixedTwoDecimalsMatchesPrintf) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> wide(-5000.0, 5000.0);
    // Includes ties and near ties. 0.125 is exact in binary and rounds to even, 0.12, while 1.005
    // is stored slightly below its decimal value and gives 1.00. Negative zero and -0.001 both
    // keep their sign as -0.00.
    std::vector<double> values = {0.0,   -0.0,   0.005, 0.015, 0.125, 0.375, 1.005,  2.675,
                                  0.995, 99.995, 1e12,  -1e12, 1e13,  1e20,  -0.001, 123.455};
    for (int i = 0; i < 200000; ++i)
        values.push_back(wide(random));
    for (int i = 0; i < 20000; ++i) // exact halves of hundredths
        values.push_back(double(std::int64_t(random() % 2000000) - 1000000) / 100.0 + 0.005);
    for (const double v : values) {
        // The largest double has 309 digits before the point, so 400 characters hold any "%.2f"
        // result.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.2f", v);
        char got[kMaxNumberText];
        char* end = PutFixed2(got, v);
        // The text is taken from the range up to the returned end, so no terminating zero is
        // needed.
        ASSERT_EQ(std::string(got, end), expected) << v;
    }
}

TEST(EpsNumbersTest, DecimalPointsAreDotsUnderACommaLocale) {
    testing::CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << testing::CommaLocale::kName << " is not installed";
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 3.09375 is exactly 99/32, a true tie between 3.0937 and 3.0938.
    const Case cases[] = {
        {3.09375, 4, "3.0938"},
        {2.0204, 4, "2.0204"},
        {1.0, 4, "1.0000"},
        {-0.5, 2, "-0.50"},
        {1234.5, 2, "1234.50"},
        {1e13, 2, "10000000000000.00"},
        {-2.5e13, 2, "-25000000000000.00"},
    };
    for (const Case& c : cases) {
        char text[kMaxNumberText];
        char* end =
            c.decimals == 2 ? PutFixed2(text, c.value) : PutFixed(text, c.value, c.decimals);
        EXPECT_EQ(std::string(text, end), c.text) << c.value;
    }
}

TEST(EpsNumbersTest, Integers) {
    char text[kMaxNumberText];
    // 0 must still give one digit, and 10, 99 and 100 lie where the number of digits changes.
    for (const std::int64_t v : {0LL, 7LL, -7LL, 10LL, 99LL, 100LL, 553LL, -123456789LL}) {
        char* end = PutInteger(text, v);
        EXPECT_EQ(std::string(text, end), std::to_string(v));
    }
}

} // namespace
} // namespace zolt
