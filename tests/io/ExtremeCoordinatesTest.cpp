// Drawings whose coordinates lie far beyond any window: reals with the
// largest exponent byte (255) from a damaged or hostile file, and the
// +-1e10 bounds of a stroke without marks. Loading, painting, hit testing,
// the handles and the EPS export must all stay well defined, scrolled or not.
#include "IoFixtures.h"
#include "io/EpsExport.h"
#include "io/ObjectStream.h"
#include "platform/testing/RecordingCanvas.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zolt {
namespace {

using iotest::ByteBuilder;
using iotest::Bytes;
using testing::DrawnFigure;
using testing::RecordingCanvas;

// The largest stored magnitude: exponent byte 255, every fraction bit set.
constexpr double kHuge = Real48::kLargest;
// The smallest magnitude with exponent byte 255.
constexpr double kHugeLow = 8.507059173023462e37; // 2^126

const IntRect kWindow{0, 0, 640, 480};

struct Corners {
    double left, top, right, bottom;
};

// A stroke record with its brush-mark collection; bounds as given.
Bytes StrokeFile(const Corners& b, const std::vector<Corners>& marks) {
    ByteBuilder f;
    f.Word(100).Base(true, b.left, b.top, b.right, b.bottom, b.left, b.top, b.right, b.bottom);
    f.Byte(1).Byte(0); // display step, frame only
    f.Word(50).Word(std::uint16_t(marks.size())).Word(50).Word(50);
    for (const Corners& m : marks)
        f.Mark(m.left, m.top, m.right, m.bottom, 10, 20, 30);
    return f.Word(0).bytes;
}

// A shape or line record from first to second with the given line size.
Bytes FigureFile(ObjectKind kind, const Corners& c, double size) {
    ByteBuilder f;
    f.Word(std::uint16_t(kind)).Base(true, c.left, c.top, 0, 0, c.left, c.top, c.right, c.bottom);
    f.Real(c.left).Real(c.top).Real(c.right).Real(c.bottom).Real(size).Colour4(0, 0, 255);
    if (kind != ObjectKind::Line)
        f.Byte(1).Colour4(255, 255, 0);
    return f.Word(0).bytes;
}

Bytes TextFile(const Corners& c) {
    ByteBuilder f;
    f.Word(102).Base(true, c.left, c.top, 0, 0, c.left, c.top, c.right, c.bottom);
    f.Byte(0).Colour4(1, 2, 3);
    const double corners[4][2] = {
        {c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}};
    for (const auto& p : corners)
        f.Word(0).Real(p[0]).Real(p[1]);
    f.Byte('A');
    for (int i = 1; i < 151; ++i)
        f.Byte(0);
    f.Word(16).Word(8).Word(0).Word(0).Word(400);
    for (int i = 0; i < 8 + 32; ++i)
        f.Byte(0);
    return f.Word(0).bytes;
}

const Corners kEverywhere{-kHuge, -kHuge, kHuge, kHuge};

struct ExtremeFile {
    std::string name;
    Bytes bytes;
    bool coversWindow; // the object reaches across every window pixel
};

std::vector<ExtremeFile> ExtremeFiles() {
    return {
        // The two-mark file with every real at exponent byte 255: a ribbon
        // from far above-left to far below-right.
        {"StrokeOfExponent255Reals",
         StrokeFile(kEverywhere,
                    {{-kHuge, -kHuge, kHuge, -kHugeLow}, {-kHugeLow, kHuge, kHuge, kHuge}}),
         true},
        {"StrokeFarBelowRight",
         StrokeFile({kHugeLow, kHugeLow, kHuge, kHuge},
                    {{kHugeLow, kHugeLow, kHuge, kHugeLow}, {kHugeLow, kHuge, kHuge, kHuge}}),
         false},
        // What a stroke without marks holds in every drawing file.
        {"StrokeWithoutMarks", StrokeFile({1e10, 1e10, -1e10, -1e10}, {}), false},
        {"Rectangle", FigureFile(ObjectKind::Rectangle, kEverywhere, kHuge), true},
        {"RoundRectangle", FigureFile(ObjectKind::RoundRectangle, kEverywhere, kHuge), true},
        {"Ellipse", FigureFile(ObjectKind::Ellipse, kEverywhere, kHuge), true},
        {"Line", FigureFile(ObjectKind::Line, kEverywhere, kHuge), true},
        {"TextLine", TextFile(kEverywhere), true},
    };
}

// Each file in a window at the origin and in one scrolled by (500, 700).
struct ExtremeCase {
    ExtremeFile file;
    IntPoint scroll;

