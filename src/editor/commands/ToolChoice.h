#pragma once

#include "brush/BrushSettings.h"
#include "editor/InteractionState.h"

#include <optional>

namespace zolt {

// What a Tools command chooses: the tool and, for the four brush commands,
// the brush.
struct ToolChoice {
    ToolKind tool = ToolKind::Pointer;
    std::optional<BrushKind> brush;
};

// The choice of a Tools command id (251-290), or nothing for any other id.
std::optional<ToolChoice> ToolChoiceOf(int command);

} // namespace zolt
