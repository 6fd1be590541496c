/*
 * Pins down the pixel rules of the Qt canvas by painting on a small image and reading pixels back.
 * The fixture gives each test a fresh grey image; a test opens a canvas on it, selects mode, pen
 * and brush, draws, and compares. Where the canvas has a block of its own, it is closed before the
 * pixels are read. The rules covered are which edges a figure includes, how origin, clip region
 * and pixel ratio move or limit it, that Xor undoes itself, and that extreme coordinates still
 * paint correctly.
 */
#include "qt/QtCanvas.h"

#include "QtTestSupport.h"

#include <QImage>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace zolt::qt {
namespace {

// Differs from the black and white of the default pen and brush and from kRed, so an untouched
// pixel can be told from a painted one.
constexpr Colour kGrey{100, 110, 120};
constexpr Colour kRed{255, 0, 0};

class QtCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        image = QImage(64, 48, QImage::Format_RGB32);
        image.fill(ToQColor(kGrey));
    }

    // At and Rgb both drop the alpha byte, so their results can be compared directly.
    QRgb At(int x, int y) const { return image.pixel(x, y) & 0xffffff; }
    static QRgb Rgb(Colour c) { return qRgb(c.red, c.green, c.blue) & 0xffffff; }

    // The fixed seed gives the same noise on every run. Noise rather than one flat colour means a
    // pixel put back with a neighbour's value is noticed.
    void FillWithNoise() {
        std::mt19937 random(7);
        for (int y = 0; y < image.height(); ++y) {
            // Fetched for each row, because the rows of an image may be padded. The top byte is
            // set to 0xff, as the format expects opaque pixels.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = 0xff000000u | (random() & 0xffffffu);
        }
    }

    QImage image;
};

struct XorFigure {
    std::string name;
    std::function<void(Canvas&)> draw;
};

// Every figure the program draws as feedback, with the pens and brushes it
// uses for it.
const std::array<XorFigure, 9> kXorFigures = {{
    {"handle",
     [](Canvas& c) {
         // Selects nothing, so it draws with the canvas's default pen and brush.
         c.Rectangle({10, 10, 21, 21});
     }},
    {"hollow dotted rectangle",
     [](Canvas& c) {
         c.SelectPen({PenStyle::Dot, 1, kWhite});
         c.SelectBrush(Brush::Hollow());
         c.Rectangle({3, 4, 50, 40});
     }},
    {"quadrilateral",
     [](Canvas& c) {
         c.SelectPen(Pen::Null());
         c.SelectBrush(Brush::Solid(kRed));
         const std::array<IntPoint, 4> quad{{{5, 5}, {40, 9}, {30, 30}, {2, 20}}};
         c.Polygon(quad);
     }},
    {"crossed quadrilateral",
     [](Canvas& c) {
         // The diagonals cross near (22, 17), so the outline crosses itself and encloses two
         // triangles that meet in a point.
         const std::array<IntPoint, 4> quad{{{5, 5}, {40, 30}, {40, 5}, {5, 30}}};
         c.Polygon(quad);
     }},
    {"dashed polyline",
     [](Canvas& c) {
         c.SelectPen({PenStyle::Dash, 1, kWhite});
         // Ends on the point it started from, so the closing segment comes back to a pixel already
         // passed.
         const std::array<IntPoint, 4> line{{{1, 1}, {60, 10}, {30, 40}, {1, 1}}};
         c.Polyline(line);
     }},
    {"line",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kRed));
         c.Line({0, 47}, {63, 0});
     }},
    {"wide line",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kWhite, 5));
         c.Line({4, 4}, {50, 30});
     }},
    {"ellipse",
     [](Canvas& c) {
         c.Ellipse({8, 6, 55, 40});
     }},
    {"rounded rectangle and arc",
     [](Canvas& c) {
         c.RoundRectangle({8, 6, 55, 40}, 12, 10);
         c.Arc({2, 2, 40, 40}, {40, 20}, {20, 2});
     }},
}};

