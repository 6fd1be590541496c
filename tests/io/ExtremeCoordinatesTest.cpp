// Drawings whose coordinates lie far beyond any window: reals with the
// largest exponent byte (255) from a damaged or hostile file, and the
// +-1e10 bounds of a stroke without marks. Loading, painting, hit testing,
// the handles and the EPS export must all stay well defined, scrolled or not.
#include "IoFixtures.h"
#include "editor/EditorFixture.h"
#include "io/EpsExport.h"
#include "io/ObjectStream.h"
#include "platform/headless/RecordingCanvas.h"

#include <array>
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

// Every device coordinate is held at the limit: 2^29 pixels.
constexpr std::int32_t kFar = std::int32_t(1) << 29;

// The eight handle centres of bounds that round to (left, top, right,
// bottom): the corners from top-left clockwise, then the midpoints of the
// top, right, bottom and left edges.
std::array<IntPoint, 8> HandlesOn(std::int32_t left, std::int32_t top, std::int32_t right,
                                  std::int32_t bottom) {
    const std::int32_t xm = (left + right) / 2, ym = (top + bottom) / 2;
    return {{{left, top},
             {right, top},
             {right, bottom},
             {left, bottom},
             {xm, top},
             {right, ym},
             {xm, bottom},
             {left, ym}}};
}

const std::array<IntPoint, 8> kHandlesEverywhere = HandlesOn(-kFar, -kFar, kFar, kFar);
// Which handle the pointer finds over each centre in turn.
constexpr std::array<int, 8> kEachItsOwn{0, 1, 2, 3, 4, 5, 6, 7};

struct ExtremeFile {
    std::string name;
    Bytes bytes;
    bool coversWindow; // the object reaches across every window pixel
    std::array<IntPoint, 8> handles;
    std::array<int, 8> hovered;
};

