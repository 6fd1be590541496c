/*
 * Builds the template that shows one brush mark's values: five fixed names, each beside an empty
 * static text with an id of its own through which the value can be filled in. It has no entry
 * fields and no Cancel button.
 */
#include "resources/StrokeLookDialog.h"

#include "brush/StrokeLook.h"
#include "resources/TemplateControls.h"

namespace zolt {

using namespace controls;

namespace {

// The values stand in rows of 10, one every 12.
constexpr std::int16_t kValueHeight = 10;
// Must stay at least kValueHeight, or the rows overlap; 12 leaves a gap of 2.
constexpr std::int16_t kValueStep = 12;

DialogTemplate MakeStrokeLook() {
    namespace id = strokelook;
    DialogTemplate d{"STROKE_LOOK", " ZOLT - look at brush mark", 112, 96, {}};
    auto& c = d.controls;
    const char* names[] = {"Size", "Orientation", "Red", "Green", "Blue"};
    const ControlId values[] = {id::kSize, id::kOrientation, id::kRed, id::kGreen, id::kBlue};
    for (int i = 0; i < 5; ++i) {
        const auto y = std::int16_t(8 + kValueStep * i);
        c.push_back(Label(names[i], {10, y, 46, kValueHeight}));
        // Wide enough for a nib size of several thousand.
        c.push_back(Control(values[i], ControlKind::StaticText, "", {60, y, 36, kValueHeight}));
    }
    // Centred: 33 units on either side of the 46 wide button make up the width of 112.
    c.push_back(OkButton(33, 74));
    return d;
}

} // namespace

const DialogTemplate& StrokeLookDialog() {
    static const DialogTemplate dialog = MakeStrokeLook();
    return dialog;
}

} // namespace zolt
