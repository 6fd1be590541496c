#include "editor/UndoHistory.h"

#include "EditorFixture.h"

#include <sstream>
#include <string>

namespace zolt::testing {
namespace {

using namespace commands;

// The editor with an undo history of some steps, on a drawing of two
// strokes: A at x = 10, selected, and B at x = 50.
class HistoryFixture : public EditorTest {
protected:
    void StartWithSteps(std::int32_t steps) {
        preferences.undoSteps = steps;
        editor.ApplyPreferences();
        AddStroke({10, 10, 30, 30}, true);
        AddStroke({50, 10, 70, 30}, false);
    }

    // Plays the words of a script: move (the selection 100 to the right, as
    // the drag frame does), copy, paste, cut, delete, draw (a new stroke),
    // undo, redo, all (Select All), none (De-select All).
    void Play(const std::string& script) {
        std::istringstream words(script);
        std::string word;
        while (words >> word) {
            if (word == "move")
                editor.Edit(ChangeScope::Selected(), [&] {
                    for (DrawingObject& object : editor.Drawing())
                        if (object.IsSelected())
                            object.Shift(100, 0);
                });
            else if (word == "draw")
                Draw();
            else
                Run(CommandOf(word));
        }
    }

    void Draw() {
        auto stroke = std::make_unique<Stroke>();
        const double x = 300 + 20 * drawn_++;
        stroke->AddMark(BrushMark(x, 100, x, 110, kBlack));
        stroke->AddMark(BrushMark(x + 10, 100, x + 10, 110, kBlack));
        editor.InsertNewObject(std::move(stroke));
    }

    static int CommandOf(const std::string& word) {
        const std::map<std::string, int> ids{
            {"copy", kCopy}, {"paste", kPaste}, {"cut", kCut},       {"delete", kDelete},
            {"undo", kUndo}, {"redo", kRedo},   {"all", kSelectAll}, {"none", kDeselectAll}};
        return ids.at(word);
    }

    // The drawing as the left edges of its objects, back to front, "*" after
    // each selected one: "10* 50".
    std::string Drawing() const {
        std::string shown;
        for (const DrawingObject& object : editor.Drawing()) {
            if (!shown.empty())
                shown += ' ';
            shown += std::to_string(int(object.bounds.left)) + (object.IsSelected() ? "*" : "");
        }
        return shown;
    }

private:
    int drawn_ = 0;
};

struct HistoryCase {
    const char* name;
    std::int32_t steps;
    const char* script;
    const char* drawing; // what the drawing is afterwards
    bool undo;           // whether Undo and Redo are offered then
    bool redo;

