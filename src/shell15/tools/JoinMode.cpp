/*
 * Runs the join tool in stages: a press that chooses a stroke moves the mode on, and the release
 * after the second choice makes the join.
 */
#include "shell15/tools/JoinMode.h"

#include "editor/DrawingEditor.h"
#include "shell15/tools/PanelModeHost.h"
#include "shell15/window/MainWindowPainter.h"

namespace zolt {

bool JoinMode::HasTwoSelected() const {
    return CountSelected(editor_.Drawing()).Total() >= 2;
}

bool JoinMode::Arm() {
    if (!HasTwoSelected())
        return false;
    stage_ = Stage::ChoosingFirst;
    return true;
}

bool JoinMode::Quit() {
    // BothChosen passes this test, so Escape can still cancel between the second press and its
    // release.
    if (stage_ == Stage::Idle || stage_ == Stage::Done)
        return false;
    join_.Cancel();
    stage_ = Stage::Done;
    return true;
}

void JoinMode::Press(IntPoint p, KeyState keys) {
    if (stage_ != Stage::ChoosingFirst && stage_ != Stage::ChoosingSecond)
        return;
    const bool marking = host_.SelectorsDisplayed();
    join_.SetMarkingFirst(marking);
    join_.Press(p, keys);
    // The stage advances just when the tool reports a chosen stroke; a press that finds none
    // leaves it alone, and the user can try again. The else keeps one press from passing through
    // both stages.
    if (stage_ == Stage::ChoosingFirst && join_.FirstChosen() != nullptr) {
        stage_ = Stage::ChoosingSecond;
        if (marking)
            host_.KeepPanelWhole(SelectorAreaAt(join_.FirstChosen()->anchor));
    } else if (stage_ == Stage::ChoosingSecond && join_.SecondChosen() != nullptr) {
        stage_ = Stage::BothChosen;
    }
}

void JoinMode::Release(IntPoint p, KeyState keys) {
    if (stage_ == Stage::BothChosen) {
        join_.Release(p, keys);
        stage_ = Stage::Done;
        return;
    }
    // Still choosing: with fewer than two objects selected there is
    // nothing to join, and the mode ends.
    if (stage_ == Stage::ChoosingFirst && !HasTwoSelected()) {
        join_.Cancel();
        Forget();
    }
}

} // namespace zolt
