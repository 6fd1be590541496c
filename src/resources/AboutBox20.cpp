/*
 * Lays out the 2.0 about box on the first call and hands every caller a reference to that same
 * template, which lasts until the program ends.
 */
#include "resources/AboutBox20.h"

#include "resources/Strings20.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeAboutBox() {
    DialogTemplate d{"ABOUT_BOX", std::string(texts::kAboutCaption), 150, 84, {}};
    auto& c = d.controls;
    c.push_back(Label("ZOLT", {10, 8, 130, 10}));
    c.push_back(Label("Version", {10, 24, 34, 10}));
    // Starts empty; it stands just right of its label, which ends at 10 + 34 = 44.
    c.push_back(Control(kAboutVersionId, ControlKind::StaticText, "", {46, 24, 40, 10}));
    c.push_back(Label("(Early Beta version)", {10, 38, 130, 10}));
    c.push_back(Button(kOkButtonId, "OK", {52, 60, 46, 14}));
    return d;
}

} // namespace

const DialogTemplate& AboutBox20() {
    static const DialogTemplate about = MakeAboutBox();
    return about;
}

} // namespace zolt
