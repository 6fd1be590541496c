#pragma once

#include "editor/Change.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace zolt {

// One step of the undo history: a change made, and which objects were
// selected after it (their positions). Selecting is no step of its own:
// Undo selects those again before it takes the change back, which then
// gives back the selection there was before it (a change of selected
// objects leaves the selection as it is, a whole-drawing change knows what
// it deselected and put on top), and keeps that one for Redo, which selects
// it again before making the change again and then the one after it.
struct HistoryStep {
    Change change;
    std::vector<std::int32_t> selectedAfter;
    std::vector<std::int32_t> selectedBefore; // as the last Undo left it
    std::size_t bytes = 0;                    // what it holds, as last counted
};

// The changes of one drawing that Undo takes back one after another and Redo
// makes again: at most the preferred number of steps, and at most about
// 256 MB of what they hold; the oldest go first. A step added after some
// were undone drops those.
//
//     history.Add(std::move(step));
//     if (HistoryStep* step = history.NextUndo()) {
//         step->change.StepBackIn(drawing);
//         history.SteppedBack();          // now it is the next to redo
//     }
class UndoHistory {
public:
    static constexpr std::size_t kMemoryLimit = std::size_t(256) << 20;

    explicit UndoHistory(std::int32_t steps = 1, std::size_t memoryLimit = kMemoryLimit)
        : limit_(steps), memoryLimit_(memoryLimit) {}

    // Keeps at most steps from now on; the oldest go when there are more.
    void SetSteps(std::int32_t steps);
    std::int32_t Steps() const { return limit_; }

    void Add(HistoryStep step);
    // The step Undo takes back next, and the one Redo makes again next.
    HistoryStep* NextUndo();
    HistoryStep* NextRedo();
    // The next undo was taken back (it is the next redo now), or the next
    // redo made again.
    void SteppedBack();
    void SteppedForward();
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    std::size_t Count() const { return steps_.size(); }
    // How many of them are done (can be undone).
    std::size_t Done() const { return done_; }
    std::size_t Bytes() const { return bytes_; }

private:
    void Recount(HistoryStep& step);
    void DropOldestBeyondLimits();

    std::deque<HistoryStep> steps_;
    std::size_t done_ = 0; // steps_[done_ - 1] is the next undo, steps_[done_] the next redo
    std::size_t bytes_ = 0;
    std::int32_t limit_;
    std::size_t memoryLimit_;
};

} // namespace zolt
