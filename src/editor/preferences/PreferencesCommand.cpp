/*
 * Carries the preferences between the program's record, the desktop's store and the dialog. At the
 * start the record is filled from the store; on OK the edited copy replaces it and is written
 * back. A desktop without a store is no error: the record then lasts for the run only.
 */
#include "editor/preferences/PreferencesCommand.h"

#include "editor/preferences/PreferenceFields.h"
#include "model/CheckedDialog.h"
#include "platform/Desktop.h"
#include "resources/PreferencesDialog.h"
#include "resources/SharedStrings.h"

namespace zolt {

std::optional<std::string> ReadPreferences(Desktop& desktop, Preferences& preferences) {
    SettingsStore* store = desktop.PreferencesStore();
    if (store == nullptr)
        return std::nullopt;
    const SettingsRead read = store->Read();
    // Nothing of a damaged file is trusted; of a sound one, each value
    // that is of use.
    if (!read.problem && TakePreferenceValues(read.values, preferences))
        return std::nullopt;
    // Without a problem in the read, this is reached only when a value was refused; the usable
    // ones are already in the record.
    const std::string reason = read.problem.value_or("it holds a value out of range");
    return std::string(texts::kPreferencesNotRead) + store->Location() +
           std::string(texts::kPreferencesNotReadWhy) + reason +
           std::string(texts::kPreferencesNotReadThen);
}

bool RunPreferencesDialog(Desktop& desktop, const Window* owner, Preferences& preferences) {
    Preferences edited = preferences;
    CheckedDialog dialog(PreferencesBinding(edited));
    if (desktop.RunDialog(owner, PreferencesDialog(), dialog) != DialogResult::Ok)
        return false;
    // Compared before the assignment, after which the two would be equal.
    const bool changed = edited != preferences;
    preferences = edited;
    if (SettingsStore* store = desktop.PreferencesStore()) {
        if (const auto failure = store->Write(PreferenceValues(preferences)))
            desktop.ShowMessage(owner,
                                std::string(texts::kPreferencesNotSaved) + store->Location() +
                                    " (" + *failure + std::string(texts::kPreferencesNotSavedThen),
                                texts::kProgramName, MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return changed;
}

} // namespace zolt
