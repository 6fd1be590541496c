/*
 * Ties each preference's dialog control, file name and record member together in one table, from
 * which the dialog's binding, the values to save and the reading of saved values are all derived.
 * Each function walks the table and visits the field's kind, reaching the value through a pointer
 * to member. A new row therefore takes part in all three without further code here.
 */
#include "editor/preferences/PreferenceFields.h"

#include "model/NumberText.h"
#include "resources/PreferencesDialog.h"

#include <array>

namespace zolt {

namespace {

namespace id = preferencesdialog;

// The rows name members, not a record, so one table serves any Preferences object. The names are
// the keys of saved values: after a renaming, a value stored under the old name is no longer
// found.
const std::array kFields{
    PreferenceField{id::kUndoSteps, "undoSteps",
                    NumberPreference{&Preferences::undoSteps, kUndoStepsRange}},
    PreferenceField{id::kKeepRecoveryCopies, "keepRecoveryCopies",
                    CheckPreference{&Preferences::keepRecoveryCopies}},
    PreferenceField{id::kRecoverySeconds, "recoverySeconds",
                    NumberPreference{&Preferences::recoverySeconds, kRecoverySecondsRange}},
    PreferenceField{id::kPressureSize, "pressureSize", CheckPreference{&Preferences::pressureSize}},
    PreferenceField{id::kPressureColour, "pressureColour",
                    CheckPreference{&Preferences::pressureColour}},
    PreferenceField{id::kTiltTurnsNib, "tiltTurnsNib", CheckPreference{&Preferences::tiltTurnsNib}},
    PreferenceField{id::kSteadiness, "steadiness",
                    NumberPreference{&Preferences::steadiness, kSteadinessRange}},
};

// Joins the lambdas into one visitor for std::visit; a kind without a matching lambda does not
// compile.
template <class... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };

} // namespace

std::span<const PreferenceField> PreferenceFields() {
    return kFields;
}

TransferBinding PreferencesBinding(Preferences& preferences) {
    TransferBinding binding;
    for (const PreferenceField& field : kFields) {
        std::visit(Overloaded{
                       [&](const NumberPreference& number) {
                           binding.Number(field.control, preferences.*number.value, number.range);
                       },
                       [&](const CheckPreference& check) {
                           binding.Check(field.control, preferences.*check.value);
                       },
                   },
                   field.kind);
    }
    return binding;
}

SettingsValues PreferenceValues(const Preferences& preferences) {
    SettingsValues values;
    for (const PreferenceField& field : kFields) {
        values[std::string(field.name)] =
            std::visit(Overloaded{
                           [&](const NumberPreference& number) {
                               return NumberText(preferences.*number.value);
                           },
                           [&](const CheckPreference& check) {
                               // 1 and 0 are the only numbers TakePreferenceValues accepts for a
                               // check.
                               return NumberText(preferences.*check.value ? 1 : 0);
                           },
                       },
                       field.kind);
    }
    return values;
}

// Each field stands alone: with undoSteps at 1001 and recoverySeconds at 30, the first is left as
// it was, the second is stored and the answer is false. A name not found does not count against
// the answer.
bool TakePreferenceValues(const SettingsValues& values, Preferences& preferences) {
    bool allUsed = true;
    for (const PreferenceField& field : kFields) {
        const auto found = values.find(std::string(field.name));
        if (found == values.end())
            continue;
        const std::optional<std::int32_t> number = ParseNumberText(found->second);
        const bool used =
            std::visit(Overloaded{
                           [&](const NumberPreference& kind) {
                               // Both ends of the range are allowed. The test for a number comes
                               // first, as an empty optional must not be dereferenced.
                               if (!number || *number < kind.range.lo || *number > kind.range.hi)
                                   return false;
                               preferences.*kind.value = *number;
                               return true;
                           },
                           [&](const CheckPreference& kind) {
                               if (!number || (*number != 0 && *number != 1))
                                   return false;
                               preferences.*kind.value = *number == 1;
                               return true;
                           },
                       },
                       field.kind);
        allUsed = allUsed && used;
    }
    return allUsed;
}

} // namespace zolt
