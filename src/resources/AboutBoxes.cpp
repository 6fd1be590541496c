/*
 * One builder lays out the about boxes of both editions, so a position changed in it moves in
 * both; each accessor builds its own template on the first call and returns that one afterwards.
 */
#include "resources/AboutBoxes.h"

#include "resources/SharedStrings.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

DialogTemplate MakeAboutBox(bool betaNote) {
    DialogTemplate d{"ABOUT_BOX", std::string(texts::kAboutCaption), 140, 70, {}};
    auto& c = d.controls;
    c.push_back(Label("Version", {36, 12, 30, 10}));
    c.push_back(Control(kAboutVersionId, ControlKind::StaticText, "", {68, 12, 36, 10}));
    // Without the note its row stays blank: OK keeps y 48 and is the last control either way.
    if (betaNote)
        c.push_back(Label("(Early Beta version)", {36, 26, 90, 10}));
    c.push_back(Button(kOkButtonId, "OK", {47, 48, kButtonWidth, kButtonHeight}));
    return d;
}

} // namespace

const DialogTemplate& AboutBox20() {
    static const DialogTemplate about = MakeAboutBox(true);
    return about;
}

const DialogTemplate& AboutBox15() {
    static const DialogTemplate about = MakeAboutBox(false);
    return about;
}

} // namespace zolt
