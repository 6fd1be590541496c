#pragma once

#include "editor/preferences/Preferences.h"

#include <optional>
#include <string>

namespace zolt {

class Desktop;
class Window;

// Reads the preferences file of the desktop into preferences, as the
// program starts. An unreadable or damaged file leaves every default, a
// value out of range its own; the answer is then the one-line message that
// says so (the program shows it and starts).
std::optional<std::string> ReadPreferences(Desktop& desktop, Preferences& preferences);

// Command 208 "Pr&eferences...": runs PREFERENCES modally over owner on a
// copy of the program's preferences. On OK they become the program's at
// once and are written to the preferences file (a file that cannot be
// written is told; the preferences still hold for the run). True when OK
// changed them: the caller then applies them to its drawing windows.
bool RunPreferencesDialog(Desktop& desktop, const Window* owner, Preferences& preferences);

// Whether the Edit menu has Redo: only with an undo history.
inline bool OffersRedo(const Preferences& preferences) {
    return preferences.undoSteps > 1;
}

} // namespace zolt
