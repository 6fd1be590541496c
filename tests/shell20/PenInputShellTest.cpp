// A pen drawing in a 2.0 drawing window: the brush tool takes the pen the
// window reports and the pen input preferences of the program.
#include "Shell20Fixture.h"
#include "brush/PenResponse.h"
#include "shell20/BackgroundColours.h"

namespace zolt::testing {
namespace {

class PenInputShellTest : public Shell20Test {
protected:
    // A pen drag: press at the first point, move through the others 10 ms
    // apart, release at the last, all at one pressure.
    void PenDrag(std::initializer_list<Point> points, double pressure) {
        FakeWindow& window = ActiveWindow();
        bool first = true;
        for (const Point p : points) {
            if (!first)
                desktop.clock.Advance(10);
            window.SetPointer(RoundPoint(p));
            window.SetPen(PenState{p.x, p.y, pressure, 0.0, 0.0});
            first ? Active().LeftButtonDown({true, false, false, false})
                  : Active().PointerMove({true, false, false, false});
            first = false;
        }
        Active().LeftButtonUp({});
        window.SetPen(std::nullopt);
    }
    const MarkCollection& NewestMarks() {
        const ObjectCollection& drawing = Active().Drawing();
        return *drawing.At(drawing.Count() - 1).GetMarks();
    }
};

// A light touch fades towards the window's own background, the one Options
// chose, not towards white.
TEST_F(PenInputShellTest, ALightTouchFadesTowardsTheWindowsBackground) {
    app.GetPreferences().pressureColour = true;
    app.Options().backgroundIndex = 5;
    ActiveWindow().SetBackground(BackgroundColour(5));
    PenDrag({{50, 50}, {60, 50}, {70, 50}, {80, 50}, {90, 50}}, 0.0);
    for (const BrushMark& mark : NewestMarks())
        EXPECT_EQ(mark.GetColour(), FadedColour(kBlack, BackgroundColour(5), 0.0));
    EXPECT_NE(BackgroundColour(5), kWhite);
}

// The preferences hold for every stroke from the next press on: steadiness
// makes the brush trail the pen and still end where it was lifted.
TEST_F(PenInputShellTest, SteadinessFromThePreferencesEndsTheStrokeAtTheRelease) {
    PenDrag({{50, 50}, {60, 50}, {70, 50}, {80, 50}, {90, 50}}, 1.0);
    const std::int32_t plain = NewestMarks().Count();
    app.GetPreferences().steadiness = 60;
    PenDrag({{50, 150}, {60, 150}, {70, 150}, {80, 150}, {90, 150}}, 1.0);
    const MarkCollection& steady = NewestMarks();
    EXPECT_GT(steady.Count(), plain);
    // The default nib at (90, 150): PolarOffset(24.5, -60 degrees).
    EXPECT_EQ(steady.Last().GetEnds(), (NibEnds{78, 171, 102, 129}));
    EXPECT_EQ(steady[0].GetEnds(), (NibEnds{38, 171, 62, 129}));
}

} // namespace
} // namespace zolt::testing
