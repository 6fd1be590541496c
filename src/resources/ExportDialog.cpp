/*
 * Lays out the export dialog on the first call and returns a reference to that same template on
 * every later one.
 */
#include "resources/ExportDialog.h"

#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeExport() {
    DialogTemplate d{"EXPORT", "ZOLT - export", 150, 84, {}};
    auto& c = d.controls;
    c.push_back(CheckBox(exportdialog::kSelectedOnly, "&Selected objects only", {10, 8, 130, 12}));
    c.push_back(Label("&Scale (%)", {10, 26, 50, 12}));
    // Four characters allow a scale up to 9999 percent; the field starts at 62, just past its
    // label's end at 60.
    c.push_back(NumberEdit(exportdialog::kScale, 4, {62, 25, 30, 12}));
    c.push_back(CheckBox(exportdialog::kTransparent, "&Transparent background", {10, 44, 130, 12}));
    OkCancelRow(c, 24, 64);
    return d;
}

} // namespace

const DialogTemplate& ExportDialog() {
    static const DialogTemplate dialog = MakeExport();
    return dialog;
}

} // namespace zolt
