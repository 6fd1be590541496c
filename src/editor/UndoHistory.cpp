#include "editor/UndoHistory.h"

#include <algorithm>

namespace zolt {

namespace {

std::size_t StepBytes(const HistoryStep& step) {
    return step.change.HeldBytes() +
           (step.selectedAfter.capacity() + step.selectedBefore.capacity()) * sizeof(std::int32_t);
}

} // namespace

void UndoHistory::SetSteps(std::int32_t steps) {
    limit_ = std::max(steps, std::int32_t(1));
    DropOldestBeyondLimits();
}

void UndoHistory::Add(HistoryStep step) {
    // What was undone cannot be made again after a new change.
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    step.bytes = StepBytes(step);
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    DropOldestBeyondLimits();
}

HistoryStep* UndoHistory::NextUndo() {
    return CanUndo() ? &steps_[done_ - 1] : nullptr;
}

HistoryStep* UndoHistory::NextRedo() {
    return CanRedo() ? &steps_[done_] : nullptr;
}

void UndoHistory::SteppedBack() {
    if (!CanUndo())
        return;
    --done_;
    Recount(steps_[done_]);
}

void UndoHistory::SteppedForward() {
    if (!CanRedo())
        return;
    Recount(steps_[done_]);
    ++done_;
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
}

void UndoHistory::Recount(HistoryStep& step) {
    bytes_ -= step.bytes;
    step.bytes = StepBytes(step);
    bytes_ += step.bytes;
}

void UndoHistory::DropOldestBeyondLimits() {
    // The oldest done step goes first; when every step is undone, the
    // redo furthest away (a redo needs the ones before it). The one step
    // left stays, however much it holds.
    while (steps_.size() > std::size_t(limit_) || (bytes_ > memoryLimit_ && steps_.size() > 1)) {
        if (done_ > 0) {
            bytes_ -= steps_.front().bytes;
            steps_.pop_front();
            --done_;
        } else {
            bytes_ -= steps_.back().bytes;
            steps_.pop_back();
        }
    }
}

} // namespace zolt
