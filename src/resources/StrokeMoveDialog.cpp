/*
 * Builds the template for moving strokes, with four group boxes for shift, scale, rotation and
 * flip above a centred row of buttons. The ids come from the strokemove namespace in the header.
 */
#include "resources/StrokeMoveDialog.h"

#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeStrokeMove() {
    namespace id = strokemove;
    DialogTemplate d{"STROKE_MOVE", "ZOLT - move brush strokes", 190, 126, {}};
    auto& c = d.controls;
    c.push_back(Group(" Shift:", {4, 4, 88, 46}));
    c.push_back(Label("X direction", {10, 18, 46, kRowHeight}));
    // Four characters allow shifts from "-999" to "9999"; the scale fields below take three, so at
    // most 999 percent.
    c.push_back(NumberEdit(id::kShiftX, 4, {60, 18, 26, kRowHeight}));
    c.push_back(Label("Y direction", {10, 32, 46, kRowHeight}));
    c.push_back(NumberEdit(id::kShiftY, 4, {60, 32, 26, kRowHeight}));
    c.push_back(Group(" Scale (%):", {98, 4, 88, 46}));
    c.push_back(Label("X direction", {104, 18, 46, kRowHeight}));
    c.push_back(NumberEdit(id::kScaleX, 3, {154, 18, 26, kRowHeight}));
    c.push_back(Label("Y direction", {104, 32, 46, kRowHeight}));
    c.push_back(NumberEdit(id::kScaleY, 3, {154, 32, 26, kRowHeight}));
    c.push_back(Group(" Rotate:", {4, 54, 88, 30}));
    c.push_back(NumberEdit(id::kRotation, 4, {10, 68, 26, kRowHeight}));
    c.push_back(Label("degrees", {40, 68, 40, kRowHeight}));
    c.push_back(Group(" Flip:", {98, 54, 88, 44}));
    // Both flips are in radio group 1, so choosing one clears the other.
    c.push_back(Radio(id::kFlipVertically, "&Vertically", 1, {104, 68, 76, kRowHeight}));
    c.push_back(Radio(id::kFlipHorizontally, "&Horizontally", 1, {104, 82, 76, kRowHeight}));
    // Placed one by one because OkCancelRow leaves a gap of just 6. Here the gap is 18, with 40
    // units free at either side of the 190 wide dialog.
    c.push_back(OkButton(40, 106));
    c.push_back(CancelButton(104, 106));
    return d;
}

} // namespace

const DialogTemplate& StrokeMoveDialog() {
    static const DialogTemplate dialog = MakeStrokeMove();
    return dialog;
}

} // namespace zolt
