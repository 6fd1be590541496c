/*
 * Builds the five text dialogs as templates: setup, alter, move, edit and look. Setup and alter
 * share the face list width and the colour rows from ColourRows; look uses Shown for values that
 * are displayed and not entered. Each public function builds its template once and returns a
 * reference to that single copy.
 */
#include "resources/TextDialogs.h"

#include "objects/TextDialogControls.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

// The face lists hold a long name such as "DejaVu Serif Condensed" whole,
// beside the vertical scroll bar; longer ones scroll sideways.
constexpr std::int16_t kFaceListWidth = 112;

// A static text the dialog fills in.
ControlTemplate Shown(ControlId id, DialogRect r) {
    // Starts out empty; unlike a Label it carries an id, so its text can be set later.
    return Control(id, ControlKind::StaticText, "", r);
}

// Adds three labelled number fields, one below the other, with their top left at (x, y). The ids
// are red, red + 1 and red + 2, so the caller's red, green and blue ids must be consecutive and in
// that order. chars depends on the use: 3 for a colour value such as "255", 4 for an increment
// such as "-255".
void ColourRows(std::vector<ControlTemplate>& c, ControlId red, std::int32_t chars, std::int16_t x,
                std::int16_t y) {
    const char* names[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        const auto row = std::int16_t(y + 14 * i);
        // The label sits one unit lower than its field, to line up with the text inside the edit's
        // border.
        c.push_back(Label(names[i], {x, std::int16_t(row + 1), 24, kRowHeight}));
        c.push_back(NumberEdit(red + i, chars, {std::int16_t(x + 26), row, 22, kRowHeight}));
    }
}

DialogTemplate MakeTextSetup() {
    namespace id = textdialogs::setup;
    DialogTemplate d{"TEXT_SETUP", "ZOLT - setup text", 256, 132, {}};
    auto& c = d.controls;
    c.push_back(Label("&Font:", {6, 4, 90, 10}));
    // The list ends at 6 + 112 = 118, which leaves 6 units before the group boxes at 124. A wider
    // kFaceListWidth means moving everything to its right, here and in MakeTextAlter.
    c.push_back(List(id::kFaceList, {6, 14, kFaceListWidth, 112}));
    c.push_back(Group(" Size:", {124, 4, 68, 28}));
    c.push_back(Label("&Height", {130, 16, 28, kRowHeight}));
    c.push_back(NumberEdit(id::kHeight, 3, {164, 15, 22, kRowHeight}));
    c.push_back(Group(" Weight:", {124, 36, 68, 56}));
    c.push_back(Radio(id::kNormal, "&Normal", 1, {130, 47, 52, kRowHeight}));
    c.push_back(Radio(id::kBold, "&Bold", 1, {130, 60, 52, kRowHeight}));
    // The narrower button ends at 164, where the field for the other weight begins on the same
    // row.
    c.push_back(Radio(id::kOther, "O&ther", 1, {130, 73, 34, kRowHeight}));
    c.push_back(NumberEdit(id::kOtherWeight, 3, {164, 73, 22, kRowHeight}));
    c.push_back(CheckBox(id::kItalic, "&Italic", {130, 98, 56, kRowHeight}));
    c.push_back(CheckBox(id::kUnderline, "&Underline", {130, 112, 56, kRowHeight}));
    c.push_back(Group(" Colour:", {198, 4, 54, 56}));
    // The colour is a value here and not an increment, so three characters are enough.
    ColourRows(c, id::kRed, 3, 202, 15);
    OkCancelColumn(c, 202, 92);
    return d;
}

DialogTemplate MakeTextAlter() {
    namespace id = textdialogs::alter;
    DialogTemplate d{"TEXT_ALTER", "ZOLT - alter text lines", 252, 132, {}};
    auto& c = d.controls;
    c.push_back(Label("&Font:", {6, 4, 90, 10}));
    c.push_back(List(id::kFaceList, {6, 14, kFaceListWidth, 112}));
    c.push_back(Group(" Add to:", {124, 4, 64, 56}));
    const char* names[] = {"&Height", "&Width", "W&eight"};
    const ControlId ids[] = {id::kHeight, id::kWidth, id::kWeight};
    // Matches names and ids entry by entry. Height and width take a sign and two digits, "-99" at
    // the lowest; a weight increment needs one more, as in "-300".
    const std::int32_t chars[] = {3, 3, 4};
    for (int i = 0; i < 3; ++i) {
        const auto row = std::int16_t(15 + 14 * i);
        c.push_back(Label(names[i], {130, std::int16_t(row + 1), 28, kRowHeight}));
        c.push_back(NumberEdit(ids[i], chars[i], {160, row, 24, kRowHeight}));
    }
    c.push_back(Group(" Colour:", {194, 4, 54, 56}));
    // Four characters, because these are increments and may carry a sign.
    ColourRows(c, id::kRed, 4, 198, 15);
    c.push_back(CheckBox(id::kItalic, "&Italic", {130, 68, 56, kRowHeight}));
    c.push_back(CheckBox(id::kUnderline, "&Underline", {130, 82, 56, kRowHeight}));
    OkCancelColumn(c, 198, 92);
    return d;
}