// Xor with the same value twice gives back the first: 0x5a with 0xff becomes 0xa5, and with 0xff
// again 0x5a. This fails if a figure covers different pixels, or uses different colours, on its
// second pass.
TEST_F(QtCanvasTest, XorDrawnTwiceRestoresEveryPixel) {
    for (const XorFigure& figure : kXorFigures) {
        FillWithNoise();
        const QImage before = image.copy();
        for (int pass = 0; pass < 2; ++pass) {
            // A new canvas for each pass, so the second starts from the same default pen and brush
            // as the first and not from what the figure left selected.
            QtCanvas canvas(image);
            canvas.SetMixMode(MixMode::Xor);
            figure.draw(canvas);
            // Without this check a figure that painted nothing would pass, as the image would be
            // unchanged in any case.
            if (pass == 0) {
                EXPECT_NE(image, before) << figure.name << " drew nothing";
            }
        }
        EXPECT_EQ(image, before) << figure.name;
        // The image stays opaque, as an RGB32 image must.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << figure.name;
    }
}

TEST_F(QtCanvasTest, RectangleOutlinesAndFillsUpToButNotIncludingRightAndBottom) {
    {
        QtCanvas canvas(image);
        canvas.SelectBrush(Brush::Solid(kRed));
        // Covers columns 2 to 6 and rows 3 to 8. The black outline takes the outermost of these,
        // which leaves columns 3 to 5 and rows 4 to 7 for the red fill.
        canvas.Rectangle({2, 3, 7, 9});
    }
    EXPECT_EQ(At(2, 3), Rgb(kBlack));
    EXPECT_EQ(At(6, 8), Rgb(kBlack));
    EXPECT_EQ(At(6, 3), Rgb(kBlack));
    EXPECT_EQ(At(3, 4), Rgb(kRed));
    EXPECT_EQ(At(5, 7), Rgb(kRed));
    EXPECT_EQ(At(7, 8), Rgb(kGrey));
    EXPECT_EQ(At(6, 9), Rgb(kGrey));
    EXPECT_EQ(At(1, 3), Rgb(kGrey));
}

TEST_F(QtCanvasTest, RectangleWithoutPenFillsOnePixelLess) {
    {
        QtCanvas canvas(image);
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kRed));
        // The same rectangle now fills only columns 2 to 5 and rows 3 to 7. Column 6 and row 8,
        // where a pen would have drawn the right and bottom edges, stay grey.
        canvas.Rectangle({2, 3, 7, 9});
    }
    EXPECT_EQ(At(2, 3), Rgb(kRed));
    EXPECT_EQ(At(5, 7), Rgb(kRed));
    EXPECT_EQ(At(6, 7), Rgb(kGrey));
    EXPECT_EQ(At(5, 8), Rgb(kGrey));
}

// An outline with a hole (an exported stroke's ring) fills the ring and
// leaves the hole; the default of the interface, one polygon going out to
// the hole and back along the same line, leaves the same pixels.
TEST_F(QtCanvasTest, PolyPolygonLeavesItsHolesUnfilled) {
    const std::array<IntPoint, 10> rings{{{4, 4},
                                          {40, 4},
                                          {40, 40},
                                          {4, 40},
                                          {14, 14},
                                          {14, 30},
                                          {30, 30},
                                          {30, 14},
                                          {50, 2},
                                          {60, 12}}};
    // Splits the ten points in order: four for the outer square, four for the hole, and two for a
    // last piece, which has no area and must fill nothing. The sizes add up to the number of
    // points.
    const std::array<std::int32_t, 3> sizes{4, 4, 2};
    const auto paint = [&](bool own) {
        // Each run starts on white, so the second cannot pass on pixels left by the first.
        image.fill(Qt::white);
        QtCanvas canvas(image);
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kRed));
        // The qualified call in the other branch goes past the override and runs the interface's
        // own version on the same canvas.
        if (own)
            canvas.PolyPolygon(rings, sizes);
        else
            canvas.Canvas::PolyPolygon(rings, sizes);
    };
    paint(true);
    EXPECT_EQ(At(8, 8), Rgb(kRed));
    EXPECT_EQ(At(35, 20), Rgb(kRed));
    EXPECT_EQ(At(20, 20), Rgb(kWhite));
    // Lies between the outer square and the two-point piece, where nothing may be filled.
    EXPECT_EQ(At(45, 8), Rgb(kWhite));
    // Kept as a copy, because the next run paints the same image again.
    const QImage own = image.copy();
    paint(false);
    EXPECT_EQ(image, own);
}

