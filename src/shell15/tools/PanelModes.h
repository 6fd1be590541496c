#pragma once

#include "shell15/panel/PanelButtons.h"
#include "shell15/tools/ModeTool.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zolt {

class DrawingEditor;
class JoinMode;
class PanelModeHost;

// The six modes of the panel, one tool each. At most one is pending: it is
// the editor's tool from its button's press until it is over, and the
// brush is the tool otherwise.
class PanelModes {
public:
    PanelModes(DrawingEditor& editor, PanelModeHost& host);
    ~PanelModes();
    PanelModes(const PanelModes&) = delete;
    PanelModes& operator=(const PanelModes&) = delete;

    ModeTool& Of(PanelMode mode) { return *tools_[std::size_t(mode)]; }
    const ModeTool& Of(PanelMode mode) const { return *tools_[std::size_t(mode)]; }
    const JoinMode& Join() const { return *join_; }
    // How far a mode has come (0 idle; see each mode's stages).
    std::int16_t Counter(PanelMode mode) const { return Of(mode).Counter(); }
    bool IsDone(PanelMode mode) const { return Of(mode).IsDone(); }

    // A mode is pending: the commands that could free or move what it works
    // on wait (a join choosing its strokes counts too).
    bool AnyPending() const { return Pending() != nullptr; }
    // The mode pending, if any.
    const ModeTool* Pending() const;

    // Arms a mode and makes it the editor's tool; false when it refused.
    bool Arm(PanelMode mode);
    // Modes that are done are over (the pointer moved on in the drawing
    // area).
    void ForgetDone();
    // Every mode is over, without effect (a new drawing).
    void ForgetAll();

private:
    DrawingEditor& editor_;
    std::array<std::unique_ptr<ModeTool>, kPanelModeCount> tools_;
    const JoinMode* join_ = nullptr; // the join among them
};

} // namespace zolt
