#pragma once

#include "EditorFixture.h"
#include "editor/TextEntry.h"
#include "objects/TextLine.h"
#include "resources/CommandIds20.h"
#include "resources/TextDialogs.h"

#include <string_view>
#include <vector>

namespace zolt::testing {

// An editor with the Text menu, its window focused (so the caret exists),
// and the fakes' faces: "Fixed" (the first, not TrueType), "Sans",
// "Script" (not TrueType) and "Serif", in that order. Text is measured in
// cells of the font's width and height (8 x 16 for the first face).
class TextEditorTest : public EditorTest {
protected:
    static constexpr int kFixed = 0;
    static constexpr int kSans = 1;
    static constexpr int kScript = 2;
    static constexpr int kSerif = 3;

    TextEditorTest() {
        RegisterTextCommands(commands, {TextSetupDialogTemplate(), TextAlterDialogTemplate(),
                                        TextMoveDialogTemplate(), &TextEditDialogTemplate()});
        editor.FocusGained();
    }

    TextEntry& Entry() { return dialogs.textEntry; }
    FakeWindow& Win() { return host.window; }

    // A click with the Text Line tool.
    void ClickText(IntPoint p) {
        editor.ChooseTool(ToolKind::Text);
        host.window.SetPointer(p);
        editor.Press({});
        editor.Release({});
    }

    void Type(std::u32string_view characters) {
        for (const char32_t c : characters)
            editor.Character(c);
    }

    // What typing drew on the window.
    std::vector<DrawnFigure> TypedTexts() {
        return host.window.Immediate().FiguresOf(DrawnFigure::Type::Text);
    }

    const TextLine& TextLineAt(int index) {
        return dynamic_cast<const TextLine&>(editor.Drawing().At(index));
    }

    // Runs a menu command with a dialog script.
    void RunWith(int id, const std::string& script) {
        desktop.QueueDialogScript(script);
        editor.Command(id);
    }
    const DialogRun& LastDialog() const { return desktop.Dialogs().back(); }
};

} // namespace zolt::testing
