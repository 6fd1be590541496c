// zoltcli print, rasterised with pdftoppm at one pixel a drawing unit, is
// the page zoltcli render paints of the same drawing: the same places,
// fills and colours, and no handles.
#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "qt/QtPrinters.h"
#include "zoltcli/qt/PrintedFigures.h"

#include <QImage>
#include <QPageLayout>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zolt::qt {
namespace {

namespace fs = std::filesystem;

const std::string kZoltcli = ZOLTCLI;

// The shell gives a non-zero status when the program cannot be found, so only a pdftoppm that
// starts and succeeds counts.
bool HavePdftoppm() {
    return std::system("pdftoppm -v > /dev/null 2>&1") == 0;
}

// Places thirteen marks from x to x + length, each running width down and 4 across, along a sine
// bend of up to 15 units. Marks 0 to 5 take the first colour and 6 to 12 the second: a ribbon from
// 20 of length 300 changes colour at the mark at 170.
std::unique_ptr<Stroke> Ribbon(double x, double y, double length, double width, Colour first,
                               Colour second) {
    auto stroke = std::make_unique<Stroke>();
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const double at = x + length * i / steps;
        const double bend = 15.0 * std::sin(i / 3.0);
        stroke->AddMark(
            BrushMark(at, y + bend, at + 4, y + bend + width, i < steps / 2 ? first : second));
    }
    stroke->RecomputeBounds();
    return stroke;
}

// Strokes, filled and hollow shapes and a line, all inside 400 x 400 units.
Drawing TestDrawing(bool selected) {
    Drawing d;
    (void)d.Append(Ribbon(20, 30, 300, 40, kRed, kTeal));
    (void)d.Append(Ribbon(40, 300, 200, 25, kPurple, kPurple));
    AppendShapesAndLine(d);
    // Runs after the last append, so that the shapes and the line are selected along with the
    // ribbons.
    for (DrawingObject& object : d)
        object.SetSelected(selected);
    return d;
}

class ZoltcliPrintTest : public ::testing::Test {
protected:
    // A skip or a failed save here keeps the test body from running. TearDown still runs, and
    // removing a folder that was never made does no harm.
    void SetUp() override {
        if (!HavePdftoppm())
            GTEST_SKIP() << "pdftoppm is missing";
        fs::create_directories(dir_);
        ASSERT_FALSE(
            SaveDrawingFile(File("plain.zld"), ObjectRegistry::Edition20(), TestDrawing(false)));
        ASSERT_FALSE(
            SaveDrawingFile(File("selected.zld"), ObjectRegistry::Edition20(), TestDrawing(true)));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    QImage Render(const std::string& zld) {
        const std::string png = File(zld + ".render.png");
        // EXPECT, since ASSERT cannot be used in a function that returns a value. After a failed
        // run the image loads as null, and the callers' size checks stop there.
        EXPECT_EQ(RunQuietly(kZoltcli + " render " + File(zld) + " " + png + " --size 400x400"), 0);
        return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    }

    // The printable area of the page at one pixel a drawing unit: at the
    // scaling, 800 / (scaling / 100) units span its width.
    QImage Print(const std::string& zld, int scaling) {
        const std::string pdf = File(zld + "." + std::to_string(scaling) + ".pdf");
        EXPECT_EQ(RunQuietly(kZoltcli + " print " + File(zld) + " " + pdf +
                             " --page A4 --scaling " + std::to_string(scaling)),
                  0);
        // The resolution and the crop below hold only while zoltcli print uses this same layout.
        const QPageLayout layout = QtPrinters::DefaultPdfLayout(QPageSize::A4);
        const double units = 800.0 / (scaling / 100.0);
        // Makes the printable width exactly units pixels: if it were 576 points, 800 units would
        // need 100 dpi, and the 400 units of scaling 200 would need 50.
        const double dpi = 72.0 * units / layout.paintRect(QPageLayout::Point).width();
        // The margins in pixels at that resolution, so that the crop starts where the printable
        // area does.
        const int left = int(std::lround(layout.margins(QPageLayout::Point).left() * dpi / 72.0));
        const int top = int(std::lround(layout.margins(QPageLayout::Point).top() * dpi / 72.0));
        const std::string stem = pdf + ".page";
        char resolution[32];
        // to_chars writes a decimal point whatever the locale. It adds no terminating zero, so the
        // string is built up to written.ptr.
        const auto written = std::to_chars(resolution, resolution + sizeof resolution, dpi,
                                           std::chars_format::fixed, 6);
        // Without antialiasing the edges keep pure colours, which the exact comparison needs;
        // -singlefile keeps a page number out of the output name.
        EXPECT_EQ(RunQuietly("pdftoppm -png -singlefile -aa no -aaVector no -r " +
                             std::string(resolution, written.ptr) + " -x " + std::to_string(left) +
                             " -y " + std::to_string(top) + " -W 400 -H 400 " + pdf + " " + stem),
                  0);
        return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
    }

    // Pixels of a whose colour b has nowhere within one pixel of them:
    // edges may fall a pixel apart, nothing more.
    static int Strays(const QImage& a, const QImage& b) {
        // The count works one way only: a line one pixel wide that only b has leaves every pixel
        // of a matched by a neighbour, and shows up only with the arguments swapped.
        int strays = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const int u = x + dx, v = y + dy;
                        // The range checks come first because pixel() must not be asked outside
                        // the image; at a corner only four places are compared.
                        near = u >= 0 && v >= 0 && u < b.width() && v < b.height() &&
                               b.pixel(u, v) == a.pixel(x, y);
                    }
                strays += near ? 0 : 1;
            }
        return strays;
    }

    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path dir_ = fs::temp_directory_path() / ("zolt-cliprint-" + std::to_string(::getpid()));
};

