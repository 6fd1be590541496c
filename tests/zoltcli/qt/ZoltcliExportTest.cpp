// zoltcli svg, png and pdf against zoltcli render of the same drawing: the
// PNG at scale 1 is the window's pixels, at scale 2 the same colours away
// from edges; the SVG, drawn by rsvg-convert, and the PDF, rasterised by
// pdftoppm, agree with the window away from edges, a one-colour stroke
// shows no seam, and text stays text.
#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "io/export/ExportArea.h"
#include "zoltcli/qt/PrintedFigures.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zolt::qt {
namespace {

namespace fs = std::filesystem;

const std::string kZoltcli = ZOLTCLI;

bool Have(const std::string& tool) {
    return std::system((tool + " > /dev/null 2>&1").c_str()) == 0;
}

// A wavy band of many close marks, in one colour or two halves.
std::unique_ptr<Stroke> Wave(double x, double y, double length, double width, Colour first,
                             Colour second, int marks = 400) {
    auto stroke = std::make_unique<Stroke>();
    for (int i = 0; i <= marks; ++i) {
        const double at = x + length * i / marks;
        const double bend = 15.0 * std::sin(at / 40.0);
        stroke->AddMark(
            BrushMark(at - 3, y + bend, at + 3, y + bend + width, i < marks / 2 ? first : second));
    }
    stroke->RecomputeBounds();
    return stroke;
}

constexpr const char* kWords = "Hello export";

std::unique_ptr<TextLine> Words(double x, double y) {
    return zolt::testing::TrueTypeText(kWords, x, y, 150, 24, kPurple);
}

// Strokes, filled and hollow shapes, a line and a text line, inside
// 400 x 420 units; the first stroke and the ellipse selected.
Drawing EveryKind() {
    Drawing d;
    (void)d.Append(Wave(20, 30, 300, 40, kRed, kTeal));
    (void)d.Append(Wave(40, 300, 200, 25, kPurple, kPurple));
    AppendShapesAndLine(d);
    (void)d.Append(Words(60, 385));
    for (DrawingObject& object : d)
        object.SetSelected(false);
    return d;
}

Drawing WithSelection() {
    Drawing d = EveryKind();
    int i = 0;
    for (DrawingObject& object : d) {
        object.SetSelected(i == 0 || i == 3);
        ++i;
    }
    return d;
}

// Only the objects WithSelection selects.
Drawing TheSelectedAlone() {
    Drawing all = EveryKind();
    Drawing d;
    int i = 0;
    for (DrawingObject& object : all) {
        if (i == 0 || i == 3)
            (void)object.DuplicateInto(d, 0);
        ++i;
    }
    for (DrawingObject& object : d)
        object.SetSelected(false);
    return d;
}

// Whether every pixel within reach of (x, y) has the colour of (x, y).
bool Uniform(const QImage& image, int x, int y, int reach) {
    const QRgb colour = image.pixel(x, y);
    for (int v = y - reach; v <= y + reach; ++v)
        for (int u = x - reach; u <= x + reach; ++u)
            if (u < 0 || v < 0 || u >= image.width() || v >= image.height() ||
                image.pixel(u, v) != colour)
                return false;
    return true;
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class ZoltcliExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_);
        Save("plain.zld", EveryKind());
        Save("selected.zld", WithSelection());
        Save("alone.zld", TheSelectedAlone());
        area_ = *AreaToExport(EveryKind(), {});
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Save(const std::string& name, const Drawing& drawing) {
        ASSERT_FALSE(SaveDrawingFile(File(name), ObjectRegistry::Edition20(), drawing));
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    QImage Load(const std::string& png) {
        return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    }

    // The window's pixels of the export area.
    QImage RenderedArea(const std::string& zld) {
        const std::string png = File(zld + ".render.png");
        EXPECT_EQ(RunQuietly(kZoltcli + " render " + File(zld) + " " + png + " --size 500x500"), 0);
        return Load(png).copy(area_.left, area_.top, area_.width, area_.height);
    }

    std::string Export(const std::string& command, const std::string& zld,
                       const std::string& extension, const std::string& options = {}) {
        const std::string out = File(zld + "." + std::to_string(++exports_) + extension);
        EXPECT_EQ(
            RunQuietly(kZoltcli + " " + command + " " + File(zld) + " " + out + " " + options), 0)
            << command << " " << options;
        return out;
    }

    QImage Png(const std::string& zld, const std::string& options = {}) {
        return Load(Export("png", zld, ".png", options));
    }

    QImage SvgByRsvg(const std::string& zld) {
        const std::string svg = Export("svg", zld, ".svg");
        EXPECT_EQ(RunQuietly("rsvg-convert -b white " + svg + " -o " + svg + ".png"), 0);
        return Load(svg + ".png");
    }

    QImage PdfByPdftoppm(const std::string& zld) {
        const std::string pdf = Export("pdf", zld, ".pdf");
        EXPECT_EQ(RunQuietly("pdftoppm -png -singlefile -aa no -aaVector no -r 72 " + pdf + " " +
                             pdf + ".page"),
                  0);
        return Load(pdf + ".page.png");
    }

    std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // Pixels away from the window's edges (all within two pixels one
    // colour) where the picture, at scale pixels a unit, has another
    // colour anywhere inside the unit's middle.
    static int DisagreeingAwayFromEdges(const QImage& window, const QImage& picture, int scale,
                                        int tolerance) {
        int disagreeing = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x) {
                if (!Uniform(window, x, y, 2))
                    continue;
                for (int v = y * scale; v < (y + 1) * scale; ++v)
                    for (int u = x * scale; u < (x + 1) * scale; ++u)
                        if (!Near(picture.pixel(u, v), window.pixel(x, y), tolerance)) {
                            ++disagreeing;
                            v = (y + 1) * scale;
                            break;
                        }
            }
        return disagreeing;
    }

