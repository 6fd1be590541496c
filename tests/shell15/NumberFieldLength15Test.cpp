// Every number field of every dialog the 1.5 edition's menus open takes
// each value of its range whole.
#include "brush/Stroke.h"
#include "model/NumberFieldLengths.h"
#include "objects/TextLine.h"
#include "platform/headless/FakeMainWindowHost.h"
#include "resources/CommandIds15.h"
#include "shell15/Application15.h"
#include "shell15/window/MainWindow15.h"
#include "support/MenuItems.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace zolt::testing {
namespace {

// A selected stroke and a selected text line in the drawing area.
void AddSelectedObjects(ObjectCollection& drawing) {
    auto stroke = std::make_unique<Stroke>();
    stroke->AddMark(BrushMark(200, 100, 200, 140, kBlack));
    stroke->AddMark(BrushMark(260, 100, 260, 140, kBlack));
    stroke->RecomputeBounds();
    stroke->SetSelected(true);
    EXPECT_TRUE(drawing.Append(std::move(stroke)));
    auto text = std::make_unique<TextLine>();
    text->SetText("abc");
    text->SetAnchor(300, 200);
    text->RecomputeBounds();
    text->SetSelected(true);
    EXPECT_TRUE(drawing.Append(std::move(text)));
}

// The dialogs one command opens with both objects selected.
std::vector<NumberFieldLength> NumberFieldsOpenedBy(int command) {
    FakeMainWindowHost host{Application15::Menu()};
    FieldLengthDesktop desktop;
    Application15 app{host, desktop};
    EXPECT_TRUE(app.Start(std::nullopt));
    AddSelectedObjects(app.Window().Editor().Drawing());
    app.Window().Command(command);
    return desktop.numberFields;
}

TEST(NumberFieldLengths15, EveryFieldOfTheMenusDialogsHoldsItsRange) {
    const std::set<std::string> dialogs = CheckEveryNumberField(
        CommandIds(Application15::Menu()), commands::kExit, NumberFieldsOpenedBy);
    for (const char* dialog : {"STROKE_DRAW_UNIFORMLY", "STROKE_DRAW_VARIABLE",
                               "STROKE_ALTER_UNIFORMLY", "STROKE_ALTER_VARIABLE", "STROKE_OUTLINE",
                               "STROKE_MOVE", "TEXT_MOVE", "OPTIONS", "PRINT_GRAPHIC"})
        EXPECT_TRUE(dialogs.contains(dialog)) << dialog;
}

} // namespace
} // namespace zolt::testing
