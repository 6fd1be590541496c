#include "EditorFixture.h"
#include "brush/StrokeLook.h"
#include "resources/CommandIds20.h"

#include <string>
#include <vector>

namespace zolt::testing {
namespace {

// A desktop that notes what the window showed while a dialog was up.
class WatchingDesktop final : public ScriptedDesktop {
public:
    DialogResult RunDialog(const Window* owner, const DialogTemplate& dialog,
                           DialogSession& session) override {
        if (window != nullptr) {
            linesWhileUp.push_back(window->Immediate().FiguresOf(DrawnFigure::Type::Line).size());
            repaintsWhileUp.push_back(window->Invalidations().size());
        }
        return ScriptedDesktop::RunDialog(owner, dialog, session);
    }

    FakeWindow* window = nullptr;
    std::vector<std::size_t> linesWhileUp;
    std::vector<std::size_t> repaintsWhileUp;
};

// Vertical marks at x, x + 10 and x + 20 from y + 5 up to y - 5, in
// colours (1, 2, 3), (4, 5, 6) and (7, 8, 9).
std::unique_ptr<Stroke> Ribbon(double x, double y) {
    auto stroke = std::make_unique<Stroke>();
    for (int i = 0; i < 3; ++i) {
        const auto c = std::uint8_t(3 * i + 1);
        stroke->AddMark(BrushMark(x + 10 * i, y + 5, x + 10 * i, y - 5,
                                  Colour{c, std::uint8_t(c + 1), std::uint8_t(c + 2)}));
    }
    stroke->RecomputeBounds();
    return stroke;
}

class LookToolTest : public ::testing::Test, protected ProgramRecords<WatchingDesktop> {
protected:
    LookToolTest() : ProgramRecords(DialogRecords{}) {
        desktop.window = &host.window;
        editor.Command(commands::kLookTool);
    }

    void Add(std::unique_ptr<DrawingObject> object) {
        EXPECT_TRUE(editor.Drawing().Append(std::move(object)));
    }

    void Click(IntPoint p) {
        host.window.SetPointer(p);
        editor.Press(KeyState{true, false, false, false});
        editor.Release(KeyState{});
    }

    TestEditorHost host;
    CommandTable commands = EditorTestCommands();
    DrawingEditor editor{records, host, commands};
};

TEST_F(LookToolTest, ShowsTheMarkUnderTheClickWithItsLineUpWhileTheDialogIs) {
    Add(Ribbon(100, 50));
    host.window.SetScrollPosition({0, 1}); // 50 pixels down
    // On the middle mark: the left edge of the second quadrilateral, so the
    // last mark's values.
    Click({110, 0});

    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    const DialogRun& run = desktop.Dialogs()[0];
    EXPECT_EQ(run.name, "STROKE_LOOK");
    EXPECT_EQ(run.Control(strokelook::kSize)->text, " 10");
    EXPECT_EQ(run.Control(strokelook::kOrientation)->text, "   0.0");
    EXPECT_EQ(run.Control(strokelook::kRed)->text, "  7");
    EXPECT_EQ(run.Control(strokelook::kGreen)->text, "  8");
    EXPECT_EQ(run.Control(strokelook::kBlue)->text, "  9");

    // While the dialog was up the dotted line was there and nothing had
    // asked for it to be repainted yet.
    EXPECT_EQ(desktop.linesWhileUp, (std::vector<std::size_t>{1}));
    EXPECT_EQ(desktop.repaintsWhileUp, (std::vector<std::size_t>{0}));
    const auto lines = host.window.Immediate().FiguresOf(DrawnFigure::Type::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<IntPoint>{{120, 55}, {120, 45}}));
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Dot, 1, Colour{248, 247, 246}}));
    // Afterwards the stroke's look area (100, 45)-(121, 56), on the
    // scrolled window, was repainted at once.
    ASSERT_EQ(host.window.Invalidations().size(), 1u);
    EXPECT_EQ(host.window.Invalidations()[0].area, (IntRect{100, -5, 121, 6}));
    EXPECT_TRUE(host.window.Invalidations()[0].erase);
    EXPECT_TRUE(host.window.PendingArea().IsEmpty());
    EXPECT_FALSE(editor.File().modified);
}

TEST_F(LookToolTest, AsksTheObjectsInDrawingOrderUntilOneLooks) {
    // The first stroke's area holds the click but its ribbon does not.
    auto bent = std::make_unique<Stroke>();
    bent->AddMark(BrushMark(100, 0, 100, 10, kBlack));
    bent->AddMark(BrushMark(110, 0, 110, 10, kBlack));
    bent->AddMark(BrushMark(200, 100, 200, 110, kBlack));
    bent->RecomputeBounds();
    Add(std::move(bent));
    Add(Ribbon(190, 60));
    Add(Ribbon(190, 60)); // under the same click, never asked
    Click({195, 60});
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].Control(strokelook::kRed)->text, "  4");
    ASSERT_EQ(host.window.Invalidations().size(), 2u);
    EXPECT_EQ(host.window.Invalidations()[0].area, (IntRect{100, 0, 201, 111}));
    EXPECT_EQ(host.window.Invalidations()[1].area, (IntRect{190, 55, 211, 66}));
}

TEST_F(LookToolTest, BesideEveryRibbonNothingIsShown) {
    Add(Ribbon(100, 50));
    Click({120, 50}); // the last mark: the right edge of the last quadrilateral
    Click({300, 300});
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_TRUE(host.window.Immediate().FiguresOf(DrawnFigure::Type::Line).empty());
}

} // namespace
} // namespace zolt::testing
