#pragma once

#include "editor/tools/Tool.h"

#include <cstdint>

namespace zolt {

class DrawingEditor;

// A mode of the 1.5 panel: its button arms it, and the editor runs it as its
// tool for the presses in the drawing area that carry it out. Once it is
// done, the pointer passing over the drawing area ends it and the brush
// draws again. Escape quits a mode that waits; while a mode is pending
// Escape is its own (the gesture under way is not cancelled).
class ModeTool : public Tool {
public:
    // How far the mode has come, by the number the panel keeps for it; 0
    // when it is not pending.
    virtual std::int16_t Counter() const = 0;
    bool IsPending() const { return Counter() != 0; }
    virtual bool IsDone() const = 0;
    // The button armed the mode; false when it refuses to start.
    virtual bool Arm() = 0;
    // Escape: a mode waiting for the drawing area is done without effect;
    // true when it quit.
    virtual bool Quit() = 0;
    // The mode is no longer pending, without effect, and the editor draws
    // with the brush again.
    void Forget();

    bool KeyDown(Key key) override;
    // A mode's release shows no hourglass.
    bool ShowsWaitAtRelease() const override { return false; }

protected:
    explicit ModeTool(DrawingEditor& editor) : editor_(editor) {}
    // The stage goes back to idle.
    virtual void BecomeIdle() = 0;

    DrawingEditor& editor_;
};

// A mode carried out by one press and release in the drawing area: armed,
// under way while the button is down there, done at the release.
class OneClickMode : public ModeTool {
public:
    enum class Stage : std::int16_t { Idle = 0, Armed = 1, UnderWay = 2, Done = 3 };

    std::int16_t Counter() const override { return std::int16_t(stage_); }
    bool IsDone() const override { return stage_ == Stage::Done; }
    bool Arm() override;
    bool Quit() override;

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;

protected:
    using ModeTool::ModeTool;
    void BecomeIdle() override { stage_ = Stage::Idle; }

    // The button armed the mode.
    virtual void Armed() {}
    // The press that carries the mode out, its moves and its release.
    virtual void Begin(IntPoint p) { (void)p; }
    virtual void Follow(IntPoint p) { (void)p; }
    virtual void CarryOut(IntPoint p, KeyState keys) = 0;
    // The release of a press that carried nothing out, or Escape.
    virtual void LeaveOff() {}

private:
    Stage stage_ = Stage::Idle;
};

} // namespace zolt