class ZoltcliPrintScalingTest : public ZoltcliPrintTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(ZoltcliPrintScalingTest, ThePrintIsTheRenderedDrawing) {
    const QImage render = Render("plain.zld");
    const QImage print = Print("plain.zld", GetParam());
    // The sizes must be right before the pixels are read at fixed points below.
    ASSERT_EQ(print.size(), QSize(400, 400));
    ASSERT_EQ(render.size(), QSize(400, 400));
    // Both directions, so that a figure missing from either image is found; 20 of the 160000
    // pixels may stray.
    EXPECT_LE(Strays(print, render), 20);
    EXPECT_LE(Strays(render, print), 20);
    // Inside every figure the colours are exactly the drawing's.
    const std::pair<QPoint, Colour> inside[] = {
        {{60, 50}, kRed},    {{290, 45}, kTeal},  {{100, 170}, kYellow},
        {{40, 170}, kBlue},  {{280, 170}, kTeal}, {{100, 318}, kPurple},
        {{320, 260}, kTeal}, {{130, 315}, kBlue}, {{320, 320}, kWhite},
    };
    // These points lie away from the edges, so no neighbour is accepted. At 60, 50 the first
    // ribbon is between its marks at 45 and 70, whose tops are near 35 and 39, and it is 40 high.
    for (const auto& [p, colour] : inside) {
        EXPECT_EQ(render.pixel(p), Rgb(colour)) << "render at " << p.x() << "," << p.y();
        EXPECT_EQ(print.pixel(p), Rgb(colour)) << "print at " << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Scalings, ZoltcliPrintScalingTest, ::testing::Values(100, 200),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Scaling" + std::to_string(info.param);
                         });

TEST_F(ZoltcliPrintTest, SelectedObjectsPrintWithoutHandles) {
    const QImage rendered = Render("selected.zld");
    // Shows that the selection does change a render; without that, equal prints would prove
    // nothing.
    EXPECT_NE(rendered, Render("plain.zld")) << "the render shows no handles";
    EXPECT_EQ(Print("selected.zld", 100), Print("plain.zld", 100));
}

TEST_F(ZoltcliPrintTest, ABadScalingOrPageIsAUsageError) {
    // system() returns a wait status, from which WEXITSTATUS takes the program's own exit code.
    for (const std::string options : {"--scaling 0", "--scaling 1000", "--scaling x", "--page A3"})
        EXPECT_EQ(WEXITSTATUS(std::system((kZoltcli + " print " + File("plain.zld") + " " +
                                           File("x.pdf") + " " + options + " 2> /dev/null")
                                              .c_str())),
                  1)
            << options;
    // All four runs name the same output, so one look afterwards covers them all.
    EXPECT_FALSE(fs::exists(File("x.pdf")));
}

} // namespace
} // namespace zolt::qt
