#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zolt {

class DrawingEditor;

// One menu command of an editor: what it does, and when its menu item is
// enabled (no rule: the menu update leaves the item alone).
struct EditorCommand {
    std::function<void(DrawingEditor&)> run;
    std::function<bool(const DrawingEditor&)> enabled;
};

// The commands an editor answers, by menu id. Each feature registers its
// own commands in one place; running a command and updating the menu both
// read this table.
class CommandTable {
public:
    void Register(int id, EditorCommand command) { commands_[id] = std::move(command); }
    // Gives a registered command another enable rule (an edition whose menu
    // enables the item differently).
    void SetEnableRule(int id, std::function<bool(const DrawingEditor&)> enabled) {
        commands_[id].enabled = std::move(enabled);
    }
    bool Has(int id) const { return commands_.count(id) != 0; }

    // Runs the command; false when the table has no such id.
    bool Run(int id, DrawingEditor& editor) const;
    // Whether the command's item is enabled now (true for a command without
    // a rule, false for an unknown id).
    bool IsEnabled(int id, const DrawingEditor& editor) const;
    // (id, enabled) of every command that has a rule, in id order.
    std::vector<std::pair<int, bool>> MenuStates(const DrawingEditor& editor) const;

private:
    std::map<int, EditorCommand> commands_;
};

} // namespace zolt
