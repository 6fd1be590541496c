#include "Shell20Fixture.h"
#include "editor/tools/Tool.h"
#include "io/DrawingFile.h"
#include "support/Figures.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace zolt::testing {
namespace {

// A drawing file of objects, one a letter: S an unselected stroke inside
// the window, F one far beyond it, s a selected stroke, T a text line, E a
// filled ellipse. A damaged file loses its last record's end.
void WriteObjects(const std::string& path, std::string_view objects, bool damaged) {
    Drawing drawing;
    int y = 40;
    for (const char kind : objects) {
        y += 60;
        if (kind == 'T') {
            EXPECT_TRUE(drawing.Append(TrueTypeText("Hello", 30, y, 80, 20, kBlack)));
            continue;
        }
        if (kind == 'E') {
            EXPECT_TRUE(drawing.Append(Figure(ObjectKind::Ellipse, {40, y, 300, y + 50}, 2, kBlack,
                                              Colour{250, 220, 60})));
            continue;
        }
        const int x = kind == 'F' ? 3000 : 20;
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(x, y, x + 10, y + 40, Colour{200, 30, 30}));
        stroke->AddMark(BrushMark(x + 300, y + 10, x + 310, y + 50, Colour{200, 30, 30}));
        stroke->AddMark(BrushMark(x + 500, y, x + 510, y + 30, Colour{30, 30, 200}));
        stroke->RecomputeBounds();
        stroke->SetSelected(kind == 's');
        EXPECT_TRUE(drawing.Append(std::move(stroke)));
    }
    ASSERT_FALSE(SaveDrawingFile(path, ObjectRegistry::Edition20(), drawing));
    if (!damaged)
        return;
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bytes.resize(bytes.size() - 30);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A tool that shows a mark over the drawing after every paint.
class MarkingTool final : public Tool {
public:
    void PaintOverlay(Canvas& canvas) override { canvas.Line({5, 5}, {50, 50}); }
    CursorId Cursor() const override { return CursorId::Arrow; }
};

enum class Before { Nothing, GridShown, Zoomed, Scrolled, ToolOverlay, BandDeclines, NoPaintAhead };

// What Open does with a window that paints ahead: whether it starts, how
// many objects it is given, whether the window counts as painted after the
// read, whether it was dropped unfinished, and how many strokes went to
// have their quadrilaterals made aside instead.
struct OpeningCase {
    const char* name;
    const char* objects;
    bool damaged;
    Before before;
    int started;
    int pieces;
    int shown;
    int abandoned;
    int aside;
};

class OpeningPaintTest : public Shell20Test, public ::testing::WithParamInterface<OpeningCase> {
protected:
    void Prepare(Before before) {
        FakeWindow& window = ActiveWindow();
        window.SetPaintsAhead(before != Before::NoPaintAhead, before != Before::BandDeclines);
        switch (before) {
        case Before::GridShown:
            app.Options().gridVisible = true;
            break;
        case Before::Zoomed:
            Active().Editor().ZoomTo(2.0);
            break;
        case Before::Scrolled:
            window.SetScrollPosition({2, 0});
            break;
        case Before::ToolOverlay:
            Active().Editor().ChooseTool(marking_);
            break;
        default:
            break;
        }
    }

private:
    MarkingTool marking_;
};

bool SameFigures(const std::vector<DrawnFigure>& a, const std::vector<DrawnFigure>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].type != b[i].type || a[i].points != b[i].points ||
            a[i].brush.colour != b[i].brush.colour || a[i].pen.style != b[i].pen.style ||
            a[i].mix != b[i].mix || a[i].origin != b[i].origin)
            return false;
    }
    return true;
}

TEST_P(OpeningPaintTest, PaintsAheadOnlyWhatAPaintWouldPaint) {
    const OpeningCase& c = GetParam();
    const std::string path = TempPath(std::string(c.name) + ".zld");
    ASSERT_NO_FATAL_FAILURE(WriteObjects(path, c.objects, c.damaged));
    Prepare(c.before);
    FakeWindow& window = ActiveWindow();
    window.ClearInvalidations();
    desktop.QueueFileName(path);
    host.SendCommand(commands::kOpen);

    const FakeWindow::AheadPaints& ahead = window.PaintsAhead();
    EXPECT_EQ(ahead.started, c.started);
    EXPECT_EQ(ahead.pieces, c.pieces);
    EXPECT_EQ(ahead.shown, c.shown);
    EXPECT_EQ(ahead.abandoned, c.abandoned);
    EXPECT_EQ(window.PreparedAside(), c.aside);
    if (c.shown == 0) {
        EXPECT_EQ(window.PendingArea(), window.ClientRect());
        EXPECT_TRUE(window.PendingErase());
        return;
    }
    // Painted ahead, the window has nothing pending, and what it painted
    // is what a paint of the whole window paints.
    EXPECT_TRUE(window.PendingArea().IsEmpty());
    const std::vector<DrawnFigure> painted = window.Painted().Figures();
    EXPECT_FALSE(painted.empty());
    window.Painted().Clear();
    window.InvalidateAll(true);
    window.RunPendingPaint();
    EXPECT_TRUE(SameFigures(painted, window.Painted().Figures()));
}

const OpeningCase kOpenings[] = {
    {"Strokes", "SSFS", false, Before::Nothing, 1, 4, 1, 0, 0},
    {"TextLineAmongStrokes", "STS", false, Before::Nothing, 1, 1, 0, 1, 1},
    {"ShapeAmongStrokes", "SES", false, Before::Nothing, 1, 1, 0, 1, 1},
    {"SelectedStroke", "SsS", false, Before::Nothing, 1, 1, 0, 1, 2},
    {"DamagedFile", "SSS", true, Before::Nothing, 1, 2, 0, 1, 0},
    {"GridShown", "SSS", false, Before::GridShown, 0, 0, 0, 0, 3},
    {"Zoomed", "SSS", false, Before::Zoomed, 0, 0, 0, 0, 3},
    {"Scrolled", "SSS", false, Before::Scrolled, 0, 0, 0, 0, 3},
    {"ToolOverlay", "SSS", false, Before::ToolOverlay, 1, 3, 0, 1, 0},
    {"BandDeclines", "SSS", false, Before::BandDeclines, 1, 3, 0, 0, 0},
    {"WindowCannotPaintAhead", "SSS", false, Before::NoPaintAhead, 0, 0, 0, 0, 3},
};

INSTANTIATE_TEST_SUITE_P(FileCommands, OpeningPaintTest, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zolt::testing
