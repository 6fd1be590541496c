/*
 * Runs the stages shared by the panel's modes and returns the editor to the brush when one is
 * forgotten.
 */
#include "shell15/tools/ModeTool.h"

#include "editor/DrawingEditor.h"
#include "resources/CommandIds15.h"

namespace zolt {

void ModeTool::Forget() {
    BecomeIdle();
    editor_.ChooseTool(ToolKind::Brush);
}

bool ModeTool::KeyDown(Key key) {
    if (key != Key::Escape || !IsPending())
        return false;
    if (Quit())
        editor_.Host().SetMenuItemEnabled(commands15::kCut, false);
    // The key is consumed even if Quit refuses, as it does during a gesture or once the mode is
    // done.
    return true;
}

bool OneClickMode::Arm() {
    stage_ = Stage::Armed;
    Armed();
    return true;
}

bool OneClickMode::Quit() {
    if (stage_ != Stage::Armed)
        return false;
    stage_ = Stage::UnderWay;
    LeaveOff();
    stage_ = Stage::Done;
    return true;
}

void OneClickMode::Press(IntPoint p, KeyState) {
    if (stage_ != Stage::Armed)
        return;
    stage_ = Stage::UnderWay;
    Begin(p);
}

void OneClickMode::Move(IntPoint p, KeyState) {
    if (stage_ == Stage::UnderWay)
        Follow(p);
}

void OneClickMode::Release(IntPoint p, KeyState keys) {
    // A release with no press begun, such as the arming button's own, carries nothing out but
    // still finishes the mode.
    if (stage_ == Stage::UnderWay)
        CarryOut(p, keys);
    else
        LeaveOff();
    stage_ = Stage::Done;
}

} // namespace zolt
