#include "editor/view/ViewCanvas.h"

#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::RecordingCanvas;

// Text is shown in its font scaled by the zoom, a font of the default size
// (height 0) too, at the screen's default cell scaled; it is measured in
// the font at actual size.
struct FontCase {
    const char* name;
    std::int16_t height;
    double zoom;
    std::int16_t shownHeight;
};

void PrintTo(const FontCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewCanvasFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(ViewCanvasFont, TextIsShownInTheFontScaledAndMeasuredAtActualSize) {
    const FontCase& c = GetParam();
    RecordingCanvas screen;
    const ViewTransform view{c.zoom, {}};
    ViewCanvas canvas(screen, view);
    LogicalFont font;
    font.height = c.height;
    canvas.SelectFont(font);
    canvas.TextOut({30, 60}, "Zoom");
    const auto texts = screen.FiguresOf(DrawnFigure::Type::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.height, c.shownHeight);
    EXPECT_EQ(texts[0].points.front(), view.ToScreenPixel(IntPoint{30, 60}));

    RecordingCanvas actual;
    actual.SelectFont(font);
    EXPECT_EQ(canvas.TextExtent("Zoom"), actual.TextExtent("Zoom"));
    EXPECT_EQ(canvas.GetTextMetrics().height, actual.GetTextMetrics().height);
}

// The recording canvas's default cell is 16 pixels.
const FontCase kFontCases[] = {
    {"DefaultSizeAtActualSize", 0, 1, 0},   {"DefaultSizeAtThreeHalves", 0, 1.5, 24},
    {"DefaultSizeAtAThird", 0, 1.0 / 3, 5}, {"DefaultSizeAtASixteenth", 0, 1.0 / 16, 1},
    {"DefaultSizeAtThirtyTwo", 0, 32, 512}, {"CellAtThreeHalves", 20, 1.5, 30},
    {"EmHeightAtFour", -12, 4, -48},
};

INSTANTIATE_TEST_SUITE_P(Fonts, ViewCanvasFont, ::testing::ValuesIn(kFontCases),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zolt
