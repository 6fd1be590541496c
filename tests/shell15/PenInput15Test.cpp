// A pen in the 1.5 window: a steadied stroke stays inside the drawing area.
#include "Shell15Fixture.h"

namespace zolt::testing {
namespace {

// The pen leaves the drawing area to the left, over the panel, and is
// lifted there: the stroke stopped at the edge and does not catch up with
// the release point over the panel.
TEST_F(Shell15Test, ASteadiedStrokeReleasedOverThePanelStaysInTheDrawingArea) {
    app.GetPreferences().steadiness = 80;
    const IntRect area = Layout().DrawingArea();
    const int y = area.top + 200;
    const std::vector<IntPoint> path = {{area.left + 150, y}, {area.left + 120, y},
                                        {area.left + 90, y},  {area.left + 60, y},
                                        {area.left + 30, y},  {area.left - 30, y}};
    for (std::size_t i = 0; i < path.size(); ++i) {
        desktop.clock.Advance(16);
        Client().SetPointer(path[i]);
        Client().SetPen(PenState{double(path[i].x), double(path[i].y), 1.0, 0.0, 0.0});
        i == 0 ? Main().LeftButtonDown({true, false, false, false})
               : Main().PointerMove({true, false, false, false});
    }
    Main().LeftButtonUp({});
    const ObjectCollection& drawing = Main().Editor().Drawing();
    ASSERT_EQ(drawing.Count(), 1);
    for (const BrushMark& mark : *drawing.At(0).GetMarks()) {
        const NibEnds e = mark.GetEnds();
        EXPECT_GE((e.x1 + e.x2) / 2, area.left + 30) << e.x1;
    }
}

} // namespace
} // namespace zolt::testing
