#include "editor/commands/ToolChoice.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds20.h"

namespace zolt {

std::optional<ToolChoice> ToolChoiceOf(int command) {
    using namespace commands;
    switch (command) {
    case kPointerTool:
        return ToolChoice{ToolKind::Pointer, {}};
    case kSkewTool:
        return ToolChoice{ToolKind::Skew, {}};
    case kCalligraphicBrushSimple:
        return ToolChoice{ToolKind::Brush, BrushKind::FixedUniform};
    case kCalligraphicBrushComplex:
        return ToolChoice{ToolKind::Brush, BrushKind::FixedVariable};
    case kNormalBrushSimple:
        return ToolChoice{ToolKind::Brush, BrushKind::SwivelUniform};
    case kNormalBrushComplex:
        return ToolChoice{ToolKind::Brush, BrushKind::SwivelVariable};
    case kRectangleTool:
        return ToolChoice{ToolKind::Rectangle, {}};
    case kRoundedRectangleTool:
        return ToolChoice{ToolKind::RoundedRectangle, {}};
    case kEllipseTool:
        return ToolChoice{ToolKind::Ellipse, {}};
    case kLineTool:
        return ToolChoice{ToolKind::Line, {}};
    case kTextTool:
        return ToolChoice{ToolKind::Text, {}};
    case kCutStrokeTool:
        return ToolChoice{ToolKind::CutStroke, {}};
    case kJoinStrokesTool:
        return ToolChoice{ToolKind::JoinStrokes, {}};
    case kLookTool:
        return ToolChoice{ToolKind::LookAtMark, {}};
    default:
        return std::nullopt;
    }
}

void RegisterToolCommands(CommandTable& table) {
    using namespace commands;
    for (const int id :
         {kPointerTool, kSkewTool, kCalligraphicBrushSimple, kCalligraphicBrushComplex,
          kNormalBrushSimple, kNormalBrushComplex, kRectangleTool, kRoundedRectangleTool,
          kEllipseTool, kLineTool, kTextTool, kCutStrokeTool, kJoinStrokesTool, kLookTool}) {
        const ToolChoice choice = *ToolChoiceOf(id);
        EditorCommand command{[choice](DrawingEditor& editor) {
                                  editor.ChooseTool(choice.tool);
                                  if (choice.brush)
                                      editor.Records().brushes.Choose(*choice.brush);
                              },
                              {}};
        // Skew is offered whatever is selected; the menu update says so.
        if (id == kSkewTool)
            command.enabled = [](const DrawingEditor&) { return true; };
        table.Register(id, std::move(command));
    }
}

} // namespace zolt
