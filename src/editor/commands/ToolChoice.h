#pragma once

#include "brush/BrushSettings.h"
#include "editor/InteractionState.h"

#include <optional>
#include <span>

namespace zolt {

// What a Tools command chooses: the tool and, for the four brush commands,
// the brush.
struct ToolChoice {
    int command = 0;
    ToolKind tool = ToolKind::Pointer;
    std::optional<BrushKind> brush;
};

// The Tools menu (251-290), one row per command: what each chooses.
// RegisterToolCommands makes a command of each row.
std::span<const ToolChoice> ToolChoices();

} // namespace zolt
