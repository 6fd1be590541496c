#pragma once

#include "editor/preferences/Preferences.h"
#include "model/FieldRange.h"
#include "model/TransferBinding.h"
#include "platform/DialogTemplate.h"
#include "platform/SettingsStore.h"

#include <span>
#include <string_view>
#include <variant>

namespace zolt {

// The values the number preferences take.
inline constexpr FieldRange kUndoStepsRange{1, 1000};
inline constexpr FieldRange kRecoverySecondsRange{1, 600};

// A whole number in a range (a number field of the dialog), or a yes or
// no (a check box).
struct NumberPreference {
    std::int32_t Preferences::*value;
    FieldRange range;
};
struct CheckPreference {
    bool Preferences::*value;
};

// One preference: the control of PREFERENCES that edits it, its name in
// the preferences file and its place in the record.
struct PreferenceField {
    ControlId control;
    std::string_view name;
    std::variant<NumberPreference, CheckPreference> kind;
};

// Every preference, in the order the dialog creates its controls.
std::span<const PreferenceField> PreferenceFields();

// The controls of PREFERENCES bound to the record.
TransferBinding PreferencesBinding(Preferences& preferences);

// The record as the preferences file keeps it: each value under its name,
// written as the dialog shows it.
SettingsValues PreferenceValues(const Preferences& preferences);

// The preferences the values of a file hold; a name the file does not
// have keeps its default, and so does a value that is no number in the
// range (or no 0 or 1). False when a value was of no use.
bool TakePreferenceValues(const SettingsValues& values, Preferences& preferences);

} // namespace zolt
