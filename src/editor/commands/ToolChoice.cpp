/*
 * Ties each tool command to the tool it chooses, and to a brush for the four brush commands.
 * RegisterToolCommands walks the table and registers one handler per row, so a new tool command
 * needs only a new row.
 */
#include "editor/commands/ToolChoice.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds20.h"

#include <array>

namespace zolt {

std::span<const ToolChoice> ToolChoices() {
    using namespace commands;
    // Static, because the returned span does not own the rows. The size must match the number of
    // rows: a larger one would add default rows, which register command 0 for the pointer tool.
    static constexpr std::array<ToolChoice, 14> kChoices{{
        {kPointerTool, ToolKind::Pointer, {}},
        {kSkewTool, ToolKind::Skew, {}},
        {kCalligraphicBrushSimple, ToolKind::Brush, BrushKind::FixedUniform},
        {kCalligraphicBrushComplex, ToolKind::Brush, BrushKind::FixedVariable},
        {kNormalBrushSimple, ToolKind::Brush, BrushKind::SwivelUniform},
        {kNormalBrushComplex, ToolKind::Brush, BrushKind::SwivelVariable},
        {kRectangleTool, ToolKind::Rectangle, {}},
        {kRoundedRectangleTool, ToolKind::RoundedRectangle, {}},
        {kEllipseTool, ToolKind::Ellipse, {}},
        {kLineTool, ToolKind::Line, {}},
        {kTextTool, ToolKind::Text, {}},
        {kCutStrokeTool, ToolKind::CutStroke, {}},
        {kJoinStrokesTool, ToolKind::JoinStrokes, {}},
        {kLookTool, ToolKind::LookAtMark, {}},
    }};
    return kChoices;
}

void RegisterToolCommands(CommandTable& table) {
    for (const ToolChoice& choice : ToolChoices())
        table.Register(choice.command, {[choice](DrawingEditor& editor) {
                           editor.ChooseTool(choice.tool);
                           // A row without a brush leaves the current brush as it was.
                           if (choice.brush)
                               editor.Records().brushes.Choose(*choice.brush);
                       }});
    // Skew is offered whatever is selected; the menu update says so.
    table.SetEnableRule(commands::kSkewTool, [](const DrawingEditor&) { return true; });
}

} // namespace zolt
