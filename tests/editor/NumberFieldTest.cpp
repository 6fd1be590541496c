// Every number field of the brush setup, stroke edit, shape and line
// dialogs, run through the command that opens it: its kind and width, and
// a refused OK naming its range over the field.
#include "EditorFixture.h"
#include "objects/Line.h"
#include "resources/BrushDialogs.h"
#include "resources/CommandIds20.h"
#include "resources/StrokeEditDialogs.h"

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

namespace zolt::testing {
namespace {

using namespace commands;

// One row describes one field: how to open its dialog, what the template must say about it, and a
// text that OK must refuse with the range in the message.
struct NumberFieldCase {
    const char* dialog; // the template's resource name
    int command;        // the command that opens it
    ControlId id;
    // The most characters the field takes, a minus sign included: -180 to 180 needs 4.
    std::int32_t maxChars;
    // Both ends belong to the range, and both are quoted in the expected message.
    std::int32_t lo, hi;
    // A longer text would be cut and another value tested. A field of three characters with the
    // range 0 to 999 has no room for 1000, so its row has to use -1.
    const char* outside; // a value outside the range that fits the field
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const NumberFieldCase& f, std::ostream* out) {
    *out << f.dialog << " " << f.id;
}

// "STROKE_SETUP_UNIFORM" and 100 give "StrokeSetupUniform_Control100".
std::string FieldName(const ::testing::TestParamInfo<NumberFieldCase>& info) {
    std::string name;
    // Starts true so that the first letter keeps its capital, as does each letter after an
    // underscore.
    bool wordStart = true;
    for (const char c : std::string(info.param.dialog)) {
        if (c == '_') {
            wordStart = true;
            continue;
        }
        // The cast matters because tolower is undefined for a negative char. The underscores
        // themselves are dropped by the branch above.
        name += wordStart ? c : char(std::tolower(static_cast<unsigned char>(c)));
        wordStart = false;
    }
    // The dialogs use the same ids again and again, so the number alone would not be unique;
    // together with the dialog's name it is.
    return name + "_Control" + std::to_string(info.param.id);
}

// Where fields share a range, one row often tries below it and another above, such as 106 with 2
// and 107 with 201 in STROKE_SETUP_VARIABLE. Some rows hold no number at all: a field of one
// character from 0 to 5 has room for 6 but not for -1, so its other row types a lone minus, which
// must be refused with the same message.
const NumberFieldCase kNumberFields[] = {
    {"STROKE_SETUP_UNIFORM", kSetupBrushSimple, 100, 3, 0, 255, "256"},
    {"STROKE_SETUP_UNIFORM", kSetupBrushSimple, 101, 3, 0, 255, "-1"},
    {"STROKE_SETUP_UNIFORM", kSetupBrushSimple, 102, 3, 0, 255, "999"},
    {"STROKE_SETUP_UNIFORM", kSetupBrushSimple, 103, 3, 3, 200, "2"},
    {"STROKE_SETUP_UNIFORM", kSetupBrushSimple, 104, 4, -180, 180, "-181"},
    {"STROKE_SETUP_UNIFORM", kSetupBrushSimple, 105, 3, 0, 999, "-1"},

    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 100, 3, 0, 255, "256"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 101, 3, 0, 255, "-1"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 102, 3, 0, 255, "256"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 103, 3, 0, 255, "256"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 104, 3, 0, 255, "256"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 105, 3, 0, 255, "256"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 106, 4, 3, 200, "2"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 107, 4, 3, 200, "201"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 120, 4, 0, 3000, "-1"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 121, 4, 0, 3000, "3001"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 122, 3, 1, 20, "0"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 123, 3, 1, 20, "21"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 124, 3, 1, 99, "0"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 125, 3, 1, 99, "100"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 126, 3, 1, 500, "0"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 127, 3, 1, 500, "501"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 128, 2, 0, 60, "-1"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 129, 2, 0, 60, "61"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 130, 2, 0, 90, "-1"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 131, 2, 0, 90, "91"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 140, 4, -180, 180, "181"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 160, 2, 1, 20, "0"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 161, 2, 1, 20, "21"},
    {"STROKE_SETUP_VARIABLE", kSetupBrushComplex, 180, 3, 0, 999, "-1"},

