#pragma once

#include "editor/EditorRecords.h"
#include "editor/commands/CommandTable.h"
#include "platform/FrameHost.h"
#include "shell20/FrameMessages.h"
#include "shell20/options/OptionsCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace zolt {

class DrawingWindow;

// The frame of the 2.0 edition: it routes the menu commands (the active
// drawing window first, then its own table), keeps the selection-dependent
// menu items up to date, opens and closes the drawing windows, and asks
// every drawing window before New, Exit, Close All or closing the frame.
class FrameWindow final : public FrameHandler, public FrameMessages {
public:
    // The commands the frame answers itself: New, Exit, Options,
    // Preferences, View Manual, About and the Windows menu. The drawing window answers the
    // rest from the editor's table (Commands20).
    static CommandTableFor<FrameWindow> FrameCommands();

    FrameWindow(FrameHost& host, EditorRecords& records);
    ~FrameWindow() override;
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    // Opens a drawing window titled "   <untitled>" and answers it.
    DrawingWindow& CreateDrawingWindow();
    // The first drawing window of the run, or one per named file.
    void OpenStartWindows(const std::vector<std::string>& files);

    // FrameHandler.
    void Command(int id) override;
    void MenuPopupOpening(int index) override;
    bool MayClose() override;
    void ChildActivated(WindowHandler& child) override;
    void ChildDestroyed(WindowHandler& child) override;

    // FrameMessages (UM_END_TEXT, UM_SET_ACTIVE, UM_UPDATE_MENUS).
    void EndText() override;
    void SetActive(DrawingWindow& window) override;
    void UpdateMenus() override;
    void SetMenuItemEnabled(int id, bool enabled) override;

    // The CanClose chain: every drawing window is asked in turn; the first
    // that refuses stops it.
    bool CanCloseAll();

    DrawingWindow* ActiveDrawingWindow() const { return active_; }
    const OptionsRecord& Options() const { return options_.Record(); }
    const std::vector<std::unique_ptr<DrawingWindow>>& DrawingWindows() const { return windows_; }

private:
    // The frame's commands.
    void New();
    void Exit();
    void RunOptions();
    // Preferences: on OK every drawing window follows them at once.
    void RunPreferences();
    void ShowManual();
    void ShowAbout();
    void CloseAll();
    DrawingWindow* Find(const WindowHandler& handler) const;

    FrameHost& host_;
    EditorRecords& records_;
    const CommandTable commands_;
    const CommandTableFor<FrameWindow> frameCommands_;
    OptionsCommand options_;
    std::vector<std::unique_ptr<DrawingWindow>> windows_;
    DrawingWindow* active_ = nullptr;
};

} // namespace zolt
