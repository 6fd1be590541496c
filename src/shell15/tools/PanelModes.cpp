/*
 * Builds one tool for each panel mode and arms, finds and ends them for the window. Pending,
 * ForgetDone and ForgetAll dereference every slot of the table, so the constructor has to fill
 * them all. Ending a mode resets its tool but leaves the editor's choice of tool as it stands.
 */
#include "shell15/tools/PanelModes.h"

#include "editor/DrawingEditor.h"
#include "shell15/tools/CutMode.h"
#include "shell15/tools/DragMode.h"
#include "shell15/tools/GroupSelectMode.h"
#include "shell15/tools/JoinMode.h"
#include "shell15/tools/LookMode.h"
#include "shell15/tools/TextPositionMode.h"

namespace zolt {

PanelModes::PanelModes(DrawingEditor& editor, PanelModeHost& host) : editor_(editor) {
    tools_[std::size_t(PanelMode::Drag)] = std::make_unique<DragMode>(editor, host);
    tools_[std::size_t(PanelMode::TextPosition)] = std::make_unique<TextPositionMode>(editor);
    tools_[std::size_t(PanelMode::Cut)] = std::make_unique<CutMode>(editor);
    auto join = std::make_unique<JoinMode>(editor, host);
    // The plain pointer is taken before the move, which empties the local one; it stays good
    // because tools_ owns the join and its slot is not refilled.
    join_ = join.get();
    tools_[std::size_t(PanelMode::Join)] = std::move(join);
    tools_[std::size_t(PanelMode::Look)] = std::make_unique<LookMode>(editor);
    tools_[std::size_t(PanelMode::GroupSelect)] = std::make_unique<GroupSelectMode>(editor, host);
}

PanelModes::~PanelModes() = default;

const ModeTool* PanelModes::Pending() const {
    for (const std::unique_ptr<ModeTool>& tool : tools_)
        if (tool->IsPending())
            return tool.get();
    return nullptr;
}

bool PanelModes::Arm(PanelMode mode) {
    ModeTool& tool = Of(mode);
    // A tool that refuses leaves the editor with the tool it had.
    if (!tool.Arm())
        return false;
    editor_.ChooseTool(tool);
    return true;
}

void PanelModes::ForgetDone() {
    for (const std::unique_ptr<ModeTool>& tool : tools_)
        if (tool->IsDone())
            tool->Forget();
}

void PanelModes::ForgetAll() {
    for (const std::unique_ptr<ModeTool>& tool : tools_)
        tool->Forget();
}

} // namespace zolt