// A handle in the Xor mix mode with the default pen and brush: the black
// outline leaves the border as it was, the white inside inverts.
TEST_F(QtCanvasTest, XorHandleInvertsOnlyItsInside) {
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        canvas.SetMixMode(MixMode::Xor);
        // Columns and rows 10 to 20 are touched. Black is zero, and Xor with zero changes nothing,
        // so the border stays white; white on white gives zero, so 11 to 19 turn black.
        canvas.Rectangle({10, 10, 21, 21});
    }
    EXPECT_EQ(At(10, 10), Rgb(kWhite));
    EXPECT_EQ(At(20, 15), Rgb(kWhite));
    EXPECT_EQ(At(11, 11), Rgb(kBlack));
    EXPECT_EQ(At(19, 19), Rgb(kBlack));
    EXPECT_EQ(At(21, 21), Rgb(kWhite));
}

TEST_F(QtCanvasTest, LineLeavesOutItsLastPoint) {
    {
        QtCanvas canvas(image);
        // Draws columns 5 to 14, ten pixels, and leaves column 15 to whatever continues from
        // there.
        canvas.Line({5, 5}, {15, 5});
    }
    EXPECT_EQ(At(5, 5), Rgb(kBlack));
    EXPECT_EQ(At(14, 5), Rgb(kBlack));
    EXPECT_EQ(At(15, 5), Rgb(kGrey));
}

TEST_F(QtCanvasTest, WindowOriginShiftsEveryFigure) {
    {
        QtCanvas canvas(image);
        // The origin is subtracted from each point: (110, 210) lands on pixel (10, 10) and (114,
        // 214) on (14, 14). The far edges are left out, so red ends at 13.
        canvas.SetWindowOrigin({100, 200});
        EXPECT_EQ(canvas.WindowOrigin(), (IntPoint{100, 200}));
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kRed));
        const std::array<IntPoint, 4> quad{{{110, 210}, {114, 210}, {114, 214}, {110, 214}}};
        canvas.Polygon(quad);
    }
    EXPECT_EQ(At(10, 10), Rgb(kRed));
    EXPECT_EQ(At(13, 13), Rgb(kRed));
    EXPECT_EQ(At(14, 14), Rgb(kGrey));
    EXPECT_EQ(At(9, 10), Rgb(kGrey));
}

TEST_F(QtCanvasTest, ClipKeepsPaintingInsideTheRegion) {
    {
        // QRegion takes a width and a height, unlike the rectangles of the canvas, which take
        // their right and bottom edges: this region covers columns and rows 10 to 14. The
        // rectangle drawn reaches far beyond it, so only the clip can set the edge.
        QtCanvas canvas(image, QRegion(10, 10, 5, 5));
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kRed));
        canvas.Rectangle({0, 0, 64, 48});
    }
    EXPECT_EQ(At(10, 10), Rgb(kRed));
    EXPECT_EQ(At(14, 14), Rgb(kRed));
    EXPECT_EQ(At(15, 14), Rgb(kGrey));
    EXPECT_EQ(At(9, 10), Rgb(kGrey));
}

TEST_F(QtCanvasTest, TextIsMeasuredAndDrawnInTheLogicalFont) {
    LogicalFont font;
    font.height = -20;
    QtCanvas canvas(image);
    canvas.SelectFont(font);
    const TextMetrics metrics = canvas.GetTextMetrics();
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    const IntSize one = canvas.TextExtent("W");
    const IntSize two = canvas.TextExtent("WW");
    EXPECT_EQ(one.height, metrics.height);
    // Holds only if widths add up exactly, with no kerning between the letters and no rounding
    // that depends on the length of the text.
    EXPECT_EQ(two.width, 2 * one.width);

    // A larger font selected on a canvas already in use must replace the one it measured with
    // before.
    font.height = -40;
    canvas.SelectFont(font);
    EXPECT_GT(canvas.TextExtent("W").width, one.width);

    canvas.SetTransparentBackground(true);
    canvas.SetTextColour(kRed);
    canvas.TextOut({2, 2}, "W");
    // Looks for any clearly red pixel instead of a fixed one, since the shape of the letter and
    // its smoothed edges depend on the font. The grey ground, with a red of 100, cannot be
    // mistaken for it.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80;
    EXPECT_TRUE(red);
}

