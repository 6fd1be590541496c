#include "raster/QuadFiller.h"

#include "BenchmarkDrawing.h"
#include "PainterReference.h"
#include "QtTestSupport.h"
#include "brush/MarkQuads.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtCanvas.h"
#include "qt/QtOffscreenWindow.h"
#include "qt/QtQuadFill.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zolt::qt {
namespace {

using raster::QuadFiller;

using Quad = QuadFiller::Quad;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr QRgb kPaper = 0xff6e7d8c;
constexpr std::int32_t kLimit = std::int32_t(QuadFiller::kCoordinateLimit);
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// How a quadrilateral is painted: the canvas's clip (empty: none), its
// window origin and the image's device pixel ratio.
struct Scene {
    QRegion clip;
    IntPoint origin;
    int ratio = 1;
};

std::string Describe(const Quad& quad, const Scene& scene) {
    std::ostringstream text;
    for (const IntPoint& p : quad)
        text << '(' << p.x << ", " << p.y << ") ";
    text << "origin (" << scene.origin.x << ", " << scene.origin.y << ") ratio " << scene.ratio
         << " clip";
    for (const QRect& r : scene.clip)
        text << " [" << r.x() << ' ' << r.y() << ' ' << r.width() << 'x' << r.height() << ']';
    return text.str();
}

QImage Paper(const Scene& scene) {
    QImage image(kWidth * scene.ratio, kHeight * scene.ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(scene.ratio);
    image.fill(kPaper);
    return image;
}

// The painter alone, set up as the canvas sets up its own.
QImage PaintedByPainter(const Quad& quad, Colour colour, const Scene& scene) {
    QImage image = Paper(scene);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!scene.clip.isEmpty())
        painter.setClipRegion(scene.clip);
    painter.setWorldTransform(QTransform::fromTranslate(-scene.origin.x, -scene.origin.y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    const std::array<QPoint, 4> points{QPoint(quad[0].x, quad[0].y), QPoint(quad[1].x, quad[1].y),
                                       QPoint(quad[2].x, quad[2].y), QPoint(quad[3].x, quad[3].y)};
    painter.drawPolygon(points.data(), 4, Qt::OddEvenFill);
    return image;
}

// The filler on the image, as the canvas uses it; filled tells whether it
// took the quadrilateral or left it to the painter.
QImage PaintedByFiller(const Quad& quad, Colour colour, const Scene& scene, bool& filled) {
    QImage image = Paper(scene);
    const QtQuadFill fill(image, scene.clip);
    filled = fill.Fill(quad, scene.origin, colour);
    return image;
}

QImage PaintedByCanvas(const Quad& quad, Colour colour, const Scene& scene) {
    QImage image = Paper(scene);
    QtCanvas canvas(image, scene.clip);
    canvas.SetWindowOrigin(scene.origin);
    canvas.SelectPen(Pen::Null());
    canvas.SelectBrush(Brush::Solid(colour));
    canvas.Polygon(quad);
    return image;
}

// Deterministic on every platform: the engine is fixed by the standard,
// the ranges are taken by hand.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    std::int64_t Between(std::int64_t lo, std::int64_t hi) {
        const std::uint64_t span = std::uint64_t(hi - lo) + 1;
        const std::uint64_t draw = (std::uint64_t(engine_()) << 32) | engine_();
        return lo + std::int64_t(span == 0 ? draw : draw % span);
    }
    std::int32_t Coordinate(std::int64_t lo, std::int64_t hi) {
        return std::int32_t(Between(lo, hi));
    }
    double Real(double lo, double hi) {
        return lo + (hi - lo) * (double(engine_()) / 4294967296.0);
    }
    bool OneIn(int n) { return Between(0, n - 1) == 0; }
    Colour Hue() {
        return {std::uint8_t(Between(0, 255)), std::uint8_t(Between(0, 255)),
                std::uint8_t(Between(0, 255))};
    }

private:
    std::mt19937 engine_;
};

IntPoint Near(Dice& dice, int margin = 8) {
    return {dice.Coordinate(-margin, kWidth + margin), dice.Coordinate(-margin, kHeight + margin)};
}

// The kinds of quadrilateral the filler must fill as the painter does, in
// device pixels.
enum class Kind { Marks, Small, Scattered, Crossed, Concave, Flat, Slivers, FarOutside, AtLimits };

// The quadrilateral between two positions of a nib, as a stroke makes it.
Quad MarkLike(Dice& dice) {
    const double x = dice.Real(-6, kWidth + 6);
    const double y = dice.Real(-6, kHeight + 6);
    const double half = dice.Real(0.5, 9);
    const double angle = dice.Real(0, 2 * kPi);
    const double turn = dice.Real(-0.4, 0.4);
    const double heading = dice.Real(0, 2 * kPi);
    const double step = dice.Real(0.3, 5);
    const double x2 = x + step * std::cos(heading);
    const double y2 = y + step * std::sin(heading);
    const NibEnds previous{x - half * std::cos(angle), y - half * std::sin(angle),
                           x + half * std::cos(angle), y + half * std::sin(angle)};
    const BrushMark mark(x2 - half * std::cos(angle + turn), y2 - half * std::sin(angle + turn),
                         x2 + half * std::cos(angle + turn), y2 + half * std::sin(angle + turn),
                         kBlack);
    return MarkQuad(previous, mark);
}

Quad Make(Kind kind, Dice& dice) {
    switch (kind) {
    case Kind::Marks:
        return MarkLike(dice);
    case Kind::Small: {
        // Corners within a few pixels of each other, as most marks have:
        // spans of no pixel to a few, rows where the sides cross the same
        // pixel, the image's and the clip's sides cutting them.
        const IntPoint p = Near(dice, 4);
        const std::int32_t wide = dice.Coordinate(0, 6);
        const std::int32_t high = dice.Coordinate(0, 6);
        Quad q;
        for (IntPoint& c : q)
            c = p + IntPoint{dice.Coordinate(0, wide), dice.Coordinate(0, high)};
        return q;
    }
    case Kind::Scattered:
        return {Near(dice), Near(dice), Near(dice), Near(dice)};
    case Kind::Crossed: {
        // A quadrilateral with two corners swapped: two of its edges cross.
        const Quad q = MarkLike(dice);
        return dice.OneIn(2) ? Quad{q[0], q[2], q[1], q[3]}
                             : Quad{Near(dice), Near(dice, 0), Near(dice), Near(dice, 0)};
    }
    case Kind::Concave: {
        // A triangle with a fourth corner inside it, between two of its own.
        const IntPoint a = Near(dice), b = Near(dice), c = Near(dice);
        const double u = dice.Real(0.05, 0.9);
        const double v = dice.Real(0.05, 0.95 - u);
        const IntPoint d{std::int32_t(std::lround(a.x + u * (b.x - a.x) + v * (c.x - a.x))),
                         std::int32_t(std::lround(a.y + u * (b.y - a.y) + v * (c.y - a.y)))};
        return {a, b, c, d};
    }
    case Kind::Flat: {
        // No area: corners on one line, or repeated.
        const IntPoint p = Near(dice);
        const IntPoint d{dice.Coordinate(-9, 9), dice.Coordinate(-9, 9)};
        auto along = [&](std::int64_t t) {
            return IntPoint{std::int32_t(p.x + t * d.x), std::int32_t(p.y + t * d.y)};
        };
        if (dice.OneIn(3))
            return {p, p, along(dice.Between(-5, 5)), p};
        return {along(dice.Between(-6, 6)), along(dice.Between(-6, 6)), along(dice.Between(-6, 6)),
                along(dice.Between(-6, 6))};
    }
    case Kind::Slivers: {
        // Two long edges a pixel or two apart.
        const IntPoint a = Near(dice, 40), b = Near(dice, 40);
        const IntPoint offset{dice.Coordinate(-2, 2), dice.Coordinate(-2, 2)};
        return {a, b, b + offset, a + IntPoint{dice.Coordinate(-2, 2), dice.Coordinate(-2, 2)}};
    }
    case Kind::FarOutside: {
        // Some corners near the image, the others anywhere the painter
        // still fills as given.
        Quad q;
        const int farOnes = int(dice.Between(1, 3));
        for (int i = 0; i < 4; ++i) {
            // Within the limit at a pixel ratio of 2 too.
            const std::int64_t reach = kLimit / 4 - 64;
            q[std::size_t(i)] = i < farOnes ? IntPoint{dice.Coordinate(-reach, reach),
                                                       dice.Coordinate(-reach, reach)}
                                            : Near(dice);
        }
        return q;
    }
    case Kind::AtLimits: {
        // Corners anywhere in the 32-bit range, the extremes often.
        Quad q;
        for (IntPoint& p : q) {
            auto coordinate = [&dice](std::int32_t nearLimit) {
                switch (dice.Between(0, 4)) {
                case 0:
                    return kMin;
                case 1:
                    return kMax;
                case 2:
                    return nearLimit + dice.Coordinate(-2, 2);
                case 3:
                    return dice.Coordinate(kMin, kMax);
                default:
                    return dice.Coordinate(-8, 70);
                }
            };
            p = {coordinate(dice.OneIn(2) ? kLimit : -kLimit),
                 coordinate(dice.OneIn(2) ? kLimit : -kLimit)};
        }
        return q;
    }
    }
    return {};
}

// A clip as windows have them: none, a rectangle, or a few.
QRegion SomeClip(Dice& dice) {
    QRegion clip;
    const int parts = int(dice.Between(0, 3));
    for (int i = 0; i < parts; ++i) {
        const int left = int(dice.Between(-4, kWidth - 1));
        const int top = int(dice.Between(-4, kHeight - 1));
        clip += QRect(left, top, int(dice.Between(1, kWidth)), int(dice.Between(1, kHeight)));
    }
    return clip;
}

Scene SomeScene(Dice& dice) {
    Scene scene;
    scene.clip = SomeClip(dice);
    if (dice.OneIn(3))
        scene.origin = {dice.Coordinate(-200, 200), dice.Coordinate(-200, 200)};
    scene.ratio = dice.OneIn(4) ? 2 : 1;
    return scene;
}

// Whether the painter fills the quadrilateral as given: its corners on the
// device and their spread within the limit.
bool WithinThePaintersLimit(const Quad& quad, const Scene& scene) {
    std::int64_t left = std::numeric_limits<std::int64_t>::max();
    std::int64_t top = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom = right;
    for (const IntPoint& p : quad) {
        const std::int64_t x = (std::int64_t(p.x) - scene.origin.x) * scene.ratio;
        const std::int64_t y = (std::int64_t(p.y) - scene.origin.y) * scene.ratio;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return -kLimit <= left && right <= kLimit && -kLimit <= top && bottom <= kLimit &&
           right - left <= kLimit && bottom - top <= kLimit;
}

struct KindCase {
    const char* name;
    Kind kind;
    // Whether every quadrilateral of the kind lies within the painter's
    // coordinate limit, so the filler must take all of them.
    bool withinLimit;
};

const KindCase kKinds[] = {
    {"Marks", Kind::Marks, true},         {"Small", Kind::Small, true},
    {"Scattered", Kind::Scattered, true}, {"Crossed", Kind::Crossed, true},
    {"Concave", Kind::Concave, true},     {"Flat", Kind::Flat, true},
    {"Slivers", Kind::Slivers, true},     {"FarOutside", Kind::FarOutside, true},
    {"AtLimits", Kind::AtLimits, false},
};

void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.name;
}

class QuadFillerKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { testing::TestApplication(); }
};

