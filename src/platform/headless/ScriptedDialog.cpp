/*
 * Plays a dialog without a screen, from a script of steps separated by semicolons. The constructor
 * builds a state for each control that has an id; Play lets the session set the controls up, then
 * runs the steps until one closes the dialog. Clicks, list choices and OK presses change the state
 * and then call the session, which reads and changes the same controls through the dialog's own
 * methods. A step that cannot be carried out is noted in the record and the play goes on.
 */
#include "platform/headless/ScriptedDialog.h"

#include <cctype>
#include <charconv>
#include <locale>
#include <sstream>

namespace zolt::testing {

namespace {

// Strips spaces and tabs only; a blank string comes back empty.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Splits a script at the ";" that stand outside quotes.
std::vector<std::string> SplitSteps(const std::string& script) {
    std::vector<std::string> steps;
    std::string step;
    bool quoted = false;
    for (const char c : script) {
        // A doubled quote flips this twice and so leaves it as it was: "103 := 'a'';b'; OK" splits
        // into "103 := 'a'';b'" and "OK".
        if (c == '\'')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            steps.push_back(Trim(step));
            step.clear();
        } else {
            step += c;
        }
    }
    // The last step has no semicolon after it. An empty script therefore gives one empty step,
    // which Play skips.
    steps.push_back(Trim(step));
    return steps;
}

// The whole of word as a number of digits.
bool ParseWhole(const std::string& word, int& value) {
    // Requiring a leading digit rejects "-1", which from_chars would accept. The cast is needed
    // because isdigit is undefined for negative char values.
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])))
        return false;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // Both tests are needed: the first catches a number too large for int, the second trailing
    // characters, as in "12x".
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseId(const std::string& word, ControlId& id) {
    int value = 0;
    if (!ParseWhole(word, value))
        return false;
    id = ControlId(value);
    return true;
}

// The text between the quotes of "'...'", with '' standing for one quote.
bool ParseQuoted(const std::string& s, std::string& text) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() < 2 || s.front() != '\'' || s.back() != '\'')
        return false;
    text.clear();
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        text += s[i];
        // Skips the second quote of a pair, so 'it''s' gives it's. The bound keeps the closing
        // quote from being taken as half of a pair.
        if (s[i] == '\'' && i + 2 < s.size() && s[i + 1] == '\'')
            ++i;
    }
    return true;
}

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::StaticText && kind != ControlKind::GroupBox &&
           kind != ControlKind::SwatchButton;
}

} // namespace

ScriptedDialog::ScriptedDialog(const DialogTemplate& dialog, DialogSession& session, Hooks hooks)
    : dialog_(dialog), session_(session), hooks_(std::move(hooks)) {
    run_.name = dialog.name;
    run_.caption = dialog.caption;
    for (const ControlTemplate& control : dialog.controls) {
        // Controls without an id cannot be named by a script or the session, so they get no state.
        if (control.id == kNoControlId)
            continue;
        ScriptedControl& state = controls_[control.id];
        // Points into the template, and so does the copy Play puts in the record; the template
        // must live as long as either pointer is used.
        state.control = &control;
        // An edit starts empty whatever text its template carries; the session can fill it in
        // Start.
        state.text = IsEditKind(control.kind) ? std::string() : control.text;
        state.enabled = !control.disabled;
        // The first enabled control that can take the focus gets it, in template order. If there
        // is none, focus_ stays kNoControlId.
        if (focus_ == kNoControlId && state.enabled && TakesFocus(control.kind))
            focus_ = control.id;
    }
}