DialogTemplate MakeTextMove() {
    namespace id = textdialogs::move;
    DialogTemplate d{"TEXT_MOVE", "ZOLT - move text lines", 176, 84, {}};
    auto& c = d.controls;
    c.push_back(Group(" Shift:", {4, 4, 110, 44}));
    c.push_back(Label("&X direction", {10, 17, 60, kRowHeight}));
    // A shift reaches the screen's size either way: the fields hold any
    // 16-bit whole number, sign included ("-32768").
    c.push_back(NumberEdit(id::kShiftX, 6, {76, 16, 30, kRowHeight}));
    c.push_back(Label("&Y direction", {10, 31, 60, kRowHeight}));
    c.push_back(NumberEdit(id::kShiftY, 6, {76, 30, 30, kRowHeight}));
    c.push_back(Group(" Rotate:", {4, 52, 110, 28}));
    // Holds a sign and three digits, so a full turn fits either way: "-360" to "360".
    c.push_back(NumberEdit(id::kRotation, 4, {10, 63, 30, kRowHeight}));
    c.push_back(Label("degrees", {44, 64, 40, kRowHeight}));
    OkCancelColumn(c, 124, 8);
    return d;
}

DialogTemplate MakeTextEdit() {
    DialogTemplate d{"TEXT_EDIT", "ZOLT - edit text lines", 224, 78, {}};
    auto& c = d.controls;
    c.push_back(Label("&Text:", {6, 4, 60, 10}));
    // The final true makes this a multi-line edit, and kTextEditChars limits the length of the
    // text.
    c.push_back(
        TextEdit(textdialogs::edit::kText, textdialogs::kTextEditChars, {6, 14, 212, 40}, true));
    // Cancel starts at 120 + 52 = 172 and ends at 218, flush with the right edge of the text
    // field.
    OkCancelRow(c, 120, 60);
    return d;
}

DialogTemplate MakeTextLook() {
    namespace id = textdialogs::look;
    DialogTemplate d{"TEXT_LOOK", "ZOLT - look at text line", 176, 100, {}};
    auto& c = d.controls;
    c.push_back(Label("Face:", {6, 6, 24, 10}));
    c.push_back(Shown(id::kFace, {32, 6, 138, 10}));
    c.push_back(Group(" Font:", {4, 20, 104, 54}));
    c.push_back(Label("Height", {10, 32, 56, 10}));
    c.push_back(Shown(id::kHeight, {78, 32, 24, 10}));
    c.push_back(Label("Width", {10, 45, 56, 10}));
    c.push_back(Shown(id::kWidth, {78, 45, 24, 10}));
    // The weight row has no fixed label: its name is filled in as well, beside the number.
    c.push_back(Shown(id::kWeightName, {10, 58, 66, 10}));
    c.push_back(Shown(id::kWeight, {78, 58, 24, 10}));
    c.push_back(Group(" Colour:", {114, 20, 58, 54}));
    const char* names[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        const auto row = std::int16_t(32 + 13 * i);
        c.push_back(Label(names[i], {120, row, 26, 10}));
        // Counts up from kRed as ColourRows does, so the look ids must also run red, green, blue
        // without a gap.
        c.push_back(Shown(id::kRed + i, {148, row, 20, 10}));
    }
    // Built with Button and not OkButton, whose caption "&OK" would add a mnemonic.
    c.push_back(Button(kOkButtonId, "OK", {65, 80, kButtonWidth, kButtonHeight}));
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid; the
// functions below do the same.
const DialogTemplate& TextSetupDialogTemplate() {
    static const DialogTemplate dialog = MakeTextSetup();
    return dialog;
}

const DialogTemplate& TextAlterDialogTemplate() {
    static const DialogTemplate dialog = MakeTextAlter();
    return dialog;
}

const DialogTemplate& TextMoveDialogTemplate() {
    static const DialogTemplate dialog = MakeTextMove();
    return dialog;
}

const DialogTemplate& TextEditDialogTemplate() {
    static const DialogTemplate dialog = MakeTextEdit();
    return dialog;
}

const DialogTemplate& TextLookDialogTemplate() {
    static const DialogTemplate dialog = MakeTextLook();
    return dialog;
}

} // namespace zolt
