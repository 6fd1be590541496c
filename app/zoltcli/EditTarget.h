#pragma once

#include "editor/recovery/RecoveryCopies.h"
#include "io/ObjectRegistry.h"
#include "io/ProgramEdition.h"
#include "model/ObjectCollection.h"
#include "platform/IntGeometry.h"
#include "platform/MenuTemplate.h"
#include "platform/WindowHandler.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ScriptedDesktop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::cli {

// A window an edit script plays against: the handler that gets its
// messages and the fake that stands for it on the test platform.
struct EditWindow {
    WindowHandler& handler;
    testing::FakeWindow& fake;
};

// One edition of the program running on the test platform, as an edit
// session sees it: its menu and hot keys, the window the pointer and keys
// go to, its menu items and the drawing it holds.
class EditTarget {
public:
    virtual ~EditTarget() = default;

    virtual ProgramEdition Edition() const = 0;
    virtual const MenuTemplate& Menu() const = 0;
    virtual const std::vector<AcceleratorTemplate>& HotKeys() const = 0;
    // Whether its drawing windows have scroll bars.
    virtual bool Scrolls() const = 0;

    // The stream types of its drawing files.
    virtual const ObjectRegistry& Registry() const = 0;
    // The recovery copies its drawings keep; set before Start.
    virtual void SetRecovery(RecoveryCopies* copies) = 0;

    // Starts the program with the file loaded; false when it refused to
    // start.
    virtual bool Start(const std::string& file) = 0;

    // The window that has the focus; nothing when no window is open.
    virtual std::optional<EditWindow> Active() = 0;
    // Every window open, oldest first.
    virtual std::vector<testing::FakeWindow*> Windows() = 0;

    // The top-level popup of that index opens (its items may change).
    virtual void OpenPopup(int index) = 0;
    virtual bool IsMenuItemEnabled(int id) const = 0;
    // A menu command or accelerator, dropped while its item is grayed.
    virtual void SendCommand(int id) = 0;
    // Exit was chosen: the program's message loop has ended.
    virtual bool HasQuit() const = 0;

    // The drawing of the active window; null when no window is open.
    virtual const Drawing* Result() = 0;
};

// The 2.0 application on a multiple-document frame whose drawing windows
// get client areas of clientSize (640 x 480 unless given).
std::unique_ptr<EditTarget> MakeEditTarget20(testing::ScriptedDesktop& desktop,
                                             std::optional<IntSize> clientSize);
// The 1.5 application in its one main window with a client area of
// clientSize (1024 x 728 unless given).
std::unique_ptr<EditTarget> MakeEditTarget15(testing::ScriptedDesktop& desktop,
                                             std::optional<IntSize> clientSize);

} // namespace zolt::cli