// A devicePixelRatio of 2 paints each logical pixel as 2 x 2 device pixels.
TEST_F(QtCanvasTest, HighDensityImagesPaintInLogicalPixels) {
    QImage dense(40, 40, QImage::Format_RGB32);
    // The canvas is told of the ratio only through the image, so it has to be set before the
    // canvas is opened.
    dense.setDevicePixelRatio(2.0);
    dense.fill(Qt::white);
    {
        QtCanvas canvas(dense);
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kRed));
        canvas.Rectangle({2, 2, 5, 5}); // logical pixels 2..3
    }
    // pixel() counts device pixels whatever the ratio: logical 2 to 3 are device 4 to 7, so 3 and
    // 8 are the first ones outside.
    EXPECT_EQ(dense.pixel(4, 4) & 0xffffff, Rgb(kRed));
    EXPECT_EQ(dense.pixel(7, 7) & 0xffffff, Rgb(kRed));
    EXPECT_EQ(dense.pixel(8, 8) & 0xffffff, Rgb(kWhite));
    EXPECT_EQ(dense.pixel(3, 3) & 0xffffff, Rgb(kWhite));
}

// Figures whose corners lie at the ends of the device range (a damaged
// drawing file holds such objects), on a scrolled window, each drawn with
// the pen the objects use for it: all but the arc cover the image; the arc
// runs far outside it.
TEST_F(QtCanvasTest, FiguresAtTheEndsOfTheDeviceRangePaintAScrolledImage) {
    constexpr std::int32_t far = kDeviceCoordinateLimit;
    // Its width and height are 2 * far, so they go beyond the limit even though each corner keeps
    // to it.
    const IntRect everywhere{-far, -far, far, far};
    struct FarFigure {
        std::string name;
        std::function<void(Canvas&)> draw;
        // Whether the pixel in the middle of the image is expected to turn red.
        bool covers;
    };
    const std::array<FarFigure, 7> figures = {{
        {"rectangle", [&](Canvas& c) { c.Rectangle(everywhere); }, true},
        {"rectangle in a hairline",
         [&](Canvas& c) {
             // Replaces the huge pen that the loop selects, so the outline is out of sight and the
             // fill alone has to cover the image.
             c.SelectPen(Pen::Solid(kRed, 1));
             c.Rectangle(everywhere);
         },
         true},
        {"rounded rectangle", [&](Canvas& c) { c.RoundRectangle(everywhere, far, far); }, true},
        {"ellipse", [&](Canvas& c) { c.Ellipse(everywhere); }, true},
        {"line",
         [&](Canvas& c) {
             // The line runs through logical (0, 0), while the middle of the image is at (532,
             // 724), off the diagonal. Only the great width of the pen brings red there.
             c.Line({-far, -far}, {far, far});
         },
         true},
        {"quadrilateral",
         [&](Canvas& c) {
             c.SelectPen(Pen::Null());
             const std::array<IntPoint, 4> quad{
                 {{-far, -far}, {far, -far}, {far, far}, {-far, far}}};
             c.Polygon(quad);
         },
         true},
        {"arc",
         [&](Canvas& c) {
             // An arc is not filled, so the brush has no part in it. The pen reaches inwards by
             // half its width, to a radius of far / 2, and the middle of the image stays grey.
             c.Arc(everywhere, {far, 0}, {0, -far});
         },
         false},
    }};
    for (const FarFigure& figure : figures) {
        image.fill(ToQColor(kGrey));
        {
            QtCanvas canvas(image);
            // The image then shows logical columns 500 to 563 and rows 700 to 747, so the
            // coordinates have to pass through the shift as well as the limit.
            canvas.SetWindowOrigin({500, 700});
            canvas.SelectPen(Pen::Solid(kRed, far)); // a line size from the same file
            canvas.SelectBrush(Brush::Solid(kRed));
            figure.draw(canvas);
        }
        EXPECT_EQ(At(32, 24), Rgb(figure.covers ? kRed : kGrey)) << figure.name;
    }
}

} // namespace
} // namespace zolt::qt
