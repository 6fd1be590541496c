/*
 * Builds the setup, alter and move dialogs of shapes and lines from shared parts. SetupOrAlter
 * makes four of the six, with the field sizes, captions and an optional fill group as its
 * parameters, and Move makes the other two. Shapes and lines use the same control ids, so one
 * piece of code can fill and read either kind. Each public function builds its template on the
 * first call and returns that same object from then on.
 */
#include "resources/ShapeLineDialogs.h"

#include "objects/ShapeLineControls.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;
using namespace shapeline;

namespace {

constexpr std::int16_t kGroupHeight = 44;

// Setup dialogs take values (3 characters a colour field), alter dialogs
// take signed increments (4 characters).
struct FieldSizes {
    std::int32_t sizeChars;
    std::int32_t colourChars;
    std::int16_t editWidth;
};
// Two characters allow a size up to 99, and three hold a colour value up to 255.
constexpr FieldSizes kSetupFields{2, 3, 20};
constexpr FieldSizes kAlterFields{4, 4, 24}; // "-999" and "-255" whole

// The width of a group holding a "Red", "Green", "Blue" row.
constexpr std::int16_t GroupWidth(const FieldSizes& f) {
    // The terms follow ColourRow from left to right: an inner margin, then label, field and gap
    // for each colour, and the margin again. Setup fields give 140 and alter fields 152. A width
    // changed in ColourRow has to be changed here as well.
    return std::int16_t(6 + 18 + f.editWidth + 4 + 24 + f.editWidth + 4 + 18 + f.editWidth + 6);
}

// "Red", "Green" and "Blue" each followed by its field, on one row.
void ColourRow(std::vector<ControlTemplate>& c, std::int16_t y, const FieldSizes& f,
               ControlId red) {
    // The ids are counted up from red, so green and blue must be the next two ids after it, in
    // this order. With setup fields the labels start at 10, 52 and 100 and the fields at 28, 76
    // and 118. Labels sit one unit lower than the fields.
    const char* names[] = {"Red", "Green", "Blue"};
    const std::int16_t labelWidths[] = {18, 24, 18};
    auto x = std::int16_t(10);
    for (int i = 0; i < 3; ++i) {
        c.push_back(Label(names[i], {x, std::int16_t(y + 1), labelWidths[i], kRowHeight}));
        x = std::int16_t(x + labelWidths[i]);
        c.push_back(NumberEdit(red + i, f.colourChars, {x, y, f.editWidth, kRowHeight}));
        x = std::int16_t(x + f.editWidth + 4);
    }
}

// The line group at the top: the size, then the colour.
void LineGroup(std::vector<ControlTemplate>& c, const char* caption, const FieldSizes& f) {
    c.push_back(Group(caption, {4, 4, GroupWidth(f), kGroupHeight}));
    c.push_back(Label("Size", {10, 17, 18, kRowHeight}));
    // The field starts at 28, in one column with the Red field below it.
    c.push_back(NumberEdit(kLineSize, f.sizeChars, {28, 16, f.editWidth, kRowHeight}));
    ColourRow(c, 30, f, kRed);
}

// The fill group below it: the check box, then the fill colour.
void FillGroup(std::vector<ControlTemplate>& c, const char* caption, const char* check,
               const FieldSizes& f) {
    c.push_back(Group(caption, {4, 52, GroupWidth(f), kGroupHeight}));
    c.push_back(CheckBox(kFill, check, {10, 64, 60, kRowHeight}));
    ColourRow(c, 78, f, kFillRed);
}

// OK and Cancel at the right of the groups.
void Buttons(DialogTemplate& d, std::int16_t x) {
    d.controls.push_back(Button(kOkButtonId, "OK", {x, 8, kButtonWidth, kButtonHeight}));
    d.controls.push_back(Button(kCancelButtonId, "Cancel", {x, 26, kButtonWidth, kButtonHeight}));
}

DialogTemplate SetupOrAlter(const char* name, const char* caption, const FieldSizes& f,
                            const char* lineCaption, const char* fillCaption, const char* check) {
    // Group at 4, its width, then a gap of 8: the buttons start at 152 for setup and at 164 for
    // alter.
    const auto buttonsX = std::int16_t(4 + GroupWidth(f) + 8);
    // A null fill caption means a dialog without a fill group, and check is then not used. The
    // height shrinks to match: 52 + 44 + 6 = 102 with the fill, 4 + 44 + 6 = 54 without.
    const bool withFill = fillCaption != nullptr;
    DialogTemplate d{name,
                     caption,
                     std::int16_t(buttonsX + kButtonWidth + 6),
                     std::int16_t(withFill ? 102 : 54),
                     {}};
    LineGroup(d.controls, lineCaption, f);
    if (withFill)
        FillGroup(d.controls, fillCaption, check, f);
    Buttons(d, buttonsX);
    return d;
}

DialogTemplate Move(const char* name, const char* caption) {
    DialogTemplate d{name, caption, 160, 102, {}};
    auto& c = d.controls;
    // A shift may be negative, so it has room for a sign and three digits; a scale in percent gets
    // three digits.
    const struct {
        const char* caption;
        ControlId x, y;
        std::int32_t chars;
    } groups[] = {{" Shift:", kShiftX, kShiftY, 4}, {" Scale (%):", kScaleX, kScaleY, 3}};
    auto top = std::int16_t(4);
    for (const auto& g : groups) {
        c.push_back(Group(g.caption, {4, top, 96, kGroupHeight}));
        c.push_back(Label("X direction", {10, std::int16_t(top + 13), 44, kRowHeight}));
        c.push_back(NumberEdit(g.x, g.chars, {60, std::int16_t(top + 12), 24, kRowHeight}));
        c.push_back(Label("Y direction", {10, std::int16_t(top + 27), 44, kRowHeight}));
        c.push_back(NumberEdit(g.y, g.chars, {60, std::int16_t(top + 26), 24, kRowHeight}));
        // The second group starts at 4 + 44 + 4 = 52 and ends at 96, which leaves 6 free in the
        // height of 102.
        top = std::int16_t(top + kGroupHeight + 4);
    }
    Buttons(d, 108);
    return d;
}

} // namespace

const DialogTemplate& ShapeSetupDialog() {
    static const DialogTemplate dialog = SetupOrAlter("SHAPE_SETUP", "ZOLT - setup shapes",
                                                      kSetupFields, " Line:", " Fill:", "Filled");
    return dialog;
}

const DialogTemplate& ShapeAlterDialog() {
    static const DialogTemplate dialog =
        SetupOrAlter("SHAPE_ALTER", "ZOLT - alter shapes", kAlterFields,
                     " Add to the line:", " Add to the fill:", "Toggle fill");
    return dialog;
}

const DialogTemplate& ShapeMoveDialog() {
    static const DialogTemplate dialog = Move("SHAPE_MOVE", "ZOLT - move shapes");
    return dialog;
}

const DialogTemplate& LineSetupDialog() {
    // Lines have no fill, so both fill arguments are null.
    static const DialogTemplate dialog =
        SetupOrAlter("LINE_SETUP", "ZOLT - setup lines", kSetupFields, " Line:", nullptr, nullptr);
    return dialog;
}

const DialogTemplate& LineAlterDialog() {
    static const DialogTemplate dialog = SetupOrAlter(
        "LINE_ALTER", "ZOLT - alter lines", kAlterFields, " Add to the line:", nullptr, nullptr);
    return dialog;
}

const DialogTemplate& LineMoveDialog() {
    static const DialogTemplate dialog = Move("LINE_MOVE", "ZOLT - move lines");
    return dialog;
}

} // namespace zolt