    {"STROKE_ALTER_UNIFORMLY", kAlterUniformly, 100, 4, -200, 200, "-201"},
    {"STROKE_ALTER_UNIFORMLY", kAlterUniformly, 101, 4, -180, 180, "181"},
    {"STROKE_ALTER_UNIFORMLY", kAlterUniformly, 102, 4, -255, 255, "256"},
    {"STROKE_ALTER_UNIFORMLY", kAlterUniformly, 103, 4, -255, 255, "-256"},
    {"STROKE_ALTER_UNIFORMLY", kAlterUniformly, 104, 4, -255, 255, "999"},

    {"STROKE_ALTER_VARIABLE", kAlterVariable, 100, 4, -255, 255, "-256"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 101, 4, -255, 255, "256"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 102, 4, -255, 255, "256"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 103, 4, -255, 255, "256"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 104, 4, -255, 255, "256"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 105, 4, -255, 255, "256"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 106, 4, -999, 999, "9999"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 107, 4, -999, 999, "1000"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 108, 6, -99999, 99999, "100000"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 109, 6, -99999, 99999, "999999"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 120, 3, 0, 100, "-1"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 121, 3, 0, 100, "101"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 122, 3, 0, 100, "-1"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 123, 3, 0, 100, "101"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 124, 3, 0, 100, "-1"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 125, 3, 0, 100, "101"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 126, 3, 0, 100, "-1"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 127, 3, 0, 100, "101"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 128, 2, 0, 90, "-1"},
    {"STROKE_ALTER_VARIABLE", kAlterVariable, 129, 2, 0, 90, "91"},

    {"STROKE_OUTLINE", kOutline, 100, 2, -5, 5, "-6"},
    {"STROKE_OUTLINE", kOutline, 101, 1, 0, 5, "6"},
    {"STROKE_OUTLINE", kOutline, 102, 1, 0, 5, "-"},

    {"SHAPE_SETUP", kShapeSetup, 100, 2, 0, 99, "-1"},
    {"SHAPE_SETUP", kShapeSetup, 101, 3, 0, 255, "256"},
    {"SHAPE_SETUP", kShapeSetup, 102, 3, 0, 255, "-1"},
    {"SHAPE_SETUP", kShapeSetup, 103, 3, 0, 255, "999"},
    {"SHAPE_SETUP", kShapeSetup, 105, 3, 0, 255, "256"},
    {"SHAPE_SETUP", kShapeSetup, 106, 3, 0, 255, "-1"},
    {"SHAPE_SETUP", kShapeSetup, 107, 3, 0, 255, "300"},
    {"SHAPE_ALTER", kShapeAlter, 100, 4, -999, 999, "x"},
    {"SHAPE_ALTER", kShapeAlter, 101, 4, -255, 255, "-256"},
    {"SHAPE_ALTER", kShapeAlter, 102, 4, -255, 255, "256"},
    {"SHAPE_ALTER", kShapeAlter, 103, 4, -255, 255, "999"},
    {"SHAPE_ALTER", kShapeAlter, 105, 4, -255, 255, "-999"},
    {"SHAPE_ALTER", kShapeAlter, 106, 4, -255, 255, "256"},
    {"SHAPE_ALTER", kShapeAlter, 107, 4, -255, 255, "256"},
    {"SHAPE_MOVE", kShapeMove, 100, 4, -999, 999, "1000"},
    {"SHAPE_MOVE", kShapeMove, 101, 4, -999, 999, "9999"},
    {"SHAPE_MOVE", kShapeMove, 102, 3, 1, 999, "0"},
    {"SHAPE_MOVE", kShapeMove, 103, 3, 1, 999, "-1"},

