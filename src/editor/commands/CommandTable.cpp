/*
 * Looks up menu commands by id to run them, to tell whether one is enabled and to list enable
 * states for the menu.
 */
#include "editor/commands/CommandTable.h"

namespace zolt {

bool CommandTable::Run(int id, DrawingEditor& editor) const {
    const auto found = commands_.find(id);
    if (found == commands_.end())
        return false;
    // A command without an action still counts as known and gives true.
    if (found->second.run)
        found->second.run(editor);
    return true;
}

bool CommandTable::IsEnabled(int id, const DrawingEditor& editor) const {
    const auto found = commands_.find(id);
    if (found == commands_.end())
        return false;
    return !found->second.enabled || found->second.enabled(editor);
}

std::vector<std::pair<int, bool>> CommandTable::MenuStates(const DrawingEditor& editor) const {
    std::vector<std::pair<int, bool>> states;
    // Commands without a rule are left out, though IsEnabled answers true for them.
    for (const auto& [id, command] : commands_)
        if (command.enabled)
            states.emplace_back(id, command.enabled(editor));
    return states;
}

} // namespace zolt
