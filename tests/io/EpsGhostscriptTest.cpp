// The exported EPS rendered by Ghostscript shows each stroke in its colour
// where it should be.
#include "IoFixtures.h"
#include "io/EpsExport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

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
    // minX = 20, minY = 30, maxX = 120, maxY = 140: scale 4.95, a 495 x 544 page.
    ASSERT_EQ(image.width, 495);
    ASSERT_EQ(image.height, 544);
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

} // namespace
} // namespace zolt