    fs::path dir_ = fs::temp_directory_path() / ("zolt-cliexport-" + std::to_string(::getpid()));
    ExportArea area_;
    int exports_ = 0;
};

TEST_F(ZoltcliExportTest, PngAtScaleOneIsTheWindowsPixels) {
    const QImage png = Png("plain.zld");
    ASSERT_EQ(png.size(), QSize(area_.width, area_.height));
    EXPECT_EQ(png, RenderedArea("plain.zld"));
}

TEST_F(ZoltcliExportTest, PngAtScaleTwoHasTheWindowsColoursAwayFromEdges) {
    const QImage png = Png("plain.zld", "--scale 2");
    ASSERT_EQ(png.size(), QSize(2 * area_.width, 2 * area_.height));
    const QImage window = RenderedArea("plain.zld");
    EXPECT_EQ(DisagreeingAwayFromEdges(window, png, 2, 0), 0);
    // Half the scale is a quarter of the pixels, as a fraction too.
    EXPECT_EQ(Png("plain.zld", "--scale 1/2").size(),
              QSize((area_.width + 1) / 2, (area_.height + 1) / 2));
}

TEST_F(ZoltcliExportTest, SvgDrawnByRsvgAgreesWithTheWindowAwayFromEdges) {
    if (!Have("rsvg-convert --version") || !Have("xmllint --version"))
        GTEST_SKIP() << "rsvg-convert or xmllint is missing";
    const std::string svg = Export("svg", "plain.zld", ".svg");
    EXPECT_EQ(RunQuietly("xmllint --noout " + svg), 0);
    const QImage rsvg = SvgByRsvg("plain.zld");
    const QImage window = RenderedArea("plain.zld");
    ASSERT_EQ(rsvg.size(), window.size());
    // Glyphs are shaped by another renderer: only their few pixels differ.
    EXPECT_LE(DisagreeingAwayFromEdges(window, rsvg, 1, 2), 30);
}