// The filler, in device pixels through the canvas's glue (window origin,
// pixel ratio, clip regions), against the painter: thousands of seeded
// quadrilaterals of each kind. It takes exactly those the painter fills as
// given.
TEST_P(QuadFillerKindTest, FillsThePaintersPixels) {
    const KindCase& kind = GetParam();
    Dice dice(20'240'601u + std::uint32_t(kind.kind));
    int filled = 0;
    for (int i = 0; i < 4000; ++i) {
        const Scene scene = SomeScene(dice);
        Quad quad = Make(kind.kind, dice);
        // Seen from the window origin (corners at the 32-bit limits stay).
        if (kind.kind != Kind::AtLimits) {
            for (IntPoint& p : quad)
                p = p + scene.origin;
        }
        const Colour colour = dice.Hue();
        bool taken = false;
        const QImage byFiller = PaintedByFiller(quad, colour, scene, taken);
        ASSERT_EQ(taken, WithinThePaintersLimit(quad, scene)) << Describe(quad, scene);
        filled += taken;
        if (taken) {
            ASSERT_EQ(byFiller, PaintedByPainter(quad, colour, scene)) << Describe(quad, scene);
        }
    }
    if (kind.kind != Kind::AtLimits) {
        EXPECT_EQ(filled, 4000);
    }
}

