// The undo history: Undo and Redo of a move of one stroke of 16,380 marks in
// the 1,000,000-mark drawing (with ten undo steps), beside the move itself;
// and N pastes of seven objects, with one undo step and with a history, for
// N = 1,000, 2,000 and 3,000 in the same run: the time of a paste must not
// grow with N. (7 x 3,000 objects are more than a drawing holds: from the
// 2,341st paste on each paste finds the drawing full and is told so.)
#include "BenchmarkDrawing.h"
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/CommandIds.h"
#include "resources/SharedStrings.h"

#include <benchmark/benchmark.h>

namespace zolt {
namespace {

// A window that is never painted (its invalidations are dropped now and
// then); the menus are not drawn.
class BenchHost final : public EditorHost {
public:
    Window* HostWindow() override { return &window; }
    void EndText() override {}
    void UpdateMenus() override {}
    void SetMenuItemEnabled(int, bool) override {}
    void ShowFileName(std::string_view) override {}
    const EditionProfile& Edition() const override { return profile; }
    void ShowSelectionChange(Canvas&, const DrawingObject&) override {}

    testing::FakeWindow window{{0, 0, 1920, 1080}};
    EditionProfile profile{ProgramEdition::Zolt20, texts::kUntitled, 11};
};

// One drawing window's editor with the program-wide records around it.
struct BenchEditor {
    explicit BenchEditor(std::int32_t undoSteps) {
        preferences.undoSteps = undoSteps;
        RegisterEditCommands(commands);
        editor = std::make_unique<DrawingEditor>(records, host, commands);
    }

    testing::ScriptedDesktop desktop;
    InteractionState state;
    BrushSettings brushes;
    WorkingOptions options;
    ObjectCollection pasteBuffer{100, 25};
    ObjectRegistry registry = ObjectRegistry::Edition20();
    DialogRecords dialogs;
    Preferences preferences;
    EditorRecords records{desktop,     state,    brushes, options,
                          pasteBuffer, registry, dialogs, preferences};
    BenchHost host;
    CommandTable commands;
    std::unique_ptr<DrawingEditor> editor;
};

// The 1,000,000-mark drawing with its first stroke (16,380 marks) selected
// and moved once.
void MoveTheFirstStroke(DrawingEditor& editor) {
    editor.Edit(ChangeScope::Selected(), [&] { editor.Drawing().At(0).Shift(5, 5); });
}

std::unique_ptr<BenchEditor> MillionMarkEditor() {
    auto bench = std::make_unique<BenchEditor>(10);
    for (std::unique_ptr<Stroke>& stroke : bench::MakeStrokes())
        [[maybe_unused]] const bool added = bench->editor->Drawing().Append(std::move(stroke));
    bench->editor->Drawing().At(0).SetSelected(true);
    return bench;
}

void BM_UndoOfAStrokeMoveInTheMillionMarkDrawing(benchmark::State& state) {
    const auto bench = MillionMarkEditor();
    DrawingEditor& editor = *bench->editor;
    MoveTheFirstStroke(editor);
    for (auto _ : state) {
        editor.Command(commands::kUndo);
        state.PauseTiming();
        editor.Command(commands::kRedo);
        bench->host.window.ClearInvalidations();
        state.ResumeTiming();
    }
    if (editor.Drawing().At(0).GetMarks()->Count() != MarkCollection::kMaxMarks)
        state.SkipWithError("the stroke moved is not one of 16,380 marks");
}
BENCHMARK(BM_UndoOfAStrokeMoveInTheMillionMarkDrawing)->Unit(benchmark::kMillisecond);

void BM_RedoOfAStrokeMoveInTheMillionMarkDrawing(benchmark::State& state) {
    const auto bench = MillionMarkEditor();
    DrawingEditor& editor = *bench->editor;
    MoveTheFirstStroke(editor);
    for (auto _ : state) {
        state.PauseTiming();
        editor.Command(commands::kUndo);
        bench->host.window.ClearInvalidations();
        state.ResumeTiming();
        editor.Command(commands::kRedo);
    }
}
BENCHMARK(BM_RedoOfAStrokeMoveInTheMillionMarkDrawing)->Unit(benchmark::kMillisecond);

// The move itself, for comparison: it copies the stroke into its step.
void BM_StrokeMoveInTheMillionMarkDrawing(benchmark::State& state) {
    const auto bench = MillionMarkEditor();
    DrawingEditor& editor = *bench->editor;
    for (auto _ : state) {
        MoveTheFirstStroke(editor);
        state.PauseTiming();
        bench->host.window.ClearInvalidations();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StrokeMoveInTheMillionMarkDrawing)->Unit(benchmark::kMillisecond);

// Seven objects copied into the paste buffer of an empty drawing, then
// pasted range(0) times; range(1) is the number of undo steps.
void BM_PastesOfSevenObjects(benchmark::State& state) {
    const int pastes = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BenchEditor bench(std::int32_t(state.range(1)));
        DrawingEditor& editor = *bench.editor;
        for (int i = 0; i < 7; ++i) {
            auto stroke = std::make_unique<Stroke>();
            for (int m = 0; m < 20; ++m)
                stroke->AddMark(BrushMark(10 * i + m, 10, 10 * i + m, 20, kBlack));
            stroke->RecomputeBounds();
            stroke->DuplicateInto(bench.pasteBuffer, 0);
        }
        state.ResumeTiming();
        for (int i = 0; i < pastes; ++i) {
            editor.Command(commands::kPaste);
            if (i % 64 == 0)
                bench.host.window.ClearInvalidations();
        }
        state.PauseTiming();
        state.counters["objects"] = double(editor.Drawing().Count());
        state.ResumeTiming();
    }
    // Pastes a second: the same for every N when a paste does not grow
    // with the drawing.
    state.SetItemsProcessed(state.iterations() * pastes);
}
BENCHMARK(BM_PastesOfSevenObjects)
    ->ArgNames({"pastes", "steps"})
    ->ArgsProduct({{1000, 2000, 3000}, {1, 100}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolt

BENCHMARK_MAIN();
