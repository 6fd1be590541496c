/*
 * Maps a menu command id to the tool it selects, together with the brush kind when the tool is a
 * brush. It is a plain lookup that keeps no state.
 */
#include "shell20/tools/ToolCommands.h"

#include "resources/CommandIds20.h"

namespace zolt {

std::optional<ToolChoice> ToolChoiceOf(int command) {
    using namespace commands;
    switch (command) {
    case kPointerTool:
        return ToolChoice{ToolKind::Pointer, {}};
    case kSkewTool:
        return ToolChoice{ToolKind::Skew, {}};
    // Four commands share the brush tool and differ in two choices: calligraphic gives the fixed
    // nib and normal the swivelling one, while simple gives the uniform brush and complex the
    // variable one.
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
    // An empty result tells the caller that the command picks no tool.
    default:
        return std::nullopt;
    }
}

} // namespace zolt
