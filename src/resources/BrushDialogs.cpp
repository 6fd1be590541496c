/*
 * Builds the templates of the two brush setup dialogs, control by control at fixed positions. Each
 * accessor runs its builder on the first call and returns a reference to that one template from
 * then on. The 1.5 edition's dialogs are copied from these and find the texts to replace by exact
 * match, so a text reworded here may need the same change in Dialogs15.cpp.
 */
#include "resources/BrushDialogs.h"

#include "brush/BrushSetupControls.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeStrokeSetupUniform() {
    namespace id = brushsetup::uniform;
    DialogTemplate d{"STROKE_SETUP_UNIFORM", "ZOLT - setup brush (simple)", 184, 108, {}};
    auto& c = d.controls;
    // Size, delay and colour.
    c.push_back(Group("", {4, 4, 120, 44}));
    c.push_back(Label("Brush Size", {10, 8, 38, kRowHeight}));
    c.push_back(NumberEdit(id::kSize, 3, {50, 8, 20, kRowHeight}));
    c.push_back(Label("Delay", {10, 21, 38, kRowHeight}));
    c.push_back(NumberEdit(id::kDelay, 3, {50, 21, 20, kRowHeight}));
    // The colour names leave a gap before their fields ("Green" is the
    // widest).
    const char* colourNames[] = {"Red", "Green", "Blue"};
    // Paired with colourNames by index, so the two arrays must keep the same order.
    const ControlId colourIds[] = {id::kRed, id::kGreen, id::kBlue};
    for (int i = 0; i < 3; ++i) {
        // The rows stand 13 units apart, at 8, 21 and 34, which puts Red level with the brush size
        // and Green level with the delay. The cast is made before the value enters the braces, as
        // a braced list refuses to narrow a non-constant int.
        const auto y = std::int16_t(8 + 13 * i);
        c.push_back(Label(colourNames[i], {74, y, 24, kRowHeight}));
        c.push_back(NumberEdit(colourIds[i], 3, {100, y, 20, kRowHeight}));
    }
    // Nib type and angle.
    c.push_back(Group(" Type:", {4, 60, 120, 42}));
    // The angle field and "degrees" follow in the same row, so the three read as one phrase. Both
    // nib radios carry the number 1, the only set in this dialog.
    c.push_back(Radio(id::kCalligraphic, "&Calligraphic,", 1, {10, 72, 56, kRowHeight}));
    c.push_back(NumberEdit(id::kAngle, 4, {68, 72, 22, kRowHeight}));
    c.push_back(Label("degrees", {92, 72, 30, kRowHeight}));
    // The second nib spans its group: the 1.5 edition calls it "&Swivel to
    // follow curve".
    c.push_back(Radio(id::kNormal, "&Normal", 1, {10, 86, 110, kRowHeight}));
    // The groups end at x 4 + 120 = 124, which leaves 8 units before the buttons.
    OkCancelColumn(c, 132, 8);
    return d;
}

DialogTemplate MakeStrokeSetupVariable() {
    namespace id = brushsetup::variable;
    DialogTemplate d{"STROKE_SETUP_VARIABLE", "ZOLT - setup brush (complex)", 244, 182, {}};
    auto& c = d.controls;
    // Colour and size ranges.
    c.push_back(Group(" Change these:", {4, 4, 104, 76}));
    c.push_back(Label("Attr Min", {38, 14, 32, 10}));
    c.push_back(Label("Attr Max", {72, 14, 32, 10}));
    const char* rowNames[] = {"Red", "Green", "Blue", "Size"};
    for (int i = 0; i < 4; ++i) {
        const auto y = std::int16_t(25 + 13 * i);
        // Size, the last row, takes one character more than the colours, in its minimum and
        // maximum alike.
        const std::int32_t chars = i == 3 ? 4 : 3;
        c.push_back(Label(rowNames[i], {10, y, 26, kRowHeight}));
        // The ids are computed, not listed: row i has its minimum at kRedMin + 2i and its maximum
        // one above. Green (i = 1) gets kRedMin + 2 and + 3, Size (i = 3) + 6 and + 7, so these
        // eight ids must stay consecutive and in the order of rowNames.
        c.push_back(NumberEdit(id::kRedMin + 2 * i, chars, {38, y, 28, kRowHeight}));
        c.push_back(NumberEdit(id::kRedMin + 2 * i + 1, chars, {72, y, 28, kRowHeight}));
    }
    // The attribute that drives them and its range.
    c.push_back(Group(" According to an attribute:", {114, 4, 126, 104}));
    c.push_back(Label("Min", {178, 14, 26, 10}));
    c.push_back(Label("Max", {208, 14, 26, 10}));
    const char* attributeNames[] = {"L&ength", "Speed &lo",  "Speed &hi",
                                    "Inde&x",  "C&urvature", "&Slope"};
    // One length for both ends of a range, in the order of attributeNames: 4 characters for the
    // length, 2 for the slope.
    const std::int32_t attributeChars[] = {4, 3, 3, 3, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const auto y = std::int16_t(25 + 13 * i);
        // The same i picks the text and the three ids, so attributeNames must follow the order in
        // which the id functions number the attributes.
        c.push_back(Radio(id::AttributeRadio(i), attributeNames[i], 1, {120, y, 56, kRowHeight}));
        c.push_back(NumberEdit(id::AttributeMin(i), attributeChars[i], {178, y, 26, kRowHeight}));
        c.push_back(NumberEdit(id::AttributeMax(i), attributeChars[i], {208, y, 26, kRowHeight}));
    }
    // Delay, below the ranges.
    c.push_back(Label("Delay", {10, 90, 26, kRowHeight}));
    // The ranges' group ends at 4 + 76 = 80; y 90 is also the row of the sixth attribute, 25 + 13
    // * 5.
    c.push_back(NumberEdit(id::kDelay, 3, {38, 90, 28, kRowHeight}));
    // Nib type and angle.
    c.push_back(Group(" Type:", {4, 112, 104, 42}));
    // The nib radios carry the number 2 because the attribute radios of this dialog already use 1,
    // and the two choices are independent.
    c.push_back(Radio(id::kCalligraphic, "&Callig.,", 2, {10, 124, 40, kRowHeight}));
    c.push_back(NumberEdit(id::kAngle, 4, {52, 124, 26, kRowHeight}));
    c.push_back(Label("deg.", {82, 124, 22, kRowHeight}));
    // As wide as the group, for the 1.5 edition's "S&wivel to follow curve".
    c.push_back(Radio(id::kNormal, "&Normal", 2, {10, 138, 94, kRowHeight}));
    // Running-mean windows.
    c.push_back(Group(" Averaging:", {114, 112, 126, 42}));
    c.push_back(Label("Colour", {120, 131, 30, kRowHeight}));
    c.push_back(NumberEdit(id::kAverageColour, 2, {150, 131, 20, kRowHeight}));
    c.push_back(Label("Size", {184, 131, 22, kRowHeight}));
    c.push_back(NumberEdit(id::kAverageSize, 2, {208, 131, 20, kRowHeight}));
    OkCancelRow(c, 4, 162);
    return d;
}

} // namespace

const DialogTemplate& StrokeSetupUniform() {
    static const DialogTemplate dialog = MakeStrokeSetupUniform();
    return dialog;
}

const DialogTemplate& StrokeSetupVariable() {
    static const DialogTemplate dialog = MakeStrokeSetupVariable();
    return dialog;
}

} // namespace zolt