std::vector<ExtremeFile> ExtremeFiles() {
    return {
        // The two-mark file with every real at exponent byte 255: a ribbon
        // from far above-left to far below-right.
        {"StrokeOfExponent255Reals",
         StrokeFile(kEverywhere,
                    {{-kHuge, -kHuge, kHuge, -kHugeLow}, {-kHugeLow, kHuge, kHuge, kHuge}}),
         true, kHandlesEverywhere, kEachItsOwn},
        // All eight handles on one far point: the pointer there finds the
        // first.
        {"StrokeFarBelowRight",
         StrokeFile({kHugeLow, kHugeLow, kHuge, kHuge},
                    {{kHugeLow, kHugeLow, kHuge, kHugeLow}, {kHugeLow, kHuge, kHuge, kHuge}}),
         false,
         HandlesOn(kFar, kFar, kFar, kFar),
         {0, 0, 0, 0, 0, 0, 0, 0}},
        // What a stroke without marks holds in every drawing file: its
        // bounds are reversed, so no point is near them and no handle is
        // found.
        {"StrokeWithoutMarks",
         StrokeFile({1e10, 1e10, -1e10, -1e10}, {}),
         false,
         HandlesOn(kFar, kFar, -kFar, -kFar),
         {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"Rectangle", FigureFile(ObjectKind::Rectangle, kEverywhere, kHuge), true,
         kHandlesEverywhere, kEachItsOwn},
        {"RoundRectangle", FigureFile(ObjectKind::RoundRectangle, kEverywhere, kHuge), true,
         kHandlesEverywhere, kEachItsOwn},
        {"Ellipse", FigureFile(ObjectKind::Ellipse, kEverywhere, kHuge), true, kHandlesEverywhere,
         kEachItsOwn},
        {"Line", FigureFile(ObjectKind::Line, kEverywhere, kHuge), true, kHandlesEverywhere,
         kEachItsOwn},
        {"TextLine", TextFile(kEverywhere), true, kHandlesEverywhere, kEachItsOwn},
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

// The file loaded into the drawing of an editor whose window is scrolled
// by the case's offset (whole scroll units of 50 pixels).
class ExtremeCoordinates : public testing::EditorTest,
                           public ::testing::WithParamInterface<ExtremeCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(ReadDrawing(File().bytes, ObjectRegistry::Edition20(), drawing), std::nullopt);
        ASSERT_EQ(drawing.Count(), 1);
        host.window.SetScrollPosition({Scroll().x / kScrollUnit, Scroll().y / kScrollUnit});
    }
    const ExtremeFile& File() const { return GetParam().file; }
    IntPoint Scroll() const { return GetParam().scroll; }
    DrawingObject& Object() { return drawing.At(0); }

    Drawing& drawing = editor.Drawing();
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

// Zoomed out, in and far in (32 times the limit of device coordinates),
// the window paints the object and finds its handles with every screen
// pixel held within the device range, and nothing wraps.
TEST_P(ExtremeCoordinates, PaintsAndFindsItsHandlesAtEveryZoom) {
    Object().SetSelected(true);
    editor.ChooseTool(ToolKind::Pointer);
    for (const double zoom : {1.0 / 16, 2.0 / 3, 3.0, 32.0}) {
        editor.ZoomAbout(zoom, {320, 240});
        ASSERT_EQ(editor.View().Zoom(), zoom);
        RecordingCanvas canvas;
        editor.Paint(canvas, kWindow);
        for (const DrawnFigure& f : canvas.Figures()) {
            for (const IntPoint p : f.points)
                EXPECT_TRUE(InDeviceRange(p.x) && InDeviceRange(p.y)) << zoom;
            const IntRect& r = f.rect;
            if (f.mix == MixMode::Xor) // a handle keeps its screen size
                EXPECT_EQ(f.rect.Width(), 10) << zoom;
            else
                EXPECT_TRUE(InDeviceRange(r.left) && InDeviceRange(r.top) &&
                            InDeviceRange(r.right) && InDeviceRange(r.bottom))
                    << zoom;
        }
        const ViewTransform view = editor.ScreenTransform();
        for (std::size_t i = 0; i < 8; ++i) {
            host.window.SetPointer(view.ToScreenPixel(File().handles[i]));
            editor.Move({});
            EXPECT_GE(state.hoverHandle, File().hovered[i] < 0 ? -1 : 0) << zoom;
        }
        // Nor does a frame following the pointer there (left off with
        // Escape, so the object stays where the table has it).
        host.window.SetPointer({300, 200});
        editor.Press({true, false, false, false});
        host.window.SetPointer({340, 260});
        editor.Move({true, false, false, false});
        editor.KeyDown(Key::Escape);
        editor.Release({});
    }
    // Zoom to Drawing fits what it can and paints in range.
    editor.ZoomToExtent(editor.SelectionBounds(true));
    RecordingCanvas fitted;
    editor.Paint(fitted, kWindow);
    for (const DrawnFigure& f : fitted.Figures())
        for (const IntPoint p : f.points)
            EXPECT_TRUE(InDeviceRange(p.x) && InDeviceRange(p.y));
}

TEST_P(ExtremeCoordinates, IsUnderTheWindowsPixelsOnlyWhenItCoversThem) {
    const IntRect client = Object().ClientBounds(Scroll());
    EXPECT_EQ(client.Intersects(kWindow), File().coversWindow);
    for (const IntPoint p : {IntPoint{0, 0}, IntPoint{320, 240}, IntPoint{639, 479}})
        EXPECT_EQ(Object().IsUnder(p, Scroll()), File().coversWindow) << p.x << ", " << p.y;
}

TEST_P(ExtremeCoordinates, EachHandleIsFoundUnderItsOwnCentre) {
    EXPECT_EQ(Object().HandleCentres(), File().handles);

    // Drawn in drawing pixels, the window origin being the scroll offset.
    RecordingCanvas canvas;
    canvas.SetWindowOrigin(Scroll());
    Object().DrawHandles(canvas);
    const auto squares = canvas.FiguresOf(DrawnFigure::Type::Rectangle);
    ASSERT_EQ(squares.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const IntPoint c = File().handles[i];
        EXPECT_EQ(squares[i].rect, (IntRect{c.x - 5, c.y - 5, c.x + 5, c.y + 5})) << "handle " << i;
    }

    // The pointer tool finds the handle with the pointer on its centre, in
    // client pixels.
    editor.ChooseTool(ToolKind::Pointer);
    for (std::size_t i = 0; i < 8; ++i) {
        host.window.SetPointer(File().handles[i] - Scroll());
        editor.Move({});
        EXPECT_EQ(state.hoverHandle, File().hovered[i]) << "handle " << i;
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