// Through the canvas, what the filler leaves to the painter is painted by
// it: the canvas gives the painter's pixels for every quadrilateral.
TEST_P(QuadFillerKindTest, CanvasPaintsThePaintersPixels) {
    const KindCase& kind = GetParam();
    Dice dice(7'000u + std::uint32_t(kind.kind));
    for (int i = 0; i < 500; ++i) {
        const Scene scene = SomeScene(dice);
        const Quad quad = Make(kind.kind, dice);
        const Colour colour = dice.Hue();
        ASSERT_EQ(PaintedByCanvas(quad, colour, scene), PaintedByPainter(quad, colour, scene))
            << Describe(quad, scene);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, QuadFillerKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.name);
                         });

// Painted in bands, each filling only its own rows and all scanning the same
// rectangle, the quadrilaterals give the pixels the painter gives for the
// whole rectangle.
TEST(QuadFillerBandTest, BandsOfTheScanRectangleGiveThePaintersPixels) {
    testing::TestApplication();
    Dice dice(99);
    for (int i = 0; i < 3000; ++i) {
        const QRect scan(int(dice.Between(0, kWidth / 2)), int(dice.Between(0, kHeight / 2)),
                         int(dice.Between(1, kWidth / 2)), int(dice.Between(1, kHeight / 2)));
        const Kind kind = Kind(dice.Between(0, 7));
        const Quad quad = Make(kind, dice);
        const Colour colour = dice.Hue();
        Scene scene;
        scene.clip = QRegion(scan);
        QImage image = Paper(scene);
        const IntRect rect{scan.left(), scan.top(), scan.right() + 1, scan.bottom() + 1};
        const QuadFiller filler({reinterpret_cast<std::uint32_t*>(image.bits()),
                                 image.bytesPerLine() / 4, image.width(), image.height()},
                                rect);
        const std::uint32_t pixel = ToQColor(colour).rgb();
        for (std::int32_t top = rect.top; top < rect.bottom;) {
            const std::int32_t bottom =
                std::min<std::int32_t>(rect.bottom, top + dice.Coordinate(1, 9));
            filler.Fill(quad, pixel, {rect.left, top, rect.right, bottom});
            top = bottom;
        }
        ASSERT_EQ(image, PaintedByPainter(quad, colour, scene)) << Describe(quad, scene);
    }
}

