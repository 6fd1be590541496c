/*
 * Describes the two small dialogs of printing, one to ask for the scaling and one to cancel a
 * running job. Each template is built on the first call of its function and then shared by all
 * later calls.
 */
#include "resources/PrintDialogs.h"

#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakePrintGraphic() {
    DialogTemplate d{"PRINT_GRAPHIC", "ZOLT - print graphic", 124, 56, {}};
    auto& c = d.controls;
    c.push_back(Label("Scaling:", {14, 12, 34, 12}));
    // Three characters let the field hold at most 999 percent.
    c.push_back(NumberEdit(printdialog::kScaling, 3, {50, 12, 24, 12}));
    c.push_back(Label("%", {78, 12, 12, 12}));
    c.push_back(OkButton(10, 34));
    c.push_back(CancelButton(68, 34));
    return d;
}

DialogTemplate MakeCancelPrint() {
    DialogTemplate d{"CANCEL_PRINT", "ZOLT - printing", 150, 54, {}};
    auto& c = d.controls;
    c.push_back(Label("Click on button to cancel printing", {10, 10, 130, 12}));
    // Cancel is the sole button, as there is nothing to confirm here.
    c.push_back(CancelButton(52, 32));
    return d;
}

} // namespace

const DialogTemplate& PrintGraphicDialog() {
    static const DialogTemplate dialog = MakePrintGraphic();
    return dialog;
}

const DialogTemplate& CancelPrintDialog() {
    static const DialogTemplate dialog = MakeCancelPrint();
    return dialog;
}

} // namespace zolt