    {"LINE_SETUP", kLineSetup, 100, 2, 0, 99, "-1"},
    {"LINE_SETUP", kLineSetup, 101, 3, 0, 255, "256"},
    {"LINE_SETUP", kLineSetup, 102, 3, 0, 255, "-1"},
    {"LINE_SETUP", kLineSetup, 103, 3, 0, 255, "999"},
    {"LINE_ALTER", kLineAlter, 100, 4, -999, 999, "-"},
    {"LINE_ALTER", kLineAlter, 101, 4, -255, 255, "-256"},
    {"LINE_ALTER", kLineAlter, 102, 4, -255, 255, "256"},
    {"LINE_ALTER", kLineAlter, 103, 4, -255, 255, "9999"},
    {"LINE_MOVE", kLineMove, 100, 4, -999, 999, "1000"},
    {"LINE_MOVE", kLineMove, 101, 4, -999, 999, "9999"},
    {"LINE_MOVE", kLineMove, 102, 3, 1, 999, "0"},
    {"LINE_MOVE", kLineMove, 103, 3, 1, 999, "-1"},
};

// The editor with the 2.0 edition's brush setup, stroke edit, shape and
// line commands, and a selected stroke, rectangle and line for the editing
// commands to change, should a refused OK let them.
class NumberFields : public EditorTest, public ::testing::WithParamInterface<NumberFieldCase> {
protected:
    NumberFields() {
        // The commands have to be in the table before a test runs one by its id. Each registration
        // brings the dialogs of its group, and the rows of the table count on all three.
        RegisterBrushSetupCommands(commands, StrokeSetupUniform(), StrokeSetupVariable());
        RegisterStrokeAlterCommands(commands, StrokeAlterUniformly(), StrokeAlterVariable(),
                                    StrokeOutline());
        RegisterShapeLineCommands(commands);
        AddStroke({10, 10, 60, 60}, true);
        AddRectangle({100, 10, 160, 60}, true);
        // The line is built by hand. Its ends and size are set before RecomputeBounds, which works
        // from them, and all of it before Append, because the move leaves this pointer empty.
        auto line = std::make_unique<Line>();
        line->start = RealPoint(Point{200, 10});
        line->end = RealPoint(Point{260, 60});
        line->lineSize = 1;
        line->RecomputeBounds();
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(editor.Drawing().Append(std::move(line)));
    }
};

TEST_P(NumberFields, HaveTheirWidthAndRange) {
    const NumberFieldCase& f = GetParam();
    // For field 104 of STROKE_SETUP_UNIFORM the script reads 104 := '-181'; OK. The other fields
    // keep what the dialog opened with, so only this one can be the cause of a refusal.
    desktop.QueueDialogScript(std::to_string(f.id) + " := '" + f.outside + "'; OK");
    Run(f.command);

    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    const DialogRun& run = desktop.Dialogs()[0];
    EXPECT_EQ(run.name, f.dialog);
    const ScriptedControl* field = run.Control(f.id);
    // The two assertions end the test here, before a missing field or template control is
    // dereferenced below.
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->control, nullptr);
    EXPECT_EQ(field->control->kind, ControlKind::NumberEdit);
    EXPECT_EQ(field->control->maxChars, f.maxChars);
    EXPECT_EQ(field->text, f.outside); // typed whole
    // The script holds no Cancel. The refused OK leaves the dialog open, and a run whose script
    // ends that way must come back as cancelled, not as accepted.
    EXPECT_EQ(run.result, DialogResult::Cancel);

    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& message = desktop.Messages()[0];
    // The row with -181 expects "Number must be between -180 and 180". A text that is no number,
    // such as x, gets the same wording.
    EXPECT_EQ(message.text,
              "Number must be between " + std::to_string(f.lo) + " and " + std::to_string(f.hi));
    EXPECT_EQ(message.caption, "Data error");
    EXPECT_EQ(message.dialog, f.dialog);
    // The focus has to be on the refused field, which also shows that this field and not a
    // neighbour in the dialog caused the message.
    EXPECT_EQ(message.focus, f.id);

    // Nothing was applied: no brush was chosen, nothing was edited.
    EXPECT_EQ(state.currentTool, ToolKind::Pointer);
    // The constructor does not reset this flag, so the check also relies on the objects being
    // added there without setting it.
    EXPECT_FALSE(editor.File().modified);
}

// Each row becomes a test of its own, so a new field needs only a new row. Its dialog and id
// together must be new, since GoogleTest refuses two tests of the same name.
INSTANTIATE_TEST_SUITE_P(Dialogs, NumberFields, ::testing::ValuesIn(kNumberFields), FieldName);

} // namespace
} // namespace zolt::testing
