// zoltcli render --zoom: the window of that size at that zoom, scrolled to
// the top left; the factor is read with a point whatever the locale.
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zolt::qt {
namespace {

namespace fs = std::filesystem;

const std::string kZoltcli = ZOLTCLI;
const std::string kTwoMarks = std::string(ZOLT_TEST_DATA) + "/two-marks.zld";

struct RenderedZoom {
    const char* zoom;
    const char* name;
    double factor;
};

class ZoltcliRenderZoom : public ::testing::TestWithParam<RenderedZoom> {
protected:
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override { fs::remove_all(dir_); }

    // The two-mark stroke (selected, its bounds drawing (90, 100) to (115,
    // 125)) rendered 400 x 400, under a locale that writes decimal commas.
    QImage Render(const std::string& zoom) {
        const std::string png = (dir_ / "out.png").string();
        const std::string command = "LC_ALL=de_DE.UTF-8 " + kZoltcli + " render " + kTwoMarks +
                                    " " + png + " --size 400x400 --zoom " + zoom +
                                    " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    }

    fs::path dir_ = fs::temp_directory_path() / ("zoltcli-zoom-" + std::to_string(::getpid()));
};

// The handles of the selected stroke are where the zoom puts its bounds'
// corners, drawing (90, 100) and (115, 125), and keep their ten pixels at
// every zoom.
TEST_P(ZoltcliRenderZoom, PaintsTheDrawingScaledFromTheTopLeft) {
    const double z = GetParam().factor;
    const QImage image = Render(GetParam().zoom);
    ASSERT_EQ(image.size(), QSize(400, 400));
    // Outside, away from the other handles (which meet when zoomed out).
    const QPoint topLeft(int(90 * z), int(100 * z)), bottomRight(int(115 * z), int(125 * z));
    for (const QPoint corner : {topLeft, bottomRight}) {
        EXPECT_EQ(image.pixel(corner + QPoint(-3, -3)) & 0xffffff, 0u) << GetParam().zoom;
        EXPECT_EQ(image.pixel(corner + QPoint(3, 3)) & 0xffffff, 0u) << GetParam().zoom;
    }
    EXPECT_EQ(image.pixel(topLeft + QPoint(-7, -7)) & 0xffffff, 0xffffffu) << GetParam().zoom;
    EXPECT_EQ(image.pixel(bottomRight + QPoint(7, 7)) & 0xffffff, 0xffffffu) << GetParam().zoom;
}

INSTANTIATE_TEST_SUITE_P(Factors, ZoltcliRenderZoom,
                         ::testing::Values(RenderedZoom{"2", "Two", 2},
                                           RenderedZoom{"0.5", "AHalf", 0.5},
                                           RenderedZoom{"1/3", "AThird", 1.0 / 3},
                                           RenderedZoom{"1.5", "OneAndAHalf", 1.5}),
                         [](const ::testing::TestParamInfo<RenderedZoom>& info) {
                             return std::string(info.param.name);
                         });

// At 1 the render is the one without --zoom, pixel for pixel.
TEST(ZoltcliRenderZoomTest, ZoomOneIsTheRenderWithoutAZoom) {
    const fs::path dir =
        fs::temp_directory_path() / ("zoltcli-zoom1-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string plain = (dir / "plain.png").string(), one = (dir / "one.png").string();
    EXPECT_EQ(std::system(
                  (kZoltcli + " render " + kTwoMarks + " " + plain + " > /dev/null 2>&1").c_str()),
              0);
    EXPECT_EQ(
        std::system(
            (kZoltcli + " render " + kTwoMarks + " " + one + " --zoom 1 > /dev/null 2>&1").c_str()),
        0);
    EXPECT_EQ(QImage(QString::fromStdString(plain)), QImage(QString::fromStdString(one)));
    fs::remove_all(dir);
}

} // namespace
} // namespace zolt::qt
