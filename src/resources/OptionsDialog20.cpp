#include "resources/OptionsDialog20.h"

#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeOptions() {
    namespace id = optionsdialog;
    DialogTemplate d{"OPTIONS", "ZOLT - options", 224, 158, {}};
    auto& c = d.controls;
    // The grid that dragging and sizing keep to.
    c.push_back(Group("Drag/size constraint:", {4, 4, 132, 46}));
    c.push_back(NumberEdit(id::kGridSpacing, 3, {10, 18, 20, kRowHeight}));
    c.push_back(Label("pixel spacing", {34, 18, 60, kRowHeight}));
    c.push_back(CheckBox(id::kGridVisible, "&visible grid", {10, 32, 56, kRowHeight}));
    c.push_back(CheckBox(id::kGridSnap, "'&snap to'", {70, 32, 60, kRowHeight}));
    // The angle step of rotations.
    c.push_back(Group("Angle constraint:", {4, 54, 132, 30}));
    c.push_back(NumberEdit(id::kAngleStep, 2, {10, 68, 16, kRowHeight}));
    c.push_back(Label("degrees", {30, 68, 36, kRowHeight}));
    c.push_back(CheckBox(id::kAngleSnap, "'&snap to'", {70, 68, 60, kRowHeight}));
    // How the selected brush strokes are shown.
    c.push_back(Group("Brush stroke display:", {4, 88, 132, 44}));
    c.push_back(Label("Every", {10, 102, 22, kRowHeight}));
    c.push_back(NumberEdit(id::kDisplayStep, 1, {32, 102, 12, kRowHeight}));
    c.push_back(Label("brush mark(s)", {48, 102, 56, kRowHeight}));
    c.push_back(CheckBox(id::kFrameOnly, "&frame only", {10, 116, 60, kRowHeight}));
    // The background of the drawing windows: the 48 colours and the one chosen.
    c.push_back(Group("Background colour:", {142, 4, 78, 128}));
    c.push_back(ColourList(id::kBackgroundList, id::kBackgroundItemSize, {154, 18, 54, 84}));
    c.push_back(Swatch(id::kBackgroundSwatch, {154, 106, 54, 20}));
    OkCancelRow(c, 122, 138);
    return d;
}

} // namespace

const DialogTemplate& OptionsDialog20() {
    static const DialogTemplate dialog = MakeOptions();
    return dialog;
}

} // namespace zolt
