/*
 * Describes the dialog that lists recovery copies and offers to recover or discard them. The
 * template is built once, on the first call, and kept until the program ends.
 */
#include "resources/RecoveryDialogs.h"

#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeRecoverDrawings() {
    DialogTemplate d{"RECOVER_DRAWINGS", std::string(texts::kRecoverCaption), 260, 132, {}};
    auto& c = d.controls;
    c.push_back(Label("&Drawings not saved when ZOLT last stopped:", {6, 6, 248, 10}));
    c.push_back(List(recovery_ids::kCopyList, {6, 18, 248, 86}));
    // kRecover is the OK button's id, which makes this the default button. The three buttons stand
    // 59 apart.
    c.push_back(Button(recovery_ids::kRecover, "&Recover", {48, 112, kButtonWidth, kButtonHeight}));
    c.push_back(
        Button(recovery_ids::kDiscard, "&Discard", {107, 112, kButtonWidth, kButtonHeight}));
    c.push_back(Button(kCancelButtonId, "Cancel", {166, 112, kButtonWidth, kButtonHeight}));
    return d;
}

} // namespace

const DialogTemplate& RecoverDrawingsDialog() {
    static const DialogTemplate dialog = MakeRecoverDrawings();
    return dialog;
}

} // namespace zolt
