/*
 * Lays out the preferences dialog from a table, one row for each entry of kRows, with OK and
 * Cancel below. MakePreferences runs on the first call of PreferencesDialog; later calls return
 * the same template. A new preference needs an id in the header and a row here, and the positions
 * and height follow.
 */
#include "resources/PreferencesDialog.h"

#include "resources/TemplateControls.h"

#include <array>

namespace zolt {

using namespace controls;

namespace {

// One row of the dialog: a number with its label before it (the label's
// mnemonic leads to the number), or a check box.
struct PreferenceRow {
    ControlId id;
    const char* text;
    std::int32_t maxChars; // 0: a check box
};

// Top to bottom; the dialog grows with its rows.
constexpr std::array kRows{
    PreferenceRow{preferencesdialog::kUndoSteps, "&Undo steps:", 4},
    PreferenceRow{preferencesdialog::kKeepRecoveryCopies, "&Keep recovery copies", 0},
    PreferenceRow{preferencesdialog::kRecoverySeconds, "&seconds after a change", 3},
    PreferenceRow{preferencesdialog::kPressureSize, "&Pressure changes the size", 0},
    PreferenceRow{preferencesdialog::kPressureColour, "Pressure changes the &colour", 0},
    PreferenceRow{preferencesdialog::kTiltTurnsNib, "&Tilt turns the calligraphic nib", 0},
    PreferenceRow{preferencesdialog::kSteadiness, "&Steadiness:", 3},
};

constexpr std::int16_t kMargin = 6;
constexpr std::int16_t kRowStep = 16;
constexpr std::int16_t kLabelWidth = 110;
constexpr std::int16_t kNumberWidth = 30;
// 6 + 110 + 30 + 6 = 152, so the number fields end one margin before the right edge.
constexpr std::int16_t kWidth = kMargin + kLabelWidth + kNumberWidth + kMargin;

DialogTemplate MakePreferences() {
    // With seven rows this is 7 * 16 = 112, which puts the buttons at 6 + 112 + 4 = 122.
    const auto rowsHeight = std::int16_t(kRows.size() * kRowStep);
    const auto buttonsY = std::int16_t(kMargin + rowsHeight + 4);
    DialogTemplate d{"PREFERENCES",
                     "ZOLT - preferences",
                     kWidth,
                     std::int16_t(buttonsY + kButtonHeight + kMargin),
                     {}};
    auto& c = d.controls;
    std::int16_t y = kMargin;
    for (const PreferenceRow& row : kRows) {
        if (row.maxChars == 0) {
            // A check box has its own text, so it takes the width of label and number together,
            // 140.
            c.push_back(
                CheckBox(row.id, row.text, {kMargin, y, kLabelWidth + kNumberWidth, kRowHeight}));
        } else {
            // The label has to come directly before its field, since its mnemonic leads to the
            // control that follows.
            c.push_back(Label(row.text, {kMargin, y, kLabelWidth, kRowHeight}));
            c.push_back(NumberEdit(row.id, row.maxChars,
                                   {kMargin + kLabelWidth, y, kNumberWidth, kRowHeight}));
        }
        y = std::int16_t(y + kRowStep);
    }
    // Leaves room for two buttons, a gap of 6 and the right margin.
    OkCancelRow(c, std::int16_t(kWidth - kMargin - 2 * kButtonWidth - 6), buttonsY);
    return d;
}

} // namespace

const DialogTemplate& PreferencesDialog() {
    static const DialogTemplate dialog = MakePreferences();
    return dialog;
}

} // namespace zolt
