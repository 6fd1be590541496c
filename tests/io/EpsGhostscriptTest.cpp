// The exported EPS rendered by Ghostscript shows each stroke in its colour
// where it should be.
#include "IoFixtures.h"
#include "io/EpsExport.h"
#include "model/Real48.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <locale>
#include <optional>
#include <random>
#include <sstream>

namespace zolt {
namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Colour At(int x, int y) const {
        const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// A binary PPM (P6, maxval 255), as Ghostscript writes it.
Image ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    Image image;
    in >> magic;
    // Header fields, skipping comment lines.
    const auto field = [&in]() {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            in >> std::ws;
        }
        int value = 0;
        in >> value;
        return value;
    };
    image.width = field();
    image.height = field();
    maxval = field();
    in.get();
    if (magic != "P6" || maxval != 255)
        return {};
    image.rgb.resize(std::size_t(image.width) * std::size_t(image.height) * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    return image;
}

bool Near(Colour a, Colour b) {
    return std::abs(a.red - b.red) <= 3 && std::abs(a.green - b.green) <= 3 &&
           std::abs(a.blue - b.blue) <= 3;
}

std::string Show(Colour c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

TEST(EpsGhostscriptTest, StrokesAppearInTheirColours) {
    if (std::system("gs --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "Ghostscript is not installed";
    iotest::ScratchDirectory dir;
    Drawing d;
    (void)d.Append(iotest::MakeStroke({BrushMark(20, 30, 40, 50, {255, 0, 0}),
                                       BrushMark(60, 30, 80, 50, {0, 255, 0}),
                                       BrushMark(100, 35.5, 120, 55.25, {0, 0, 255})}));
    (void)d.Append(iotest::MakeStroke(
        {BrushMark(30, 100, 30, 140, {128, 64, 32}), BrushMark(70, 100, 70, 140, {128, 64, 32})}));
    (void)d.Append(iotest::MakeStroke(
        {BrushMark(200, 100, 200, 140, {0, 0, 0}), BrushMark(240, 100, 240, 140, {0, 0, 0})},
        false));
    const std::string eps = dir.File("s.eps");
    ASSERT_TRUE(ExportEps(d, eps, {2026, 12, 21, 1}).Ok());

    const std::string ppm = dir.File("s.ppm");
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=ppmraw "
                                "-dUseFastColor -r72 -sOutputFile=" +
                                ppm + " " + eps + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Image image = ReadPpm(ppm);
    // minX = 20, minY = 30, maxX = 120, maxY = 140: scale 4.95, a page of
    // 495 x 544.5 points rounded up.
    ASSERT_EQ(image.width, 495);
    ASSERT_EQ(image.height, 545);
    // Drawing point (x, y) lands on pixel ((x - 20) * 4.95, (y - 30) * 4.95).
    const auto pixel = [&](double x, double y) {
        return image.At(int((x - 20) * 4.95), int((y - 30) * 4.95));
    };
    struct Sample {
        double x, y;
        Colour expected;
    };
    const Sample samples[] = {
        {50, 40, {0, 255, 0}},       // first quadrilateral, the second mark's colour
        {90, 43, {0, 0, 255}},       // second quadrilateral
        {50, 120, {128, 64, 33}},    // the brown stroke
        {25, 48, {255, 255, 255}},   // left of the first quadrilateral
        {110, 120, {255, 255, 255}}, // nothing between the strokes
    };
    for (const Sample& s : samples)
        EXPECT_TRUE(Near(pixel(s.x, s.y), s.expected))
            << s.x << "," << s.y << " is " << Show(pixel(s.x, s.y));
}

struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// The four numbers after key on its line of text.
std::optional<Box> BoxAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream line(text.substr(at + key.size(), text.find('\n', at) - at - key.size()));
    line.imbue(std::locale::classic());
    Box box;
    if (!(line >> box.left >> box.bottom >> box.right >> box.top))
        return std::nullopt;
    return box;
}

std::string FileText(const std::string& path) {
    const auto bytes = iotest::ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// What Ghostscript's bbox device measures of what the file paints, with
// everything it said.
struct Measured {
    int exitCode = -1;
    std::string output;
    std::optional<Box> box;
};

Measured MeasureMarks(const iotest::ScratchDirectory& dir, const std::string& eps) {
    const std::string out = dir.File("bbox.txt");
    const std::string command =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + eps + " > " + out + " 2>&1";
    Measured m;
    m.exitCode = std::system(command.c_str());
    m.output = FileText(out);
    m.box = BoxAfter(m.output, "%%HiResBoundingBox:");
    return m;
}

// The stroke's marks run along a zigzag between two corners, so the marks
// reach the corners themselves.
std::unique_ptr<Stroke> Zigzag(double left, double top, double right, double bottom, int marks) {
    std::vector<BrushMark> m;
    for (int i = 0; i < marks; ++i) {
        const double t = double(i) / double(marks - 1);
        const double x = left + (right - left) * t;
        const double y = i % 2 ? bottom : top;
        m.emplace_back(x, y, x, i % 2 ? top : bottom, Colour{0, 0, 0});
    }
    return iotest::MakeStroke(m);
}

// The declared box was once round((maxX - minX) * scale) wide, which could
// fall up to half a point short of the marks; it must enclose every mark,
// by less than a point more than it must.
TEST(EpsGhostscriptTest, TheBoundingBoxEnclosesEveryMark) {
    if (std::system("gs --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "Ghostscript is not installed";
    struct Case {
        std::string what;
        double left, top, right, bottom;
    };
    std::vector<Case> cases = {
        {"narrow", 90, 100, 115, 125}, // 129.13 points wide
        {"page wide", 0, 0, 594, 300},
        {"half a point short", 17, 3, 372.25, 220.75},
        {"far from the origin", 3000, 4000, 3333.5, 4100.25},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> corner(0, 1000);
    for (int i = 0; i < 12; ++i) {
        const double a = corner(random), b = corner(random), c = corner(random), d = corner(random);
        cases.push_back({"random " + std::to_string(i), std::min(a, b), std::min(c, d),
                         std::max(a, b) + 1, std::max(c, d) + 1});
    }
    for (const Case& c : cases) {
        iotest::ScratchDirectory dir;
        Drawing d;
        (void)d.Append(Zigzag(c.left, c.top, c.right, c.bottom, 7));
        const std::string eps = dir.File("z.eps");
        ASSERT_TRUE(ExportEps(d, eps, {2026, 12, 21, 1}).Ok());
        const auto declared = BoxAfter(FileText(eps), "%%BoundingBox:");
        const Measured marks = MeasureMarks(dir, eps);
        ASSERT_EQ(marks.exitCode, 0) << c.what << ": " << marks.output;
        ASSERT_TRUE(declared && marks.box) << c.what << ": " << marks.output;
        // The bbox device counts the pixels a fill touches, a few
        // thousandths of a point beyond the path itself.
        constexpr double kTouched = 0.01;
        EXPECT_EQ(declared->left, 0) << c.what;
        EXPECT_EQ(declared->bottom, 0) << c.what;
        EXPECT_GE(marks.box->left, -kTouched) << c.what;
        EXPECT_GE(marks.box->bottom, -kTouched) << c.what;
        EXPECT_LE(marks.box->right, declared->right + kTouched) << c.what;
        EXPECT_LE(marks.box->top, declared->top + kTouched) << c.what;
        EXPECT_LT(declared->right - marks.box->right, 1.0) << c.what;
        EXPECT_LT(declared->top - marks.box->top, 1.0) << c.what;
    }
}

// Coordinates at the ends of what a drawing file holds still make a file
// that Ghostscript reads to its end (numbers beyond its single-precision
// reals once stopped it with a limitcheck).
TEST(EpsGhostscriptTest, ExtremeCoordinatesReadWithoutError) {
    if (std::system("gs --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "Ghostscript is not installed";
    const double most = Real48::kLargest;
    const double least = Real48::kSmallest;
    const std::vector<BrushMark> cases[] = {
        {BrushMark(-most, -most, most, most, {}), BrushMark(most, most, -most, -most, {})},
        {BrushMark(least, least, 2 * least, 2 * least, {}),
         BrushMark(3 * least, 0, 0, 3 * least, {})},
    };
    for (const auto& marks : cases) {
        iotest::ScratchDirectory dir;
        Drawing d;
        (void)d.Append(iotest::MakeStroke(marks));
        const std::string eps = dir.File("x.eps");
        ASSERT_TRUE(ExportEps(d, eps, {2026, 12, 21, 1}).Ok());
        const Measured m = MeasureMarks(dir, eps);
        EXPECT_EQ(m.exitCode, 0) << m.output;
        EXPECT_EQ(m.output.find("Error"), std::string::npos) << m.output;
    }
}

} // namespace
} // namespace zolt