struct EdgeCase {
    const char* name;
    Quad quad;
    Scene scene;
    // Whether the filler takes it; the painter fills what it leaves.
    bool filled;
};

const QRegion kMiddle(QRect(16, 12, 32, 24));

const EdgeCase kEdgeCases[] = {
    // Axis-aligned rectangles, which the painter fills as rectangles when
    // their corners run clockwise from the top left.
    {"Square", {{{4, 4}, {20, 4}, {20, 20}, {4, 20}}}, {}, true},
    {"SquareAnticlockwise", {{{4, 4}, {4, 20}, {20, 20}, {20, 4}}}, {}, true},
    {"OnePixel", {{{5, 5}, {6, 5}, {6, 6}, {5, 6}}}, {}, true},
    {"SquareAcrossTheImage", {{{-5, -5}, {70, -5}, {70, 60}, {-5, 60}}}, {kMiddle, {}, 1}, true},
    // Small marks: spans of one to five pixels, a row crossed within one
    // pixel, a side turning on every row.
    {"SpansOfOneToFive", {{{10, 10}, {11, 10}, {15, 14}, {10, 14}}}, {}, true},
    {"FourWideTwoHigh", {{{10, 10}, {14, 10}, {14, 12}, {10, 12}}}, {}, true},
    {"FiveWideOneHigh", {{{10, 10}, {15, 10}, {15, 11}, {10, 11}}}, {}, true},
    {"SmallDiamond", {{{12, 10}, {14, 12}, {12, 14}, {10, 12}}}, {}, true},
    {"SmallKite", {{{12, 10}, {15, 11}, {12, 16}, {9, 11}}}, {}, true},
    {"NarrowRowsOfNothing", {{{10, 10}, {11, 13}, {11, 14}, {10, 11}}}, {}, true},
    {"BottomCornerBeforeTheOpposite", {{{10, 10}, {13, 15}, {12, 12}, {9, 11}}}, {}, true},
    {"SmallAtTheClipsLeftSide", {{{14, 12}, {18, 13}, {17, 16}, {15, 15}}}, {kMiddle, {}, 1}, true},
    {"SmallAtTheImagesCorner", {{{-2, -1}, {2, -2}, {3, 2}, {-1, 3}}}, {}, true},
    // No area.
    {"OneCorner", {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, {}, true},
    {"LevelLine", {{{2, 7}, {30, 7}, {40, 7}, {5, 7}}}, {}, true},
    {"UprightLine", {{{9, 2}, {9, 30}, {9, 40}, {9, 1}}}, {}, true},
    {"DiagonalThereAndBack", {{{0, 0}, {30, 30}, {3, 3}, {33, 33}}}, {}, true},
    {"TwoCornersEachTwice", {{{3, 3}, {3, 3}, {40, 30}, {40, 30}}}, {}, true},
    // Shapes.
    {"BowTie", {{{5, 5}, {40, 40}, {40, 5}, {5, 40}}}, {}, true},
    {"BowTieOnItsSide", {{{5, 5}, {40, 40}, {5, 40}, {40, 5}}}, {}, true},
    {"Arrowhead", {{{5, 5}, {40, 20}, {5, 40}, {15, 20}}}, {}, true},
    {"ArrowheadPointingUp", {{{5, 40}, {20, 5}, {40, 40}, {20, 30}}}, {}, true},
    {"Triangle", {{{5, 5}, {40, 10}, {40, 10}, {10, 40}}}, {}, true},
    {"ThinSliver", {{{0, 0}, {63, 47}, {63, 46}, {0, 1}}}, {}, true},
    {"SteepSliver", {{{30, -10}, {31, 60}, {32, 60}, {30, -9}}}, {}, true},
    // The painter halves a step rounding down: on row 20 the left edge ends
    // a hair before a pixel's left side.
    {"HalfStepRoundsDown", {{{40, -165}, {29, 75}, {60, 75}, {60, -165}}}, {}, true},
    {"HalfStepRoundsDownInsideTheClip",
     {{{40, -165}, {29, 75}, {60, 75}, {60, -165}}},
     {QRegion(30, 0, 34, 48), {}, 1},
     true},
    // The sides of the clip.
    {"EdgeOnTheClipsLeftSide", {{{16, 0}, {30, 10}, {16, 40}, {16, 20}}}, {kMiddle, {}, 1}, true},
    {"EdgeOnTheClipsRightSide", {{{48, 0}, {48, 40}, {30, 30}, {40, 5}}}, {kMiddle, {}, 1}, true},
    {"CrossesBothSides", {{{0, 10}, {63, 14}, {60, 40}, {2, 30}}}, {kMiddle, {}, 1}, true},
    {"ShallowEdgesThroughBothSides",
     {{{-20000, 12}, {20000, 14}, {20000, 30}, {-20000, 19}}},
     {kMiddle, {}, 1},
     true},
    {"ShallowEdgesThroughTheImage",
     {{{-3000000, 2}, {3000000, 45}, {3000001, 46}, {-2999999, 3}}},
     {},
     true},
    {"ClipOfSeveralRectangles",
     {{{0, 0}, {63, 10}, {50, 47}, {5, 30}}},
     {QRegion(QRect(0, 0, 10, 10)) + QRect(30, 20, 20, 5) + QRect(5, 40, 50, 8), {}, 1},
     true},
    // The painter's coordinate limit.
    {"CornerAtTheLimit", {{{kLimit, 10}, {kLimit, 20}, {10, 40}, {10, 5}}}, {}, true},
    {"CornerPastTheLimit", {{{kLimit + 1, 10}, {kLimit, 20}, {10, 40}, {10, 5}}}, {}, false},
    // (Nothing of it is in sight: it would be wider than the limit.)
    {"CornerAtTheNegativeLimit", {{{-kLimit, 10}, {0, 20}, {0, 40}, {-10, 5}}}, {}, true},
    {"WidthAtTheLimit", {{{-kLimit / 2 - 1, 3}, {kLimit / 2, 30}, {20, 40}, {10, 5}}}, {}, true},
    {"WidthPastTheLimit",
     {{{-kLimit / 2 - 1, 3}, {kLimit / 2 + 1, 30}, {20, 40}, {10, 5}}},
     {},
     false},
    {"TallPastTheLimit", {{{10, -kLimit}, {30, 20}, {20, 10}, {12, 5}}}, {}, false},
    {"Int32Corners", {{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}}, {}, false},
    {"Int32CornersCrossed", {{{kMin, kMin}, {kMax, kMax}, {kMax, kMin}, {kMin, kMax}}}, {}, false},
    {"OneCornerAtInt32", {{{kMin, 20}, {30, 10}, {40, 40}, {10, 30}}}, {}, false},
    // The window origin and the pixel ratio.
    {"OriginFarAway",
     {{{1'000'010, -999'990}, {1'000'040, -999'985}, {1'000'020, -999'960}, {1'000'000, -999'970}}},
     {{}, {1'000'000, -1'000'000}, 1},
     true},
    {"OriginTakesTheCornersPastTheLimit",
     {{{10, 10}, {40, 10}, {40, 40}, {kMin, 40}}},
     {{}, {kLimit, 0}, 1},
     false},
    {"HighDensity", {{{3, 2}, {29, 9}, {20, 22}, {1, 17}}}, {{}, {}, 2}, true},
    {"HighDensityClipped",
     {{{3, 2}, {29, 9}, {20, 22}, {1, 17}}},
     {QRegion(5, 5, 10, 10), {}, 2},
     true},
    {"HighDensityPastTheLimit",
     {{{kLimit / 2 + 1, 2}, {29, 9}, {20, 22}, {1, 17}}},
     {{}, {}, 2},
     false},
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name << ": " << Describe(c.quad, c.scene);
}

class QuadFillerEdgeCaseTest : public ::testing::TestWithParam<EdgeCase> {
protected:
    void SetUp() override { testing::TestApplication(); }
};

TEST_P(QuadFillerEdgeCaseTest, CanvasGivesThePaintersPixels) {
    const EdgeCase& c = GetParam();
    constexpr Colour kInk{200, 30, 90};
    bool filled = false;
    const QImage byFiller = PaintedByFiller(c.quad, kInk, c.scene, filled);
    const QImage byPainter = PaintedByPainter(c.quad, kInk, c.scene);
    EXPECT_EQ(filled, c.filled);
    if (filled) {
        EXPECT_EQ(byFiller, byPainter);
    }
    EXPECT_EQ(PaintedByCanvas(c.quad, kInk, c.scene), byPainter);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadFillerEdgeCaseTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.name);
                         });

