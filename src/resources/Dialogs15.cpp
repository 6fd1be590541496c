/*
 * Makes the 1.5 edition's stroke dialogs from the shared templates, by copying one and then
 * replacing texts or resizing fields, and lays out the options dialog from nothing. Control ids
 * come through the copying unchanged, so a control is found by the same id in a copy and in its
 * source. Each accessor makes its template on the first call and fetches the source through the
 * source's own accessor, so the source is complete by then, whichever dialog is asked for first.
 */
#include "resources/Dialogs15.h"

#include "resources/BrushDialogs.h"
#include "resources/StrokeEditDialogs.h"
#include "resources/StrokeMoveDialog.h"
#include "resources/TemplateControls.h"

#include <map>
#include <string>

namespace zolt {

using namespace controls;

namespace {

// The same dialog with some texts (captions and control texts) replaced.
DialogTemplate Reworded(const DialogTemplate& source, std::string name, std::string caption,
                        const std::map<std::string, std::string>& words) {
    // The source is the one template all its callers share, so the changes go into a copy.
    DialogTemplate d = source;
    d.name = std::move(name);
    d.caption = std::move(caption);
    for (ControlTemplate& c : d.controls) {
        // The whole text must match, with its "&" and any leading space: the key "Min" changes a
        // control that reads just "Min", not "Attrib Min". Every control with a matching text
        // changes, and a key that matches none is passed over without any sign. Each control is
        // looked up once, so a new text is not replaced in its turn.
        const auto found = words.find(c.text);
        if (found != words.end())
            c.text = found->second;
    }
    return d;
}

DialogTemplate MakeOptions15() {
    namespace id = options15;
    DialogTemplate d{"OPTIONS", "ZOLT - options", 176, 120, {}};
    auto& c = d.controls;
    c.push_back(Group("All Objects", {4, 4, 168, 46}));
    c.push_back(Label(" Grid:", {10, 18, 24, kRowHeight}));
    // Two characters, so the spacing typed here is at most 99 pixels.
    c.push_back(NumberEdit(id::kGridSpacing, 2, {36, 18, 16, kRowHeight}));
    c.push_back(Label("pixel spacing", {56, 18, 56, kRowHeight}));
    c.push_back(CheckBox(id::kGridVisible, "&Visible", {118, 18, 48, kRowHeight}));
    c.push_back(CheckBox(id::kDragSnap, "&Drag 'snap to'", {10, 32, 80, kRowHeight}));
    c.push_back(Group("Selected Brush Strokes", {4, 54, 168, 44}));
    c.push_back(Label(" Screen refresh:", {10, 68, 60, kRowHeight}));
    c.push_back(Label("Every", {72, 68, 22, kRowHeight}));
    // One character, so the field holds a single digit; with the labels on either side it reads
    // "Every 5 brush mark(s)".
    c.push_back(NumberEdit(id::kDisplayStep, 1, {96, 68, 12, kRowHeight}));
    c.push_back(Label("brush mark(s)", {112, 68, 56, kRowHeight}));
    c.push_back(CheckBox(id::kFrameOnly, "&Frame only", {10, 82, 60, kRowHeight}));
    OkCancelRow(c, 74, 102);
    return d;
}

// The 1.5 edition shifts by up to the screen's size either way: its shift
// fields hold any 16-bit whole number, sign included ("-32768"), and are
// wide enough to show it.
DialogTemplate MakeStrokeMove15() {
    DialogTemplate d = StrokeMoveDialog();
    for (ControlTemplate& c : d.controls) {
        // Picked by id, so the order of controls in the source does not matter. Only the column
        // and width change; each field keeps its own row.
        if (c.id == strokemove::kShiftX || c.id == strokemove::kShiftY) {
            c.maxChars = kShiftChars15;
            c.rect.x = 58;
            c.rect.width = 30;
        }
    }
    return d;
}

} // namespace

const DialogTemplate& StrokeDrawUniformly() {
    // The angle field and "degrees" keep their places after the first nib, so its row now reads as
    // "Fixed at", the angle, "degrees".
    static const DialogTemplate dialog = Reworded(StrokeSetupUniform(), "STROKE_DRAW_UNIFORMLY",
                                                  "ZOLT - draw brush strokes uniformly",
                                                  {{" Type:", " Orientation:"},
                                                   {"&Calligraphic,", "&Fixed at"},
                                                   {"&Normal", "&Swivel to follow curve"}});
    return dialog;
}

const DialogTemplate& StrokeDrawVariable() {
    // The "Min" and "Max" above the attribute's range have no entry here and stay as they are;
    // only the heads of the colour and size columns change.
    static const DialogTemplate dialog = Reworded(
        StrokeSetupVariable(), "STROKE_DRAW_VARIABLE", "ZOLT - draw brush strokes variable",
        {{" Type:", " Orientation:"},
         {"&Callig.,", "&Fixed,"},
         {"&Normal", "S&wivel to follow curve"},
         {"Attr Min", "Initial"},
         {"Attr Max", "Final"},
         {" According to an attribute:", " In response to one of these:"}});
    return dialog;
}

const DialogTemplate& StrokeAlterUniformly15() {
    // With no words to replace, only the name and caption differ from the source.
    static const DialogTemplate dialog = Reworded(StrokeAlterUniformly(), "STROKE_ALTER_UNIFORMLY",
                                                  "ZOLT - alter brush strokes uniformly", {});
    return dialog;
}

const DialogTemplate& StrokeAlterVariable15() {
    // "Attrib Min" and "Min" need an entry each, since a key never matches part of a text.
    static const DialogTemplate dialog = Reworded(
        StrokeAlterVariable(), "STROKE_ALTER_VARIABLE", "ZOLT - alter brush strokes variable",
        {{"Attrib Min", "Initial Inc."},
         {"Attrib Max", "Final Inc."},
         {"Min", "Min."},
         {"Max", "Max."},
         {"Red Inc.", "Red"},
         {"Green Inc.", "Green"},
         {"Blue Inc.", "Blue"},
         {"Size Inc.", "Size"},
         {"Orient. Inc.", "Orientation"},
         {" According to an attribute:", " In response to one of these:"}});
    return dialog;
}

const DialogTemplate& StrokeMove15() {
    static const DialogTemplate dialog = MakeStrokeMove15();
    return dialog;
}

const DialogTemplate& Options15() {
    static const DialogTemplate dialog = MakeOptions15();
    return dialog;
}

} // namespace zolt
