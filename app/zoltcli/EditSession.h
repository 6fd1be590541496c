#pragma once

#include "EditScript.h"
#include "EditTarget.h"
#include "editor/recovery/RecoveryCopies.h"
#include "io/ProgramEdition.h"
#include "io/RecoveryWriter.h"
#include "model/ObjectCollection.h"
#include "platform/headless/ScriptedDesktop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGuiApplication;

namespace zolt::cli {

// One edition of the program without a screen: the real windows, editor,
// tools and commands, on the test platform's hosts and desktop, played by
// an edit script as a user would play it.
//
//     EditSession session(ProgramEdition::Zolt20, std::nullopt);
//     if (auto refused = session.FindRefusedAction(actions)) ...
//     session.Start("in.zld");
//     for (const EditAction& action : actions) session.Run(action, problem);
//     session.Finish();
//     SaveDrawingFile(out, registry, *session.Result());
//
// The preferences are read from, and Preferences writes them to, the
// program's own preferences file (where zoltcli is built with Qt), so a
// script's change lasts for the next run as in the program.
//
// Every message box is answered (queued answers first, then OK, or No when
// it asks) and printed on standard error as "CAPTION: TEXT". The timers a
// window starts tick as the script's clock passes their periods.
class EditSession {
public:
    // The client area is the edition's own size unless given. With a
    // recovery folder the drawings keep recovery copies there, by the
    // script's clock, and the session ends as if the program died after the
    // script's last line: the copies written by then stay.
    EditSession(ProgramEdition edition, std::optional<IntSize> clientSize,
                const std::optional<std::string>& recoveryFolder = std::nullopt);
    ~EditSession();
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    ProgramEdition Edition() const { return target_->Edition(); }

    // The first action this edition cannot play at all: a command no menu
    // item has, scrolling a window without scroll bars.
    std::optional<EditScriptError> FindRefusedAction(const std::vector<EditAction>& actions) const;

    // Starts the program with the file loaded; false when it refused to
    // start. The recovery copies it offers then (RECOVER_DRAWINGS) are
    // answered by recoverDialog, a dialog script ("select 101 0; OK"); the
    // dialog is cancelled without one.
    bool Start(const std::string& file, const std::string& recoverDialog = {});
    // Plays one action; false, with what is wrong, when it cannot happen.
    bool Run(const EditAction& action, std::string& problem);
    // The script has ended: a button still held is let go where it is.
    void Finish();
    // Exit was chosen: the program has ended and plays no more.
    bool HasQuit() const { return target_->HasQuit(); }
    // The drawing of the active window; null when no window is open.
    const Drawing* Result() { return target_->Result(); }

private:
    // A timer of the active window as the desktop keeps it: when it last
    // ticked (or started).
    struct Ticking {
        const testing::FakeWindow* window = nullptr;
        int id = 0;
        std::uint32_t intervalMs = 0;
        std::uint32_t last = 0;
    };

    std::optional<EditWindow> Window(std::string& problem);
    void Point(EditWindow& window, const EditAction& action);
    KeyState Keys() const;

    bool RunCommand(const EditAction& action, std::string& problem);
    bool SendMenuCommand(int id);
    bool RunPointer(const EditAction& action, std::string& problem);
    void RunShift(bool on);
    bool RunKey(const ScriptKey& key, std::string& problem);
    bool RunText(const std::u32string& text, std::string& problem);
    bool RunScroll(IntPoint position, std::string& problem);
    bool RunMiddle(const EditAction& action, std::string& problem);
    bool RunWheel(const EditAction& action, std::string& problem);
    bool RunSize(IntSize size, std::string& problem);

    // The clock moves on to tick: every timer whose period passed before
    // then ticks, in time order.
    void TickTimersUntil(std::uint32_t tick);
    // Follows the timers the active window started and stopped.
    void FollowTimers();

    // What the desktop does between two actions: the pending paints run,
    // and the messages shown are printed.
    void Idle();

    // The recovery copies' clock reaches now.
    void TickRecovery(std::uint32_t now);

    std::unique_ptr<SettingsStore> preferencesFile_;
    testing::ScriptedDesktop desktop_;
    // Made before the program and gone after it.
    std::unique_ptr<RecoveryWriter> recoveryWriter_;
    std::unique_ptr<RecoveryCopies> recovery_;
    std::unique_ptr<EditTarget> target_;
    // Made when the first PNG or PDF export asks for a picture.
    std::shared_ptr<QGuiApplication> pictureApplication_;
    std::vector<Ticking> timers_;
    std::size_t messagesPrinted_ = 0;
    bool leftDown_ = false;
    bool rightDown_ = false;
    bool middleDown_ = false;
    bool shift_ = false;
    bool ctrl_ = false;
};

} // namespace zolt::cli
