#pragma once

#include "brush/Stroke.h"
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "io/ObjectRegistry.h"
#include "objects/Shape.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/CommandIds.h"
#include "resources/SharedStrings.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace zolt::testing {

// An editor host on the fakes: one FakeWindow, the menu items it was told
// about, and how often the menus were recomputed.
class TestEditorHost final : public EditorHost {
public:
    Window* HostWindow() override { return &window; }
    void EndText() override { ++textEnds; }
    void UpdateMenus() override { ++menuUpdates; }
    void SetMenuItemEnabled(int id, bool enabled) override { items[id] = enabled; }
    void ShowFileName(std::string_view name) override { window.SetTitle(name); }
    const EditionProfile& Edition() const override { return profile; }
    void ShowSelectionChange(Canvas& canvas, const DrawingObject& object) override {
        object.DrawHandles(canvas);
    }

    FakeWindow window;
    EditionProfile profile{ProgramEdition::Zolt20, texts::kUntitled, 11};
    std::map<int, bool> items;
    int textEnds = 0;
    int menuUpdates = 0;
};

// The dialog records of a program started on a desktop with the fakes'
// sample faces.
inline DialogRecords DialogsWithFonts() {
    DialogRecords dialogs;
    dialogs.textEntry.LoadFonts(ScriptedDesktop::SampleFontFaces());
    return dialogs;
}

inline CommandTable EditorTestCommands() {
    CommandTable table;
    RegisterEditCommands(table);
    RegisterSelectionCommands(table);
    RegisterToolCommands(table);
    return table;
}

// The program-wide records of one program on a desktop of DesktopType, the
// dialog records those given (by default with the fakes' sample faces).
template <class DesktopType> struct ProgramRecords {
    explicit ProgramRecords(DialogRecords dialogRecords = DialogsWithFonts())
        : dialogs(std::move(dialogRecords)) {}

    DesktopType desktop;
    InteractionState state;
    BrushSettings brushes;
    WorkingOptions options;
    ObjectCollection pasteBuffer{100, 25};
    ObjectRegistry registry = ObjectRegistry::Edition20();
    DialogRecords dialogs;
    Preferences preferences;
    EditorRecords records{desktop,     state,    brushes, options,
                          pasteBuffer, registry, dialogs, preferences};
};

// One editor with its own program-wide records, started with the pointer
// tool.
class EditorTest : public ::testing::Test, protected ProgramRecords<ScriptedDesktop> {
protected:
    EditorTest() { editor.ChooseTool(ToolKind::Pointer); }

    // A stroke whose bounds are exactly r, put straight into the drawing.
    DrawingObject& AddStroke(IntRect r, bool selected) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(r.left, r.top, r.left, r.bottom, kBlack));
        stroke->AddMark(BrushMark(r.right, r.top, r.right, r.bottom, kBlack));
        stroke->RecomputeBounds();
        stroke->SetSelected(selected);
        DrawingObject& added = *stroke;
        EXPECT_TRUE(editor.Drawing().Append(std::move(stroke)));
        return added;
    }

    // A rectangle of line size 1 with its corners at those of r, put
    // straight into the drawing.
    DrawingObject& AddRectangle(IntRect r, bool selected) {
        auto shape = std::make_unique<RectShape>();
        shape->first = RealPoint(Point{double(r.left), double(r.top)});
        shape->second = RealPoint(Point{double(r.right), double(r.bottom)});
        shape->lineSize = 1;
        shape->RecomputeBounds();
        shape->SetSelected(selected);
        DrawingObject& added = *shape;
        EXPECT_TRUE(editor.Drawing().Append(std::move(shape)));
        return added;
    }

    void Run(int id) { editor.Command(id); }

    std::vector<bool> SelectedFlags() const {
        std::vector<bool> flags;
        for (const DrawingObject& object : editor.Drawing())
            flags.push_back(object.IsSelected());
        return flags;
    }

    TestEditorHost host;
    CommandTable commands = EditorTestCommands();
    DrawingEditor editor{records, host, commands};
};

} // namespace zolt::testing
