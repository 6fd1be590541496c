/*
 * Holds the table of the panel's 26 buttons and the small functions its rows name. While a button
 * is held, its step function answers a changed copy of the feedback frame, or nothing for a
 * refused change, and touches no object. At the release its apply function compares the frame at
 * the press with the frame now, or takes the angle reached, and answers a function to run on each
 * selected object. Brush and mode rows have neither function and carry just the brush or mode to
 * choose. The step and apply functions keep no state: all they go by comes in through their
 * arguments.
 */
#include "shell15/panel/PanelButtons.h"

#include "resources/Strings15.h"
#include "shell15/panel/PanelFaces.h"
#include "shell15/panel/PanelLayout.h"

#include <array>

namespace zolt::panel {

namespace {

using Kind = ButtonKind;
using Needs = ButtonNeeds;
using Copies = ButtonCopies;
using Face = ButtonFace;

// By the rule stated in FeedbackFrame a frame of no width refuses even to grow, since 1 < 0 + 1 is
// false.
std::optional<CornerSet> Wider(const FeedbackFrame& f, int step, double) {
    return f.Widened(step);
}
// By the same rule a step of 2 needs a width over 2 (1 < width - 1) and a step of 20 a width over
// 20, so a shrink with Shift stops at a larger frame.
std::optional<CornerSet> Narrower(const FeedbackFrame& f, int step, double) {
    return f.Widened(-step);
}
std::optional<CornerSet> Taller(const FeedbackFrame& f, int step, double) {
    return f.Heightened(step);
}
std::optional<CornerSet> Shorter(const FeedbackFrame& f, int step, double) {
    return f.Heightened(-step);
}

// Wider and taller by w, refused when either is.
std::optional<CornerSet> Grown(const FeedbackFrame& f, int w) {
    const std::optional<CornerSet> wider = f.Widened(w);
    if (!wider)
        return std::nullopt;
    // Heightened answers all four corners, so it has to start from the widened ones; called on f
    // it would lose the change of width. The work is done on a copy, so a refused height leaves no
    // half-made change behind.
    FeedbackFrame both = f;
    both.Set(*wider);
    return both.Heightened(w);
}
std::optional<CornerSet> Expanded(const FeedbackFrame& f, int step, double) {
    return Grown(f, step);
}
std::optional<CornerSet> Contracted(const FeedbackFrame& f, int step, double) {
    return Grown(f, -step);
}

// Shifts go half a step a tick.
std::optional<CornerSet> Leftwards(const FeedbackFrame& f, int step, double) {
    // The 2.0 keeps the halving in floating point, so an odd step would not lose its half. A step
    // of 2 shifts by 1 unit and a step of 20 by 10; unlike a change of size, a shift is not
    // refused.
    return f.Shifted(-step / 2.0, 0);
}
std::optional<CornerSet> Rightwards(const FeedbackFrame& f, int step, double) {
    return f.Shifted(step / 2.0, 0);
}
// Y grows downwards, so up is the negative direction.
std::optional<CornerSet> Upwards(const FeedbackFrame& f, int step, double) {
    return f.Shifted(0, -step / 2.0);
}
std::optional<CornerSet> Downwards(const FeedbackFrame& f, int step, double) {
    return f.Shifted(0, step / 2.0);
}

// The minus sign agrees with the turn of -1 in this button's row. The turned corners serve the
// display: the release goes by PanelRelease::angle and does not read the turn back from them.
std::optional<CornerSet> AntiClockwise(const FeedbackFrame& f, int, double angle) {
    return f.Turned(-angle);
}
std::optional<CornerSet> Clockwise(const FeedbackFrame& f, int, double angle) {
    return f.Turned(angle);
}

// The change a release makes, from the frame as the press found it and as
// it is now: none when the frame did not move.
ObjectChange Scaled(const PanelRelease& r) {
    // A flat selection keeps its flat axis as it is.
    const CornerSet& start = r.start;
    const CornerSet& now = r.now;
    // Corners 0 and 2 are opposite ones, so their differences give the width and height. The
    // scales are percentages: a box 100 wide and 50 high that is now 110 wide gives sx 110 and sy
    // 100. The test for zero also avoids a division by zero on a flat axis.
    const double w0 = start[2].x - start[0].x, h0 = start[2].y - start[0].y;
    const double sx = w0 != 0 ? 100.0 * (now[2].x - now[0].x) / w0 : 100.0;
    const double sy = h0 != 0 ? 100.0 * (now[2].y - now[0].y) / h0 : 100.0;
    // An empty function stands for no change. Calling an empty std::function throws, so whoever
    // receives it must test it first.
    if (sx == 100.0 && sy == 100.0)
        return {};
    // Size steps move opposite sides by equal amounts, so the centre of the frame now is also the
    // centre it started with, and the objects grow or shrink in place.
    const Point c{(now[0].x + now[2].x) / 2.0, (now[0].y + now[2].y) / 2.0};
    // The function keeps its own copies of the numbers and does not refer to r, so it may outlive
    // the release record.
    return [=](DrawingObject& o) { o.Scale(sx, sy, c.x, c.y); };
}
ObjectChange Shifted(const PanelRelease& r) {
    // A shift moves the four corners alike, so corner 0 is enough to measure it. Three plain ticks
    // to the left give dx -3 and dy 0.
    const double dx = r.now[0].x - r.start[0].x, dy = r.now[0].y - r.start[0].y;
    if (dx == 0 && dy == 0)
        return {};
    return [=](DrawingObject& o) { o.Shift(dx, dy); };
}
ObjectChange Turned(const PanelRelease& r) {
    if (r.angle == 0.0)
        return {};
    const double angle = r.angle;
    // The start corners are still the upright box, and the midpoint of its diagonal is the point
    // the frame was turned about. Using the same point here makes the objects land where the frame
    // showed them.
    const Point centre{(r.start[0].x + r.start[2].x) / 2.0, (r.start[0].y + r.start[2].y) / 2.0};
    return [=](DrawingObject& o) { o.Rotate(angle, centre.x, centre.y); };
}
// One-pass changes have no frame to compare, so this function and the three after it ignore the
// release and answer a change that is not empty.
ObjectChange MarkAdded(const PanelRelease&) {
    return [](DrawingObject& o) { o.AddRemoveMarks(1); };
}
ObjectChange MarkRemoved(const PanelRelease&) {
    return [](DrawingObject& o) { o.AddRemoveMarks(-1); };
}
ObjectChange Smoothed(const PanelRelease&) {
    return [](DrawingObject& o) { o.Smooth(1); };
}
ObjectChange CurveFitted(const PanelRelease&) {
    return [](DrawingObject& o) { o.CurveFit(1); };
}

// Four parallel slanted strokes, 3 grid units apart: the first runs from (2,12) to (6,4), the last
// from (11,12) to (15,4). The variable brush button draws this too and adds the colour bar.
void FixedNib(Face& f) {
    for (int k = 0; k < 4; ++k)
        f.Line({2 + 3 * k, 12}, {6 + 3 * k, 4});
}
void SwivelNib(Face& f) {
    f.Curve({{1, 12}, {4, 5}, {8, 4}, {12, 8}, {15, 4}});
    f.Curve({{1, 14}, {4, 8}, {8, 7}, {12, 11}, {15, 7}});
}

// clang-format off
const std::array<PanelButton, PanelLayout::kButtonCount>& Buttons() {
    // The place of a row is its button number, which fixes its position on the panel, its hint and
    // its face: row 22, the cut mode, lands in column 0 of row 11. Too many rows do not compile,
    // but a missing one does, leaving a last entry with a null face that DrawButtonFace would
    // call. Fields are filled by position, hence the nullptr and 0 placeholders before a brush or
    // mode. The table is built at the first call.
    static const std::array<PanelButton, PanelLayout::kButtonCount> buttons{{
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(0),
         [](Face& f) { f.Arrow({8, 8}, {15, 8}), f.Arrow({8, 8}, {1, 8}); }, Scaled, Wider},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(1),
         [](Face& f) { f.Arrow({1, 8}, {6, 8}), f.Arrow({15, 8}, {10, 8}); }, Scaled, Narrower},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(2),
         [](Face& f) { f.Arrow({8, 8}, {8, 1}), f.Arrow({8, 8}, {8, 15}); }, Scaled, Taller},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(3),
         [](Face& f) { f.Arrow({8, 1}, {8, 6}), f.Arrow({8, 15}, {8, 10}); }, Scaled, Shorter},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(4),
         [](Face& f) { f.Box({5, 5}, {11, 11}), f.Box({1, 1}, {15, 15}); }, Scaled, Expanded},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(5),
         [](Face& f) { f.Box({1, 1}, {15, 15}), f.Box({6, 6}, {10, 10}); }, Scaled, Contracted},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(6),
         [](Face& f) { f.Arrow({14, 8}, {2, 8}); }, Shifted, Leftwards},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(7),
         [](Face& f) { f.Arrow({2, 8}, {14, 8}); }, Shifted, Rightwards},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(8),
         [](Face& f) { f.Arrow({8, 14}, {8, 2}); }, Shifted, Upwards},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(9),
         [](Face& f) { f.Arrow({8, 2}, {8, 14}); }, Shifted, Downwards},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(10),
         [](Face& f) { f.Curve({{12, 12}, {14, 8}, {12, 4}, {8, 2}, {4, 4}}), f.Arrow({6, 2}, {3, 5}); },
         Turned, AntiClockwise, -1},
        {Kind::HoldDown, Needs::Selection, Copies::Selected, PanelHint(11),
         [](Face& f) { f.Curve({{4, 12}, {2, 8}, {4, 4}, {8, 2}, {12, 4}}), f.Arrow({10, 2}, {13, 5}); },
         Turned, Clockwise, +1},
        {Kind::OnePass, Needs::Selection, Copies::Selected, PanelHint(12),
         [](Face& f) { f.Curve({{1, 12}, {5, 6}, {10, 10}, {15, 4}}), f.Line({12, 13}, {12, 15}), f.Line({11, 14}, {13, 14}); }, MarkAdded},
        {Kind::OnePass, Needs::Selection, Copies::Selected, PanelHint(13),
         [](Face& f) { f.Curve({{1, 12}, {5, 6}, {10, 10}, {15, 4}}), f.Line({11, 14}, {13, 14}); }, MarkRemoved},
        {Kind::OnePass, Needs::Selection, Copies::Selected, PanelHint(14),
         [](Face& f) { f.Curve({{1, 10}, {4, 7}, {8, 8}, {12, 7}, {15, 6}}); }, Smoothed},
        {Kind::OnePass, Needs::Selection, Copies::Selected, PanelHint(15),
         [](Face& f) { f.Curve({{1, 12}, {3, 6}, {8, 3}, {13, 6}, {15, 12}}); }, CurveFitted},
        {Kind::Brush, Needs::Nothing, Copies::Selected, PanelHint(16),
         FixedNib, nullptr, nullptr, 0, BrushKind::FixedUniform},
        {Kind::Brush, Needs::Nothing, Copies::Selected, PanelHint(17),
         SwivelNib, nullptr, nullptr, 0, BrushKind::SwivelUniform},
        {Kind::Brush, Needs::Nothing, Copies::Selected, PanelHint(18),
         [](Face& f) { FixedNib(f), f.ColourBar(); }, nullptr, nullptr, 0, BrushKind::FixedVariable},
        {Kind::Brush, Needs::Nothing, Copies::Selected, PanelHint(19),
         [](Face& f) { SwivelNib(f), f.ColourBar(); }, nullptr, nullptr, 0, BrushKind::SwivelVariable},
        {Kind::Mode, Needs::Selection, Copies::Selected, PanelHint(20),
         [](Face& f) { f.Arrow({8, 8}, {14, 8}), f.Arrow({8, 8}, {2, 8}), f.Arrow({8, 8}, {8, 2}), f.Arrow({8, 8}, {8, 14}); },
         nullptr, nullptr, 0, {}, PanelMode::Drag},
        {Kind::Mode, Needs::Nothing, Copies::Selected, PanelHint(21),
         [](Face& f) { f.Line({4, 3}, {12, 3}), f.Line({8, 3}, {8, 14}); },
         nullptr, nullptr, 0, {}, PanelMode::TextPosition},
        {Kind::Mode, Needs::SelectedStroke, Copies::WholeDrawing, PanelHint(22),
         [](Face& f) { f.Curve({{1, 8}, {6, 8}}), f.Curve({{10, 8}, {15, 8}}), f.Line({8, 2}, {8, 14}); },
         nullptr, nullptr, 0, {}, PanelMode::Cut},
        {Kind::Mode, Needs::Selection, Copies::WholeDrawing, PanelHint(23),
         [](Face& f) { f.Curve({{1, 8}, {7, 8}}), f.Curve({{9, 8}, {15, 8}}), f.Box({6, 6}, {10, 10}); },
         nullptr, nullptr, 0, {}, PanelMode::Join},
        {Kind::Mode, Needs::Selection, Copies::Selected, PanelHint(24),
         [](Face& f) { f.Box({2, 2}, {10, 10}), f.Line({10, 10}, {15, 15}); },
         nullptr, nullptr, 0, {}, PanelMode::Look},
        {Kind::Mode, Needs::Nothing, Copies::Selected, PanelHint(25),
         [](Face& f) { f.Box({1, 1}, {15, 15}), f.Box({4, 4}, {7, 7}), f.Box({9, 9}, {12, 12}); },
         nullptr, nullptr, 0, {}, PanelMode::GroupSelect},
    }};
    return buttons;
}
// clang-format on

} // namespace

// A number outside the table, a negative one included once it is converted to std::size_t, makes
// at() throw std::out_of_range. The reference stays good until the program ends, because the table
// is static.
const PanelButton& ButtonAt(int b) {
    return Buttons().at(std::size_t(b));
}

bool HasWhatItNeeds(const PanelButton& button, const ObjectCollection& drawing) {
    if (button.needs == ButtonNeeds::Nothing)
        return true;
    const SelectionCounts selected = CountSelected(drawing);
    // Selected objects that are not strokes satisfy a button that needs a selection, but not one
    // that needs a stroke.
    if (button.needs == ButtonNeeds::SelectedStroke)
        return selected.strokes > 0;
    return selected.Total() > 0;
}

} // namespace zolt::panel
