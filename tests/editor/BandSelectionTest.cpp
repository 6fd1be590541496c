/*
 * Drives the pointer tool through whole mouse gestures and checks when a drag draws a selection
 * band and what the band selects. A gesture presses, moves and releases on the editor while the
 * fake window supplies the pointer position and records the drawing. The band is drawn in XOR
 * mode, so the tests count its outlines to prove that each one was taken off again. The other
 * tests mark off the gestures that must not become a band: a click, a drag from an object, and a
 * press while something is selected.
 */
#include "EditorFixture.h"
#include "editor/tools/PointerTool.h"

#include <map>

namespace zolt::testing {
namespace {

// The pointer tool on a drawing of three unselected strokes: A (10..30),
// B (50..70) and C (200..260), all from y = 10 to 30.
class BandSelectionTest : public EditorTest {
protected:
    // The order matters: the selection flags compared below are listed as A, B, C.
    BandSelectionTest() {
        AddStroke({10, 10, 30, 30}, false);
        AddStroke({50, 10, 70, 30}, false);
        AddStroke({200, 10, 260, 30}, false);
    }

    // Press at the first point, move through the others, release at the
    // last one.
    void Gesture(std::initializer_list<IntPoint> points, KeyState keys = {}) {
        // A single point means press and release without a move between them. The list must not be
        // empty, since its first point is read at once.
        auto it = points.begin();
        host.window.SetPointer(*it);
        editor.Press(keys);
        for (++it; it != points.end(); ++it) {
            host.window.SetPointer(*it);
            editor.Move(keys);
        }
        editor.Release(keys);
    }

    // How often each dotted XOR outline was drawn on the window.
    std::map<std::vector<std::pair<int, int>>, int> Outlines() {
        // Keyed by the points of the outline. Drawing the same outline twice in XOR mode restores
        // the window, so an even count means that nothing of it is left.
        std::map<std::vector<std::pair<int, int>>, int> drawn;
        for (const DrawnFigure& f :
             host.window.Immediate().FiguresOf(DrawnFigure::Type::Polyline)) {
            EXPECT_EQ(f.mix, MixMode::Xor);
            EXPECT_EQ(f.pen.style, PenStyle::Dot);
            std::vector<std::pair<int, int>> key;
            for (const IntPoint& p : f.points)
                key.emplace_back(p.x, p.y);
            ++drawn[key];
        }
        return drawn;
    }
};

struct BandCase {
    const char* name;
    IntPoint from;
    IntPoint to;
    // The flags expected for A, B and C after the release.
    std::vector<bool> selected;

    friend void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }
};

class BandSelectionCaseTest : public BandSelectionTest,
                              public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandSelectionCaseTest, SelectsWhatLiesWhollyInside) {
    const BandCase& c = GetParam();
    // Passing through the midpoint gives at least one move before the last one, as in a real drag.
    Gesture({c.from, {(c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2}, c.to});
    EXPECT_EQ(SelectedFlags(), c.selected);
}

// An object is taken when its bounds lie inside or on the band: A ends at 30, so a band to x = 30
// selects it and one to 29 does not. C reaches 260 and is left out by a band to 250. The direction
// of the drag makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandSelectionCaseTest,
    ::testing::Values(BandCase{"AroundTwo", {5, 5}, {80, 40}, {true, true, false}},
                      BandCase{"DrawnBackwards", {80, 40}, {5, 5}, {true, true, false}},
                      BandCase{"ToTheBounds", {9, 9}, {30, 30}, {true, false, false}},
                      BandCase{"OnePixelShort", {9, 9}, {29, 30}, {false, false, false}},
                      BandCase{"CuttingOneShort", {5, 5}, {250, 40}, {true, true, false}},
                      BandCase{"AroundNothing", {100, 100}, {150, 150}, {false, false, false}},
                      BandCase{"AroundEverything", {0, 0}, {400, 400}, {true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BandSelectionTest, TheDottedBandIsTakenAwayExactlyAndHandlesShow) {
    // Two moves, so that a first band has to be removed before a larger one is drawn.
    Gesture({{5, 5}, {40, 35}, {80, 40}});
    const auto outlines = Outlines();
    // Without this the loop below would pass even if no band had been drawn.
    ASSERT_FALSE(outlines.empty());
    for (const auto& [points, count] : outlines)
        EXPECT_EQ(count % 2, 0);
    // The two objects selected have their handles drawn.
    EXPECT_FALSE(host.window.Immediate().FiguresOf(DrawnFigure::Type::Rectangle).empty());
    EXPECT_GT(host.menuUpdates, 0);
}

TEST_F(BandSelectionTest, AClickIsStillAClickAndAPressOnAnObjectNoBand) {
    // Press and release on an empty spot.
    Gesture({{100, 100}});
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Outlines().empty());
    Gesture({{20, 20}});
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, false, false}));

    // From an object with nothing selected there is no band: the release
    // is the click it always was.
    Run(commands::kDeselectAll);
    // Forget the earlier drawing, so that only the next gesture is looked at.
    host.window.Immediate().Clear();
    Gesture({{20, 20}, {40, 25}, {60, 20}});
    EXPECT_TRUE(Outlines().empty());
    // The drag starts on A and ends on B, and B is the one selected: the click counts where the
    // button is released.
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, true, false}));
}

TEST_F(BandSelectionTest, WithASelectionAPressOutsideItStillRotates) {
    // The selection made here is what turns the same kind of drag from a band into a rotation.
    editor.Drawing().At(0).SetSelected(true);
    Gesture({{100, 100}, {120, 90}, {140, 80}});
    EXPECT_FALSE(editor.Drawing().At(1).IsSelected());
    EXPECT_TRUE(editor.Undo().CanTakeBack()); // the rotation is a change
}

TEST_F(BandSelectionTest, EscapeTakesTheBandAwayAndSelectsNothing) {
    host.window.SetPointer({5, 5});
    editor.Press({});
    host.window.SetPointer({80, 40});
    editor.Move({});
    // No release follows. The same drag carried through to its release would have selected A and
    // B.
    editor.KeyDown(Key::Escape);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false}));
    // The band still showing when Escape is pressed must be drawn once more to remove it, or its
    // count would stay odd.
    for (const auto& [points, count] : Outlines())
        EXPECT_EQ(count % 2, 0);
}

} // namespace
} // namespace zolt::testing