TEST_F(ZoltcliExportTest, AOneColourStrokeShowsNoSeamInRsvg) {
    if (!Have("rsvg-convert --version"))
        GTEST_SKIP() << "rsvg-convert is missing";
    const std::string svg = Text(Export("svg", "plain.zld", ".svg"));
    // Three runs of one colour: the two halves of the first stroke and the
    // second stroke, 1,002 marks.
    int paths = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos;
         at = svg.find("<path", at + 1))
        ++paths;
    EXPECT_EQ(paths, 3);
    EXPECT_LE(std::size_t(std::count(svg.begin(), svg.end(), 'M')), 6u);
    const QImage rsvg = SvgByRsvg("plain.zld");
    const QImage window = RenderedArea("plain.zld");
    // Wherever the window shows the purple stroke with purple all round,
    // rsvg's antialiased fill shows exactly purple too: no faint line where
    // two marks meet.
    int inside = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (window.pixel(x, y) == Rgb(kPurple) && Uniform(window, x, y, 2) && y > 250) {
                ++inside;
                EXPECT_EQ(rsvg.pixel(x, y), Rgb(kPurple)) << "at " << x << "," << y;
            }
    EXPECT_GT(inside, 3000);
}

TEST_F(ZoltcliExportTest, PdfPixelsAreTheWindowsAwayFromEdges) {
    if (!Have("pdftoppm -v"))
        GTEST_SKIP() << "pdftoppm is missing";
    const QImage page = PdfByPdftoppm("plain.zld");
    const QImage window = RenderedArea("plain.zld");
    ASSERT_EQ(page.size(), window.size());
    EXPECT_LE(DisagreeingAwayFromEdges(window, page, 1, 0), 30);
    const std::pair<QPoint, Colour> inside[] = {
        {{60, 50}, kRed},    {{290, 45}, kTeal},    {{100, 170}, kYellow},
        {{280, 170}, kTeal}, {{100, 315}, kPurple}, {{320, 320}, kWhite},
    };
    for (const auto& [p, colour] : inside)
        EXPECT_EQ(page.pixel(p - QPoint(area_.left, area_.top)), Rgb(colour))
            << p.x() << "," << p.y();
}

TEST_F(ZoltcliExportTest, TextStaysTextInSvgAndPdf) {
    const std::string svg = Text(Export("svg", "plain.zld", ".svg"));
    EXPECT_NE(svg.find(std::string(">") + kWords + "</text>"), std::string::npos) << svg;
    if (!Have("pdftotext -v"))
        GTEST_SKIP() << "pdftotext is missing";
    const std::string pdf = Export("pdf", "plain.zld", ".pdf");
    ASSERT_EQ(RunQuietly("pdftotext " + pdf + " " + pdf + ".txt"), 0);
    EXPECT_NE(Text(pdf + ".txt").find(kWords), std::string::npos) << Text(pdf + ".txt");
}

TEST_F(ZoltcliExportTest, SelectedExportsTheSelectedObjectsAlone) {
    EXPECT_EQ(Png("selected.zld", "--selected"), Png("alone.zld"));
    EXPECT_EQ(Text(Export("svg", "selected.zld", ".svg", "--selected")),
              Text(Export("svg", "alone.zld", ".svg")));
    EXPECT_NE(Png("selected.zld").size(), Png("alone.zld").size());
    // Nothing selected: nothing to export, and no file.
    const std::string none = File("none.png");
    EXPECT_NE(RunQuietly(kZoltcli + " png " + File("plain.zld") + " " + none + " --selected"), 0);
    EXPECT_FALSE(fs::exists(none));
}

TEST_F(ZoltcliExportTest, ATransparentPngIsClearOutsideTheObjects) {
    const std::string path = Export("png", "plain.zld", ".png", "--transparent");
    const QImage png(QString::fromStdString(path));
    ASSERT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(png.pixel(100 - area_.left, 170 - area_.top)), 255);
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32).pixel(100 - area_.left, 170 - area_.top),
              Rgb(kYellow));
}

TEST_F(ZoltcliExportTest, ABadScaleIsAUsageError) {
    for (const std::string scale : {"0", "1/17", "33", "x", "1/0", "2/"})
        EXPECT_EQ(WEXITSTATUS(std::system((kZoltcli + " png " + File("plain.zld") + " " +
                                           File("x.png") + " --scale " + scale + " 2> /dev/null")
                                              .c_str())),
                  1)
            << scale;
    EXPECT_FALSE(fs::exists(File("x.png")));
}

} // namespace
} // namespace zolt::qt