    std::string Name() const {
        if (scroll == IntPoint{})
            return file.name;
        return file.name + "_ScrolledBy" + std::to_string(scroll.x) + "x" +
               std::to_string(scroll.y);
    }
};

void PrintTo(const ExtremeCase& c, std::ostream* out) {
    *out << c.Name();
}

std::vector<ExtremeCase> ExtremeCases() {
    std::vector<ExtremeCase> cases;
    for (const ExtremeFile& file : ExtremeFiles())
        for (const IntPoint scroll : {IntPoint{0, 0}, IntPoint{500, 700}})
            cases.push_back({file, scroll});
    return cases;
}

class ExtremeCoordinates : public ::testing::TestWithParam<ExtremeCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(ReadDrawing(File().bytes, ObjectRegistry::Edition20(), drawing), std::nullopt);
        ASSERT_EQ(drawing.Count(), 1);
    }
    const ExtremeFile& File() const { return GetParam().file; }
    IntPoint Scroll() const { return GetParam().scroll; }
    DrawingObject& Object() { return drawing.At(0); }

    Drawing drawing;
};

bool InDeviceRange(std::int32_t v) {
    return std::abs(std::int64_t(v)) <= kDeviceCoordinateLimit;
}

TEST_P(ExtremeCoordinates, PaintsAsTheWindowDoesWithEveryCoordinateInTheDeviceRange) {
    RecordingCanvas canvas;
    canvas.SetWindowOrigin(Scroll());
    if (Object().ClientBounds(Scroll()).Intersects(kWindow))
        Object().Paint(canvas, kWindow);
    const bool painted = !canvas.Figures().empty();
    EXPECT_EQ(painted, File().coversWindow);
    {
        const ScopedMixMode xorMode(canvas, MixMode::Xor);
        Object().DrawHandles(canvas);
    }
    for (const DrawnFigure& f : canvas.Figures()) {
        for (const IntPoint p : f.points)
            EXPECT_TRUE(InDeviceRange(p.x) && InDeviceRange(p.y)) << p.x << ", " << p.y;
        if (f.mix == MixMode::Xor) { // a handle
            EXPECT_EQ(f.rect.Width(), 10);
            EXPECT_EQ(f.rect.Height(), 10);
        } else if (f.type != DrawnFigure::Type::Polygon && f.type != DrawnFigure::Type::Line &&
                   f.type != DrawnFigure::Type::Text) {
            const IntRect& r = f.rect;
            EXPECT_TRUE(InDeviceRange(r.left) && InDeviceRange(r.top) && InDeviceRange(r.right) &&
                        InDeviceRange(r.bottom));
        }
    }
}

TEST_P(ExtremeCoordinates, IsUnderTheWindowsPixelsOnlyWhenItCoversThem) {
    const IntRect client = Object().ClientBounds(Scroll());
    EXPECT_EQ(client.Intersects(kWindow), File().coversWindow);
    for (const IntPoint p : {IntPoint{0, 0}, IntPoint{320, 240}, IntPoint{639, 479}})
        EXPECT_EQ(Object().IsUnder(p, Scroll()), File().coversWindow) << p.x << ", " << p.y;
}

TEST_P(ExtremeCoordinates, EachHandleIsFoundUnderItsOwnCentre) {
    for (const IntPoint centre : Object().HandleCentres()) {
        const IntPoint client = centre - Scroll();
        const IntRect square = HandleSquare(client);
        EXPECT_TRUE(square.Contains(client)) << centre.x << ", " << centre.y;
        EXPECT_FALSE(square.Inflate(11).IsEmpty());
    }
}

// Every selected object widens the exported extent, so the extreme object
// is exported beside an ordinary stroke.
TEST_P(ExtremeCoordinates, ExportsToEpsBesideAnOrdinaryStroke) {
    const std::int32_t extremeFills =
        Object().GetMarks() && Object().GetMarks()->Count() > 1 ? 1 : 0;
    ASSERT_TRUE(drawing.Append(iotest::MakeStroke(
        {BrushMark(20, 30, 40, 50, {255, 0, 0}), BrushMark(60, 30, 80, 50, {0, 255, 0})})));
    const std::string eps = EpsText(drawing, "extreme.eps", CalendarDate{});
    ASSERT_EQ(eps.rfind("%%EOF\r\n"), eps.size() - 7);
    // The extent is two whole numbers, neither negative.
    const std::string lead = "\r\n%%BoundingBox: 0 0 ";
    const std::size_t box = eps.find(lead);
    ASSERT_NE(box, std::string::npos);
    const std::string extent =
        eps.substr(box + lead.size(), eps.find("\r\n", box + 2) - box - lead.size());
    EXPECT_EQ(extent.find_first_not_of("0123456789 "), std::string::npos) << extent;
    std::int32_t fills = 0;
    for (std::size_t at = eps.find("\r\nfill\r\n"); at != std::string::npos;
         at = eps.find("\r\nfill\r\n", at + 1))
        ++fills;
    EXPECT_EQ(fills, 1 + extremeFills);
}

INSTANTIATE_TEST_SUITE_P(Files, ExtremeCoordinates, ::testing::ValuesIn(ExtremeCases()),
                         [](const auto& info) { return info.param.Name(); });

} // namespace
} // namespace zolt
