// The SVG export: a well-formed document whose view box is the exported
// objects' bounds with the margin, strokes as outlines, shapes and lines
// with their pens, text lines as text; the selected objects alone when
// asked; the file written by the safe replace, or nothing touched.
#include "io/export/SvgExport.h"

#include "brush/Stroke.h"
#include "io/IoFixtures.h"
#include "support/CommaLocale.h"
#include "support/Figures.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace zolt {
namespace {

constexpr Colour kRed{200, 10, 20};
constexpr Colour kBlue{0, 0, 255};

// Marks start at x, x + 0.5 and so on up to and including x + length, so a length of 100 gives 201
// marks. A step of 0.5 is exact in binary, which keeps rounding from losing the last one.
std::unique_ptr<Stroke> Band(double x, double y, double length, Colour colour) {
    auto stroke = std::make_unique<Stroke>();
    for (double at = x; at <= x + length; at += 0.5)
        stroke->AddMark(BrushMark(at, y, at + 0.25, y + 20.25, colour));
    stroke->RecomputeBounds();
    return stroke;
}

// Escapement counts tenths of a degree anticlockwise, so the 300 used below is a turn of 30
// degrees. SVG turns clockwise, hence the minus sign in the expected rotate(-30 40 220).
std::unique_ptr<TextLine> Text(const std::string& text, double x, double y,
                               std::int16_t escapement) {
    auto line = testing::TrueTypeText(text, x, y, 100, 20, kBlue);
    line->font.weight = 700;
    line->font.italic = 1;
    line->font.underline = 1;
    line->font.escapement = escapement;
    return line;
}

// A stroke, a filled rectangle, a hollow ellipse, a line and a text line
// with characters XML must escape; the stroke and the line selected.
Drawing EveryKind() {
    Drawing d;
    (void)d.Append(Band(30.5, 40, 100, kRed));
    (void)d.Append(testing::Figure(ObjectKind::Rectangle, {20, 100, 80, 150}, 3, kBlue, kRed));
    (void)d.Append(testing::Figure(ObjectKind::Ellipse, {100, 100, 160, 140}, 2, kBlack, {}));
    (void)d.Append(testing::StraightLine({10, 200}, {190, 180}, 4, kRed));
    (void)d.Append(Text("Tom & \"Jerry\" <\x80>", 40, 220, 300));
    for (DrawingObject& object : d)
        object.SetSelected(object.Kind() == ObjectKind::Stroke ||
                           object.Kind() == ObjectKind::Line);
    return d;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A view box is x, y, width and height, not two corners. With a margin of 8, bounds of 8 ... 192
// by 40 ... 240 give 0 32 200 216: each start is 8 less and each size 16 more.
std::string ViewBox(const std::string& svg) {
    std::smatch m;
    return std::regex_search(svg, m, std::regex("viewBox=\"([^\"]*)\"")) ? m[1].str() : "";
}

TEST(SvgExportTest, TheDocumentIsWellFormedWithEveryKindInDrawingOrder) {
    const std::string svg = SvgText(EveryKind(), {});
    ASSERT_FALSE(svg.empty());
    // The parser check runs only where xmllint is installed; the checks after it do not depend on
    // it.
    if (std::system("xmllint --version > /dev/null 2>&1") == 0) {
        iotest::ScratchDirectory dir;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before xmllint opens it.
        std::ofstream(dir.File("every.svg")) << svg;
        EXPECT_EQ(std::system(("xmllint --noout " + dir.File("every.svg")).c_str()), 0) << svg;
    }
    // Objects in drawing order: the stroke's one outline, then the others.
    const std::size_t path = svg.find("<path fill=\"#c80a14\"");
    const std::size_t rect = svg.find("<rect");
    const std::size_t ellipse = svg.find("<ellipse");
    const std::size_t line = svg.find("<line");
    const std::size_t text = svg.find("<text");
    ASSERT_NE(path, std::string::npos);
    EXPECT_LT(path, rect);
    EXPECT_LT(rect, ellipse);
    EXPECT_LT(ellipse, line);
    EXPECT_LT(line, text);
    EXPECT_EQ(Count(svg, "<path"), 1) << "201 marks of one colour are one outline";
    EXPECT_NE(svg.find("fill=\"#c80a14\" stroke=\"#0000ff\" stroke-width=\"3\""),
              std::string::npos);
    // The corners 100, 100 and 160, 140 become a centre of 130, 120 and radii of 30 and 20. The
    // ellipse was made without a fill colour, which has to be written as none, since SVG fills
    // with black by default.
    EXPECT_NE(svg.find("<ellipse cx=\"130\" cy=\"120\" rx=\"30\" ry=\"20\" fill=\"none\""),
              std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"10\" y1=\"200\" x2=\"190\" y2=\"180\" stroke=\"#c80a14\" "
                       "stroke-width=\"4\""),
              std::string::npos);
    // Every object's bounds with the margin: 8 ... 192, 40 ... 240.
    EXPECT_EQ(ViewBox(svg), "0 32 200 216");
}

TEST(SvgExportTest, ATextLineIsTextWithItsFontAndTurn) {
    // With these metrics the expected numbers can be worked out: the baseline is the top at 220
    // plus the ascent of 16, which is 236, and the font size is the height of 20 less the internal
    // leading of 3, which is 17. The turn is about 40, 220, the point the text was placed at, and
    // not about the baseline.
    const std::string svg = SvgText(EveryKind(), {}, [](const LogicalFont&) {
        TextMetrics m;
        m.height = 20;
        m.ascent = 16;
        m.internalLeading = 3;
        return m;
    });
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex("<text[^>]*>([^<]*)</text>"))) << svg;
    const std::string element = m[0].str();
    // The byte 0x80 is the euro sign in Windows-1252 and has to come out as the character U+20AC.
    EXPECT_EQ(m[1].str(), "Tom &amp; &quot;Jerry&quot; &lt;\u20ac&gt;");
    for (const char* attribute :
         {" x=\"40\" y=\"236\"", " font-family=\"DejaVu Sans\"", " font-size=\"17\"",
          " font-weight=\"700\"", " font-style=\"italic\"", " text-decoration=\"underline\"",
          " transform=\"rotate(-30 40 220)\"", " fill=\"#0000ff\""})
        EXPECT_NE(element.find(attribute), std::string::npos) << attribute << " in " << element;
}