// The canvas fills only brush marks' quadrilaterals itself: with a pen, in
// the Xor mix mode or with another number of corners the painter draws.
TEST(QuadFillerCanvasTest, OtherFiguresAreLeftToThePainter) {
    testing::TestApplication();
    const Quad quad{{{5, 5}, {40, 9}, {30, 30}, {2, 20}}};
    QImage image = Paper({});
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        canvas.SelectPen(Pen::Solid(kBlack));
        canvas.SelectBrush(Brush::Solid(kWhite));
        canvas.Polygon(quad);
    }
    // The outline is there.
    EXPECT_EQ(image.pixel(5, 5) & 0xffffff, 0u);
    {
        QtCanvas canvas(image);
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kWhite));
        canvas.SetMixMode(MixMode::Xor);
        canvas.Polygon(quad);
    }
    // White xor what was there.
    EXPECT_EQ(image.pixel(20, 15) & 0xffffff, 0u);
}

// The benchmark drawing, a million marks at 1920 x 1080, painted by the
// program's own window and painter code, against the painter filling the
// same quadrilaterals.
TEST(QuadFillerDrawingTest, BenchmarkDrawingIsThePaintersToThePixel) {
    testing::TestApplication();
    ::zolt::testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtOffscreenWindow window({bench::kDrawingWidth, bench::kDrawingHeight});
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    std::vector<std::unique_ptr<Stroke>> strokes = bench::MakeStrokes();
    const std::vector<bench::MarkQuadrilateral> quads = bench::QuadrilateralsOf(strokes);
    for (auto& stroke : strokes)
        ASSERT_TRUE(drawing.Get().Drawing().Append(std::move(stroke)));
    const QImage& byProgram = window.RenderAll();

    const QImage byPainter =
        testing::PainterReference(quads, {bench::kDrawingWidth, bench::kDrawingHeight});
    EXPECT_EQ(byProgram.size(), byPainter.size());
    EXPECT_TRUE(byProgram == byPainter);
}

} // namespace
} // namespace zolt::qt
