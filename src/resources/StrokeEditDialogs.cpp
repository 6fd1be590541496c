/*
 * Builds the three brush stroke editing dialogs as plain data: a name, a caption, a size in dialog
 * units and a list of controls. A Make function fills in each template, and the matching public
 * function keeps the result in a static local and hands out a reference to it. The control ids
 * come from the strokeedit namespaces, while the layout helpers come from zolt::controls.
 */
#include "resources/StrokeEditDialogs.h"

#include "brush/StrokeEditControls.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeStrokeAlterUniformly() {
    namespace id = strokeedit::uniform;
    DialogTemplate d{"STROKE_ALTER_UNIFORMLY", "ZOLT - alter brush strokes (simple)", 164, 82, {}};
    auto& c = d.controls;
    c.push_back(Group("", {4, 4, 102, 74}));
    const char* names[] = {"Brush Size Inc.", "Orientation Inc.", "Red Inc.", "Green Inc.",
                           "Blue Inc."};
    // Runs parallel to names: entry i of both arrays describes the same row, so reorder or extend
    // them together, along with the loop's count of 5.
    const ControlId ids[] = {id::kSize, id::kAngle, id::kRed, id::kGreen, id::kBlue};
    for (int i = 0; i < 5; ++i) {
        // Rows start at 10, 23, 36, 49 and 62; the last ends at 74, inside the group box that ends
        // at 78. The cast is needed because a braced DialogRect does not accept a narrowing int.
        const auto y = std::int16_t(10 + 13 * i);
        c.push_back(Label(names[i], {10, y, 62, kRowHeight}));
        // Four characters leave room for a sign and three digits, as in "-255".
        c.push_back(NumberEdit(ids[i], 4, {74, y, 26, kRowHeight}));
    }
    OkCancelColumn(c, 112, 8);
    return d;
}

DialogTemplate MakeStrokeAlterVariable() {
    namespace id = strokeedit::variable;
    DialogTemplate d{"STROKE_ALTER_VARIABLE", "ZOLT - alter brush strokes (complex)", 284, 114, {}};
    auto& c = d.controls;
    // The increments at the attribute's two bounds.
    c.push_back(Group(" Alter these:", {4, 4, 140, 86}));
    c.push_back(Label("Attrib Min", {60, 14, 40, 10}));
    c.push_back(Label("Attrib Max", {100, 14, 40, 10}));
    const char* rowNames[] = {"Red Inc.", "Green Inc.", "Blue Inc.", "Size Inc.", "Orient. Inc."};
    // The orientation increments run to five digits and a sign.
    const std::int32_t rowChars[] = {4, 4, 4, 4, 6};
    // The row number picks the name, the length limit and both ids, so kIncrementRows must not
    // exceed the five entries of rowNames and rowChars.
    for (int row = 0; row < id::kIncrementRows; ++row) {
        const auto y = std::int16_t(25 + 13 * row);
        c.push_back(Label(rowNames[row], {10, y, 48, kRowHeight}));
        c.push_back(NumberEdit(id::IncrementMin(row), rowChars[row], {60, y, 34, kRowHeight}));
        c.push_back(NumberEdit(id::IncrementMax(row), rowChars[row], {100, y, 34, kRowHeight}));
    }
    // The attribute and its bounds.
    c.push_back(Group(" According to an attribute:", {148, 4, 132, 86}));
    c.push_back(Label("Min", {222, 14, 24, 10}));
    c.push_back(Label("Max", {250, 14, 24, 10}));
    const char* attributeNames[] = {"&Length (%)", "S&peed (%)", "&Index (%)", "C&urvature (%)",
                                    "&Slope (%)"};
    // The slope bounds take two digits, up to 99; the other attributes take three, enough for 100.
    const std::int32_t boundChars[] = {3, 3, 3, 3, 2};
    for (int i = 0; i < 5; ++i) {
        const auto y = std::int16_t(25 + 13 * i);
        // The five radio buttons share group 1, which makes them alternatives to one another.
        c.push_back(Radio(id::AttributeRadio(i), attributeNames[i], 1, {154, y, 64, kRowHeight}));
        c.push_back(NumberEdit(id::BoundMin(i), boundChars[i], {222, y, 24, kRowHeight}));
        c.push_back(NumberEdit(id::BoundMax(i), boundChars[i], {250, y, 24, kRowHeight}));
    }
    OkCancelRow(c, 4, 96);
    return d;
}

DialogTemplate MakeStrokeOutline() {
    namespace id = strokeedit::outline;
    DialogTemplate d{"STROKE_OUTLINE", "ZOLT - outline", 206, 76, {}};
    auto& c = d.controls;
    c.push_back(Group("", {4, 4, 146, 68}));
    c.push_back(Label("Add brush marks        (+)", {10, 10, 90, 10}));
    c.push_back(Label("Remove brush marks (-)", {10, 20, 90, 10}));
    // One field serves both directions: two characters hold "12" to add marks or "-3" to remove
    // them.
    c.push_back(NumberEdit(id::kAddRemove, 2, {102, 14, 16, kRowHeight}));
    c.push_back(Label("times", {121, 15, 24, 10}));
    c.push_back(Label("Smooth", {10, 38, 90, 10}));
    c.push_back(NumberEdit(id::kSmooth, 1, {102, 37, 16, kRowHeight}));
    c.push_back(Label("times", {121, 38, 24, 10}));
    c.push_back(Label("Curve fit", {10, 55, 90, 10}));
    c.push_back(NumberEdit(id::kCurveFit, 1, {102, 54, 16, kRowHeight}));
    c.push_back(Label("times", {121, 55, 24, 10}));
    OkCancelColumn(c, 156, 8);
    return d;
}

} // namespace

// The template is built on the first call and lives until the program ends, so callers may keep
// the reference. Initialization of a static local is thread-safe in C++.
const DialogTemplate& StrokeAlterUniformly() {
    static const DialogTemplate dialog = MakeStrokeAlterUniformly();
    return dialog;
}

const DialogTemplate& StrokeAlterVariable() {
    static const DialogTemplate dialog = MakeStrokeAlterVariable();
    return dialog;
}

const DialogTemplate& StrokeOutline() {
    static const DialogTemplate dialog = MakeStrokeOutline();
    return dialog;
}

} // namespace zolt
