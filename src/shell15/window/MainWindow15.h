#pragma once

#include "editor/DrawingEditor.h"
#include "editor/EditorHost.h"
#include "editor/commands/CommandTable.h"
#include "platform/DialogTemplate.h"
#include "platform/MainWindowHost.h"
#include "platform/WindowHandler.h"
#include "shell15/options/Options15.h"
#include "shell15/panel/FeedbackFrame.h"
#include "shell15/panel/PanelButtons.h"
#include "shell15/panel/PanelLayout.h"
#include "shell15/tools/PanelModeHost.h"
#include "shell15/tools/PanelModes.h"

#include <optional>
#include <string>

namespace zolt {

// The one window of the 1.5 edition: the button panel at the left (a table
// of buttons, panel::ButtonAt), the drawing area right of it, the drawing's
// selectors. It passes the drawing area's gestures and the menu commands on
// to its editor, whose tool is the brush or the panel mode pending, and is
// the host of the editor and of the modes.
class MainWindow15 final : public WindowHandler, private EditorHost, private PanelModeHost {
public:
    static constexpr int kRepeatTimer = 101;
    static constexpr std::uint32_t kRepeatPeriodMs = 200;

    static const EditionProfile& Profile();
    // The commands the window answers itself: New, the selector items,
    // Options, the brush dialogs, View Manual, About and Exit. The editor
    // answers the rest from its table (Commands15).
    static CommandTableFor<MainWindow15> WindowCommands();

    MainWindow15(EditorRecords& records, MainWindowHost& host, const CommandTable& commands,
                 Options15Record& options);
    ~MainWindow15() override;
    MainWindow15(const MainWindow15&) = delete;
    MainWindow15& operator=(const MainWindow15&) = delete;

    // Opens the main window (maximised) and lays out the panel.
    void Open();

    // WindowHandler.
    void Paint(Canvas& canvas, const IntRect& update) override;
    void LeftButtonDown(KeyState keys) override;
    void LeftButtonUp(KeyState keys) override;
    void RightButtonDown(KeyState keys) override;
    void RightButtonUp(KeyState keys) override;
    void PointerMove(KeyState keys) override;
    void Character(char32_t c) override;
    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    void FocusGained() override;
    void FocusLost() override;
    void Timer(int id) override;
    bool Command(int id) override;
    bool MayClose() override;
    CursorId ChooseCursor() override;

    DrawingEditor& Editor() { return editor_; }
    const PanelLayout& Layout() const override { return layout_; }
    const PanelModes& Modes() const { return modes_; }
    const FeedbackFrame& Frame() const override { return frame_; }
    bool SelectorsDisplayed() const override { return selectorsDisplayed_; }
    // The capture area for the brush chosen now.
    IntRect CaptureArea() const;

private:
    // EditorHost.
    Window* HostWindow() override { return window_; }
    void EndText() override;
    void UpdateMenus() override;
    void SetMenuItemEnabled(int id, bool enabled) override { host_.EnableMenuItem(id, enabled); }
    void ShowFileName(std::string_view name) override;
    const EditionProfile& Edition() const override { return Profile(); }
    void ShowSelectionChange(Canvas& canvas, const DrawingObject& object) override;

    // The panel.
    void PanelPress(IntPoint p);
    void PanelRelease();
    void StartStepping();
    void RepeatStep();
    void ApplyPanelChange();
    void ChooseBrush(BrushKind kind);
    void DrawPressedFrame(bool shown);
    void XorFeedbackFrame();

    // The feedback frame and the drag, for the modes.
    void ShowFeedbackFrame() override;
    void HideFeedbackFrame() override;
    void MoveFeedbackFrame(const CornerSet& corners) override;
    void StartDrag() override;
    void ApplyDrag() override;
    void EndModes();

    // Selectors.
    // Draws a selector at once (the window is painted again where it
    // reaches beyond the drawing area).
    void DrawSelector(Canvas& canvas, const DrawingObject& object) override;
    // What was drawn at once in drawn keeps to the drawing area: where it
    // reached the panel or the strip below, those are painted again.
    void KeepPanelWhole(const IntRect& drawn) override;
    void ToggleSelectorAt(IntPoint p);
    void SetSelectorsDisplayed(bool displayed);

    // Commands of the window itself.
    // Whether the command does nothing now: a panel mode is pending and the
    // command's row waits for it.
    bool WaitsForMode(int id) const;
    void NewDrawing();
    void ShowAbout();
    void RunOptions();
    // Preferences: on OK the drawing follows them at once.
    void RunPreferences();
    // Draw Uniformly... and Draw Variable...: the brush dialogs.
    void SetUpBrush(void (*setUp)(DrawingEditor&, const DialogTemplate&),
                    const DialogTemplate& dialog);

    bool IsCapturing() const;
    // Lays the panel out again when the client area changed size; true then.
    bool FollowClientSize();

    EditorRecords& records_;
    MainWindowHost& host_;
    Options15Record& options_;
    Window* window_ = nullptr;
    PanelLayout layout_;
    const CommandTableFor<MainWindow15> windowCommands_;
    DrawingEditor editor_;
    bool selectorsDisplayed_ = false;
    PanelModes modes_{editor_, *this};

    // The panel press under way.
    std::optional<int> pressedButton_;
    bool panelPressReached_ = false; // the press got past its preconditions
    bool frameShown_ = false;
    bool redFrameShown_ = false;
    bool timerRunning_ = false;
    FeedbackFrame frame_;
    double angleTotal_ = 0.0;

    // Where the feedback frame stood when the drag began.
    CornerSet dragStart_{};
    bool rightButtonDown_ = false;
};

} // namespace zolt