    friend void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }
};

class UndoHistoryTest : public HistoryFixture, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(UndoHistoryTest, WalksTheChangesBackAndForth) {
    const HistoryCase& c = GetParam();
    StartWithSteps(c.steps);
    Play(c.script);
    EXPECT_EQ(Drawing(), c.drawing);
    EXPECT_EQ(editor.IsCommandEnabled(kUndo), c.undo);
    EXPECT_EQ(editor.IsCommandEnabled(kRedo), c.redo);
    // The menu was told as much.
    EXPECT_EQ(host.items[kUndo], c.undo);
    EXPECT_EQ(host.items[kRedo], c.redo);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, UndoHistoryTest,
    ::testing::Values(
        HistoryCase{"MoveUndone", 10, "move undo", "10* 50", false, true},
        HistoryCase{"MoveRedone", 10, "move undo redo", "110* 50", true, false},
        HistoryCase{"SecondMoveUndone", 10, "move move undo", "110* 50", true, true},
        HistoryCase{"EveryMoveUndoneAndNoMore", 10, "move move undo undo undo", "10* 50", false,
                    true},
        HistoryCase{"RedoneInTurn", 10, "move move undo undo redo redo redo", "210* 50", true,
                    false},
        HistoryCase{"NewChangeDropsWhatWasUndone", 10, "move move undo undo all move redo",
                    "110* 150*", true, false},
        HistoryCase{"SelectingIsNoStepAndUndoGivesTheSelectionBack", 10, "move all undo", "10* 50",
                    false, true},
        HistoryCase{"RedoGivesTheSelectionAfterTheChange", 10, "move all undo none redo", "110* 50",
                    true, false},
        HistoryCase{"DeleteUndone", 10, "delete undo", "10* 50", false, true},
        HistoryCase{"DeleteRedone", 10, "delete undo redo", "50", true, false},
        HistoryCase{"RedoAfterSelectingTakesOutWhatUndoGaveBack", 10, "delete undo none redo undo",
                    "10* 50", false, true},
        HistoryCase{"CutUndoneAndRedone", 10, "cut undo redo undo", "10* 50", false, true},
        HistoryCase{"SecondPasteUndone", 10, "copy paste paste undo", "10 50 22*", true, true},
        HistoryCase{"PastesUndoneAndOneRedone", 10, "copy paste paste undo undo redo", "10 50 22*",
                    true, true},
        HistoryCase{"NewObjectsAreSteps", 10, "draw draw draw undo undo redo", "10 50 300 320*",
                    true, true},
        HistoryCase{"FirstNewObjectUndoneGivesTheSelectionBack", 10, "draw undo", "10* 50", false,
                    true},
        HistoryCase{"TheStepsCapDropsTheOldest", 2, "move move move undo undo undo", "110* 50",
                    false, true},
        HistoryCase{"OneStepHasNoRedo", 1, "move undo redo", "10* 50", false, false},
        HistoryCase{"OneStepKeepsNewObjectsOutOfUndo", 1, "draw undo", "10 50 300*", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryFixture, NewAndOpenStartAnEmptyHistory) {
    StartWithSteps(10);
    Play("move move undo");
    editor.StartNewDrawing();
    EXPECT_FALSE(editor.IsCommandEnabled(kUndo));
    EXPECT_FALSE(editor.IsCommandEnabled(kRedo));
    EXPECT_EQ(editor.Undo().History().Count(), 0u);

    AddStroke({10, 10, 30, 30}, true);
    Play("move");
    editor.LoadFile(std::string(ZOLT_TEST_DATA) + "/two-marks.zld");
    EXPECT_FALSE(host.items[kUndo]);
    EXPECT_EQ(editor.Undo().History().Count(), 0u);
}

TEST_F(HistoryFixture, ChangingTheStepsTakesEffectAtOnce) {
    StartWithSteps(10);
    Play("move move move");
    // Fewer steps: the oldest go.
    preferences.undoSteps = 2;
    editor.ApplyPreferences();
    EXPECT_EQ(editor.Undo().History().Count(), 2u);
    Play("undo undo undo");
    EXPECT_EQ(Drawing(), "110* 50");
    // One step again: the history is forgotten and there is no Redo.
    preferences.undoSteps = 1;
    editor.ApplyPreferences();
    EXPECT_FALSE(host.items[kUndo]);
    EXPECT_FALSE(host.items[kRedo]);
    Play("move undo");
    EXPECT_EQ(Drawing(), "110* 50");
}

TEST_F(HistoryFixture, UndoRepaintsWhatTheStepChanged) {
    StartWithSteps(10);
    Play("move");
    host.window.RunPendingPaint();
    Play("undo");
    // The stroke where it was and where it is, with the repaint margin.
    const IntRect pending = host.window.PendingArea();
    EXPECT_TRUE(pending.Contains({5, 5}));
    EXPECT_TRUE(pending.Contains({125, 35}));
    EXPECT_FALSE(pending.Contains({300, 300}));
    EXPECT_TRUE(editor.File().modified);

    // Redo after the selection changed repaints both places again.
    Play("none");
    host.window.RunPendingPaint();
    ASSERT_TRUE(host.window.PendingArea().IsEmpty());
    Play("redo");
    EXPECT_TRUE(host.window.PendingArea().Contains({15, 15}));
    EXPECT_TRUE(host.window.PendingArea().Contains({125, 25}));
    EXPECT_EQ(Drawing(), "110* 50");
}

// Random edits and selections, then every step undone and made again:
// each Undo gives the drawing and selection there were before its change,
// each Redo the ones after it.
class RandomHistoryTest : public HistoryFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    // The drawing with every object's kind, bounds and selected flag.
    std::string State() const {
        std::string shown;
        for (const DrawingObject& object : editor.Drawing()) {
            const RealRect& b = object.bounds;
            shown += std::to_string(int(object.Kind())) + ":" + std::to_string(int(b.left)) + "," +
                     std::to_string(int(b.top)) + "," + std::to_string(int(b.right)) +
                     (object.IsSelected() ? "* " : " ");
        }
        return shown;
    }
};

TEST_P(RandomHistoryTest, UndoAndRedoGiveEveryStateBackInTurn) {
    StartWithSteps(1000);
    AddStroke({90, 40, 95, 60}, false);
    std::uint32_t seed = GetParam();
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::vector<std::string> before;
    std::vector<std::string> after;
    const auto change = [&](const char* word) {
        before.push_back(State());
        Play(word);
        after.push_back(State());
    };
    for (int i = 0; i < 200; ++i) {
        const bool anySelected = CountSelected(editor.Drawing()).Total() > 0;
        switch (next(8)) {
        case 0:
            if (anySelected)
                change("move");
            break;
        case 1:
            if (anySelected)
                change("delete");
            break;
        case 2:
            if (anySelected) {
                Play("copy");
                change("paste");
            }
            break;
        case 3:
            if (anySelected)
                change("cut");
            break;
        case 4:
            change("draw");
            break;
        case 5:
            Play("all");
            break;
        case 6:
            Run(kToggleAll);
            break;
        default:
            Play("none");
            break;
        }
    }
    ASSERT_GT(before.size(), 30u);
    EXPECT_EQ(editor.Undo().History().Count(), before.size());
    for (std::size_t i = before.size(); i-- > 0;) {
        Play("undo");
        ASSERT_EQ(State(), before[i]) << "undo of step " << i;
    }
    EXPECT_FALSE(editor.IsCommandEnabled(kUndo));
    for (std::size_t i = 0; i < after.size(); ++i) {
        Play("redo");
        ASSERT_EQ(State(), after[i]) << "redo of step " << i;
    }
    EXPECT_FALSE(editor.IsCommandEnabled(kRedo));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistoryTest, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// What one step holds does not grow with the drawing: a paste of seven
// objects holds their count and the selection it replaced, not a copy of
// the drawing.
TEST_F(HistoryFixture, AStepsMemoryDoesNotGrowWithTheDrawing) {
    const auto pasteStepBytes = [this](int objectsBefore) {
        editor.StartNewDrawing();
        for (int i = 0; i < objectsBefore; ++i)
            AddStroke({i % 500, 10, i % 500 + 5, 15}, false);
        pasteBuffer.FreeAll();
        for (int i = 0; i < 7; ++i) {
            AddStroke({600 + 10 * i, 10, 605 + 10 * i, 15}, true).DuplicateInto(pasteBuffer, 0);
        }
        Run(kPaste);
        EXPECT_EQ(editor.Undo().History().Count(), 1u);
        return editor.Undo().History().Bytes();
    };
    preferences.undoSteps = 10;
    editor.ApplyPreferences();
    const std::size_t small = pasteStepBytes(10);
    const std::size_t large = pasteStepBytes(10000);
    EXPECT_EQ(small, large);
    EXPECT_LT(small, std::size_t(1024));

    // Pasted again and undone, the step keeps the seven copies for Redo,
    // whatever else the drawing holds.
    Run(kUndo);
    EXPECT_LT(editor.Undo().History().Bytes(), std::size_t(7 * 1024));
}

// A history of steps that each hold a stroke's copy, under a small memory
// limit.
TEST(UndoHistoryLimitTest, TheMemoryLimitDropsTheOldestButKeepsTheNewest) {
    ObjectCollection drawing;
    auto stroke = std::make_unique<Stroke>();
    for (int i = 0; i < 1000; ++i)
        stroke->AddMark(BrushMark(i, 0, i, 10, kBlack));
    stroke->SetSelected(true);
    ASSERT_TRUE(drawing.Append(std::move(stroke)));
    const auto step = [&drawing] {
        return HistoryStep{Change::Before(ChangeScope::Selected(), drawing), {0}, {}, 0};
    };
    const std::size_t oneStep = Change::Before(ChangeScope::Selected(), drawing).HeldBytes();
    ASSERT_GT(oneStep, 1000 * sizeof(BrushMark));

    UndoHistory history(100, 3 * oneStep + oneStep / 2);
    for (int i = 0; i < 5; ++i)
        history.Add(step());
    EXPECT_EQ(history.Count(), 3u);
    EXPECT_EQ(history.Done(), 3u);
    EXPECT_LE(history.Bytes(), 3 * oneStep + oneStep / 2);

    UndoHistory tiny(100, oneStep / 2);
    tiny.Add(step());
    tiny.Add(step());
    EXPECT_EQ(tiny.Count(), 1u); // the newest stays, however much it holds
}

TEST(UndoHistoryLimitTest, FewerStepsDropTheOldestDoneOrTheFurthestRedo) {
    UndoHistory history(10);
    for (int i = 0; i < 4; ++i)
        history.Add({});
    history.SteppedBack();
    history.SetSteps(2);
    // Of three done and one undone, the two oldest done went.
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.Done(), 1u);
    history.SteppedBack();
    history.SetSteps(1);
    // Nothing is done: the redo furthest away goes, the next one stays.
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.Done(), 0u);
    EXPECT_TRUE(history.CanRedo());
}

} // namespace
} // namespace zolt::testing