ScriptedControl* ScriptedDialog::Find(ControlId id) {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

const ScriptedControl* ScriptedDialog::Find(ControlId id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

DialogResult ScriptedDialog::Play(const std::string& script) {
    session_.Start(*this);
    // Stands unless an OK press is accepted, so a script that simply runs out counts as cancelled.
    run_.result = DialogResult::Cancel;
    for (const std::string& step : SplitSteps(script)) {
        if (step.empty())
            continue;
        if (!Step(step))
            break;
    }
    run_.focus = focus_;
    run_.controls = controls_;
    return run_.result;
}

// Returns whether the dialog stays open. A refused OK returns true, so in "OK; 103 := '5'; OK" the
// later steps still run and can correct the input.
bool ScriptedDialog::Step(const std::string& step) {
    if (step == "OK")
        return !PressOk();
    if (step == "Cancel")
        return false;
    std::istringstream words(step);
    words.imbue(std::locale::classic());
    std::string verb, first, second;
    words >> verb >> first >> second;
    ControlId id = kNoControlId;
    if (verb == "click" && ParseId(first, id)) {
        if (id == kOkButtonId)
            return !PressOk();
        if (id == kCancelButtonId)
            return false;
        if (ScriptedControl* control = Find(id); control && control->enabled) {
            Click(*control);
            return true;
        }
    } else if (verb == "select" && ParseId(first, id)) {
        ScriptedControl* control = Find(id);
        int index = -1;
        if (control && control->enabled && ParseWhole(second, index) && Choose(*control, index))
            return true;
    } else if (const auto assign = step.find(":="); assign != std::string::npos) {
        // Searching the whole step rather than its words makes the spaces around ":=" optional.
        // The first ":=" is the one that splits, so a quoted value may contain another.
        ScriptedControl* control = ParseId(Trim(step.substr(0, assign)), id) ? Find(id) : nullptr;
        if (control && control->enabled && Assign(*control, Trim(step.substr(assign + 2))))
            return true;
    }
    // Reached by unknown verbs, ids that are not found, disabled controls and values the control
    // does not take.
    run_.ignoredSteps.push_back(step);
    return true;
}

// "ID := VALUE": quoted text into an edit, 1 or 0 into a check box or
// radio button, an item index into a list.
bool ScriptedDialog::Assign(ScriptedControl& control, const std::string& value) {
    const ControlKind kind = control.control->kind;
    if (IsEditKind(kind)) {
        std::string text;
        if (!ParseQuoted(value, text))
            return false;
        focus_ = control.control->id;
        // Goes through SetText so that the length limit applies to typed text as well. No
        // ControlUsed call is made for it.
        SetText(control.control->id, text);
        return true;
    }
    int number = -1;
    if (!ParseWhole(value, number))
        return false;
    if (IsListKind(kind))
        return Choose(control, number);
    if ((kind != ControlKind::CheckBox && kind != ControlKind::RadioButton) || number > 1)
        return false;
    const bool checked = number == 1;
    focus_ = control.control->id;
    if (kind == ControlKind::RadioButton && checked)
        Click(control); // the others of its group clear
    else if (kind == ControlKind::RadioButton)
        SetChecked(control.control->id, false); // no click clears one: set straight
    else if (control.checked != checked)
        Click(control); // a click toggles a check box
    return true;
}

// Selects item index of a list as the user does, telling the session.
bool ScriptedDialog::Choose(ScriptedControl& control, int index) {
    if (!IsListKind(control.control->kind) || index < 0 || index >= int(control.items.size()))
        return false;
    focus_ = control.control->id;
    // Set before the session is told, so that SelectedItem already gives the new index inside
    // ControlUsed.
    control.selected = index;
    session_.ControlUsed(*this, control.control->id, ControlEvent::SelectionChanged);
    return true;
}

bool ScriptedDialog::PressOk() {
    ++run_.okPresses;
    const bool accepted = session_.Accept(*this);
    // Runs after Accept, whether it accepted or refused, so the hook sees the focus and text
    // selection that Accept left behind.
    if (hooks_.okHandled)
        hooks_.okHandled(*this);
    if (accepted)
        run_.result = DialogResult::Ok;
    return accepted;
}

// Focus and check state change first, so the session sees the result of the click when ControlUsed
// runs. Other kinds of control only take the focus and report the click.
void ScriptedDialog::Click(ScriptedControl& control) {
    focus_ = control.control->id;
    if (control.control->kind == ControlKind::CheckBox)
        SetChecked(control.control->id, !control.checked);
    else if (control.control->kind == ControlKind::RadioButton)
        SetChecked(control.control->id, true);
    session_.ControlUsed(*this, control.control->id, ControlEvent::Clicked);
}

std::string ScriptedDialog::Text(ControlId id) const {
    const ScriptedControl* control = Find(id);
    return control ? control->text : std::string();
}

void ScriptedDialog::SetText(ControlId id, std::string_view text) {
    ScriptedControl* control = Find(id);
    if (!control)
        return;
    const std::int32_t limit = control->control->maxChars;
    // Only edits are cut, and only when the limit is above 0: with a limit of 3, "2010" becomes
    // "201". The count is in bytes.
    if (IsEditKind(control->control->kind) && limit > 0 && text.size() > std::size_t(limit))
        text = text.substr(0, std::size_t(limit));
    control->text = std::string(text);
    control->textAllSelected = false;
}

bool ScriptedDialog::IsChecked(ControlId id) const {
    const ScriptedControl* control = Find(id);
    return control && control->checked;
}

void ScriptedDialog::SetChecked(ControlId id, bool checked) {
    ScriptedControl* control = Find(id);
    if (!control)
        return;
    control->checked = checked;
    const ControlTemplate& t = *control->control;
    // Checking one radio button clears the others with the same radioGroup number, keeping at most
    // one checked. Unchecking touches no other button, so a group can end up with none checked.
    if (checked && t.kind == ControlKind::RadioButton)
        for (auto& [otherId, other] : controls_)
            if (otherId != id && other.control->kind == ControlKind::RadioButton &&
                other.control->radioGroup == t.radioGroup)
                other.checked = false;
}

bool ScriptedDialog::IsEnabled(ControlId id) const {
    const ScriptedControl* control = Find(id);
    return control && control->enabled;
}

void ScriptedDialog::Enable(ControlId id, bool enabled) {
    if (ScriptedControl* control = Find(id))
        control->enabled = enabled;
}

void ScriptedDialog::SetListItems(ControlId id, const std::vector<std::string>& items) {
    if (ScriptedControl* control = Find(id)) {
        control->items = items;
        // An index into the old items would mean nothing in the new list, so the selection is
        // dropped.
        control->selected = -1;
    }
}

int ScriptedDialog::SelectedItem(ControlId id) const {
    const ScriptedControl* control = Find(id);
    return control ? control->selected : -1;
}

void ScriptedDialog::SelectItem(ControlId id, int index) {
    ScriptedControl* control = Find(id);
    // -1 clears the selection; an index out of range leaves the old one. The session is not told,
    // unlike in Choose.
    if (control && index >= -1 && index < int(control->items.size()))
        control->selected = index;
}

void ScriptedDialog::Repaint(ControlId id) {
    if (ScriptedControl* control = Find(id)) {
        ++control->repaints;
        // The colour is asked for on the spot, so the record holds what the session answered at
        // each repaint, in order.
        run_.repaints.emplace_back(id, session_.OwnerDrawnColour(id, -1));
    }
}

void ScriptedDialog::SelectAllText(ControlId id) {
    ScriptedControl* control = Find(id);
    if (control && IsEditKind(control->control->kind))
        control->textAllSelected = true;
}

void ScriptedDialog::SetFocus(ControlId id) {
    if (Find(id))
        focus_ = id;
}

bool ScriptedDialog::FocusTextAllSelected() const {
    // With no focus this finds nothing, because no state is ever stored under kNoControlId, and
    // the answer is false.
    const ScriptedControl* control = Find(focus_);
    return control && control->textAllSelected;
}

MessageAnswer ScriptedDialog::ShowMessage(std::string_view text, std::string_view caption,
                                          MessageButtons buttons, MessageIcon icon) {
    // Without a hook the answer is Ok, whatever buttons were asked for, and the message is not
    // kept.
    return hooks_.showMessage ? hooks_.showMessage(text, caption, buttons, icon)
                              : MessageAnswer::Ok;
}

} // namespace zolt::testing