TEST(SvgExportTest, SelectedOnlyWritesTheSelectedObjectsInTheirBounds) {
    ExportOptions options;
    options.selectedOnly = true;
    const std::string svg = SvgText(EveryKind(), options);
    EXPECT_EQ(Count(svg, "<path"), 1);
    EXPECT_EQ(Count(svg, "<line"), 1);
    EXPECT_EQ(Count(svg, "<rect") + Count(svg, "<ellipse") + Count(svg, "<text"), 0);
    // The stroke and the line: 8 ... 192 wide, 40 ... 202 high.
    EXPECT_EQ(ViewBox(svg), "0 32 200 178");
}

TEST(SvgExportTest, NumbersAreWrittenWithAPointInAnyLocale) {
    // Written before the locale changes, so that whole documents can be compared; a single decimal
    // comma in a path or attribute would make them differ.
    const std::string plain = SvgText(EveryKind(), {});
    testing::CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no German locale";
    EXPECT_EQ(SvgText(EveryKind(), {}), plain);
    EXPECT_NE(plain.find("30.5 40"), std::string::npos);
}

TEST(SvgExportTest, NothingToExportTouchesNothing) {
    iotest::ScratchDirectory dir;
    ExportOptions selected;
    selected.selectedOnly = true;
    Drawing none = EveryKind();
    for (DrawingObject& object : none)
        object.SetSelected(false);
    // The drawing still holds five objects here, but with selectedOnly set and none selected there
    // is nothing to write. The second export leaves selectedOnly at its default and is refused
    // because the drawing itself is empty.
    const ExportResult result = ExportSvg(none, selected, dir.File("x.svg"));
    EXPECT_EQ(result.outcome, ExportOutcome::NothingToExport);
    EXPECT_EQ(result.MessageText(true), "Select one or more objects and try again.");
    Drawing empty;
    EXPECT_EQ(ExportSvg(empty, {}, dir.File("x.svg")).outcome, ExportOutcome::NothingToExport);
    EXPECT_TRUE(dir.Names().empty());
}

TEST(SvgExportTest, AFailedWriteNamesTheFileAndLeavesWhatWasThere) {
    iotest::ScratchDirectory dir;
    const std::string missing = dir.File("no-such-folder/x.svg");
    const ExportResult failed = ExportSvg(EveryKind(), {}, missing);
    EXPECT_EQ(failed.outcome, ExportOutcome::CannotWrite);
    // rfind with a start of 0 matches at the beginning only; the system's reason follows and is
    // not compared.
    EXPECT_EQ(failed.MessageText(false).rfind("Cannot write the SVG file " + missing + ": ", 0), 0u)
        << failed.MessageText(false);

    const std::string there = dir.File("there.svg");
    std::ofstream(there) << "old";
    ASSERT_TRUE(ExportSvg(EveryKind(), {}, there).Ok());
    std::ifstream in(there);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, SvgText(EveryKind(), {}));
    // The single name left in the folder shows that the replace leaves no temporary file behind.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"there.svg"});
}

} // namespace
} // namespace zolt
