#pragma once

#include "editor/tools/JoinTool.h"
#include "shell15/tools/ModeTool.h"

namespace zolt {

class PanelModeHost;

// Join: armed only with two objects selected or more. A press near a
// selected stroke's anchor chooses the first stroke (circled while the
// selectors are displayed), a press near another one the second, and that
// press's release joins them, as the join tool does. A release while the
// first is still to be chosen, with fewer than two objects selected, ends
// the mode. Escape quits at any stage before the join.
class JoinMode final : public ModeTool {
public:
    enum class Stage : std::int16_t {
        Idle = 0,
        ChoosingFirst = 1,
        ChoosingSecond = 2,
        BothChosen = 3,
        Done = 4,
    };

    JoinMode(DrawingEditor& editor, PanelModeHost& host)
        : ModeTool(editor), host_(host), join_(editor) {}

    std::int16_t Counter() const override { return std::int16_t(stage_); }
    bool IsDone() const override { return stage_ == Stage::Done; }
    bool Arm() override;
    bool Quit() override;

    void Press(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    CursorId Cursor() const override { return join_.Cursor(); }

    // The strokes chosen so far.
    const JoinTool& Strokes() const { return join_; }

private:
    void BecomeIdle() override { stage_ = Stage::Idle; }
    bool HasTwoSelected() const;

    PanelModeHost& host_;
    JoinTool join_;
    Stage stage_ = Stage::Idle;
};

} // namespace zolt
