#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zolt {

class DrawingEditor;

// Whether a command does nothing while a panel mode is pending: the 1.5
// edition's modes work on the drawing and its selection, so the commands
// that replace, free or reselect what they work on wait. (No mode is ever
// pending in the 2.0 edition.)
enum class WhileModePending { Runs, Waits };

// One row of a command table: what the command does to its target, when its
// menu item is enabled (no rule: the menu update leaves the item alone), and
// whether it waits while a mode is pending.
template <typename Target> struct CommandRow {
    std::function<void(Target&)> run;
    std::function<bool(const DrawingEditor&)> enabled;
    WhileModePending whileModePending = WhileModePending::Runs;
};

// The commands a target answers, by menu id: the editor's (each feature
// registers its own), the 2.0 frame's and the 1.5 main window's own. Running
// a command and updating the menu both read the table.
template <typename Target> class CommandTableFor {
public:
    using Row = CommandRow<Target>;

    void Register(int id, Row row) { rows_[id] = std::move(row); }
    // Gives a registered command another enable rule (an edition whose menu
    // enables the item differently).
    void SetEnableRule(int id, std::function<bool(const DrawingEditor&)> enabled) {
        rows_.at(id).enabled = std::move(enabled);
    }

    bool Has(int id) const { return rows_.count(id) != 0; }
    // The row of a command, or null when the table has no such id.
    const Row* Find(int id) const {
        const auto found = rows_.find(id);
        return found == rows_.end() ? nullptr : &found->second;
    }

    // Runs the command; false when the table has no such id.
    bool Run(int id, Target& target) const {
        const Row* row = Find(id);
        if (row == nullptr)
            return false;
        row->run(target);
        return true;
    }
    // Whether the command's item is enabled now (true for a command without
    // a rule, false for an unknown id).
    bool IsEnabled(int id, const DrawingEditor& editor) const {
        const Row* row = Find(id);
        return row != nullptr && (!row->enabled || row->enabled(editor));
    }
    // Whether the command does nothing while a mode is pending (false for an
    // unknown id).
    bool WaitsWhileModePending(int id) const {
        const Row* row = Find(id);
        return row != nullptr && row->whileModePending == WhileModePending::Waits;
    }
    // (id, enabled) of every command that has a rule, in id order, added to
    // states.
    void AddMenuStates(const DrawingEditor& editor,
                       std::vector<std::pair<int, bool>>& states) const {
        for (const auto& [id, row] : rows_)
            if (row.enabled)
                states.emplace_back(id, row.enabled(editor));
    }
    std::vector<std::pair<int, bool>> MenuStates(const DrawingEditor& editor) const {
        std::vector<std::pair<int, bool>> states;
        AddMenuStates(editor, states);
        return states;
    }
    // Every id the table answers, in id order.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& entry : rows_)
            ids.push_back(entry.first);
        return ids;
    }

private:
    std::map<int, Row> rows_;
};

// The editor's commands, which every edition builds from the features'
// registrations (commands/EditorCommands.h).
using EditorCommand = CommandRow<DrawingEditor>;
using CommandTable = CommandTableFor<DrawingEditor>;

} // namespace zolt
