/*
 * Plays parsed edit actions against one edition's application, which runs on a scripted desktop
 * with fake windows. FindRefusedAction can be asked before Start; after that Run takes the actions
 * in order and Finish releases buttons still held. Run passes an action to the helper for its
 * kind, then lets Idle paint the windows, note running timers and print new message boxes. The
 * helpers share the button, Shift and Ctrl flags, from which Keys builds the state that goes with
 * a message. Time is the desktop's clock, set from the actions' ticks, with the window's timers
 * played in order up to that moment.
 */
#include "EditSession.h"

#include "CliMessages.h"

#ifdef ZOLT_WITH_QT
#include "qt/QtSettingsStore.h"
#endif

#include <algorithm>
#include <cstdio>

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "qt/QtPicture.h"
#endif

namespace zolt::cli {

namespace {

// The shortest period a desktop timer ticks with.
constexpr std::uint32_t kShortestTimerPeriodMs = 10;

// Looks through submenus to any depth. Items with id 0 never match, so asking for 0 finds nothing.
bool Holds(const std::vector<MenuItemTemplate>& items, int id) {
    for (const MenuItemTemplate& item : items)
        if ((item.id != 0 && item.id == id) || Holds(item.items, id))
            return true;
    return false;
}

// Where menu item id stands: in the top-level popup of that index, or (-1)
// on the menu bar itself; nothing when no item has the id.
std::optional<int> PopupOf(const MenuTemplate& menu, int id) {
    for (std::size_t i = 0; i < menu.popups.size(); ++i) {
        const MenuItemTemplate& top = menu.popups[i];
        // -1 is a value, so a caller that only tests the optional takes a bar item as found;
        // SendMenuCommand tests the index as well, because there is no popup to open for it.
        if (top.id == id && id != 0)
            return -1;
        if (Holds(top.items, id))
            return int(i);
    }
    return std::nullopt;
}

void PrintGrayed(int id) {
    std::fprintf(stderr, "grayed: %d\n", id);
}

} // namespace

EditSession::EditSession(ProgramEdition edition, std::optional<IntSize> clientSize,
                         const std::optional<std::string>& recoveryFolder) {
    desktop_.unqueuedAnswer = testing::ScriptedDesktop::UnqueuedAnswer::OkOrNo;
#ifdef ZOLT_WITH_QT
    preferencesFile_ = std::make_unique<qt::QtSettingsStore>(qt::PreferencesFilePath());
    // The desktop is given its settings store and picture maker before the target is made, since
    // the target is built on that desktop. The desktop gets a bare pointer; preferencesFile_ keeps
    // the store alive.
    desktop_.preferencesStore = preferencesFile_.get();
    // The PNG and PDF exports make real pictures.
    desktop_.makePicture = [this](const PictureRequest& request) {
        if (!pictureApplication_)
            pictureApplication_ = StartGuiApplication();
        return qt::StartQtPicture(request);
    };
#endif
    target_ = edition == ProgramEdition::Zolt15 ? MakeEditTarget15(desktop_, clientSize)
                                                : MakeEditTarget20(desktop_, clientSize);
    if (recoveryFolder) {
        recoveryWriter_ = std::make_unique<ImmediateRecoveryWriter>(target_->Registry());
        recovery_ =
            std::make_unique<RecoveryCopies>(*recoveryWriter_, desktop_, *recoveryFolder, edition);
        target_->SetRecovery(recovery_.get());
    }
}

EditSession::~EditSession() {
    // As if the program died: its copies stay.
    if (recovery_)
        recovery_->LeaveCopies();
    // The target was given the desktop and a pointer to the recovery copies, so it is destroyed
    // here, while both still exist, whatever the order in which the members are declared.
    target_.reset();
}

void EditSession::TickRecovery(std::uint32_t now) {
    if (recovery_)
        recovery_->Tick(now);
}

std::optional<EditScriptError>
EditSession::FindRefusedAction(const std::vector<EditAction>& actions) const {
    for (const EditAction& action : actions) {
        if (action.type == EditAction::Type::Command && !PopupOf(target_->Menu(), action.command))
            return EditScriptError{action.line, "no menu item has the command ID " +
                                                    std::to_string(action.command)};
        if (action.type == EditAction::Type::Scroll && !target_->Scrolls())
            return EditScriptError{action.line, "the " + std::string(EditionName(Edition())) +
                                                    " edition's window has no scroll bars"};
    }
    return std::nullopt;
}

bool EditSession::Start(const std::string& file, const std::string& recoverDialog) {
    if (!recoverDialog.empty())
        desktop_.QueueDialogScript(recoverDialog);
    const bool started = target_->Start(file);
    // The recover dialog may not have come up; dropping its script keeps it from being played in
    // the first dialog the edit script opens.
    desktop_.ClearDialogScripts();
    // Runs after a failed start as well, so that the program's message boxes are printed before
    // the caller reports the refusal.
    Idle();
    return started;
}

std::optional<EditWindow> EditSession::Window(std::string& problem) {
    std::optional<EditWindow> window = target_->Active();
    if (!window)
        problem = "no drawing window is open";
    return window;
}

bool EditSession::Run(const EditAction& action, std::string& problem) {
    using Type = EditAction::Type;
    const bool timed = action.type == Type::Down || action.type == Type::Move ||
                       action.type == Type::Up || action.type == Type::RightDown ||
                       action.type == Type::RightUp || action.type == Type::Wait;
    // The copies due before the action comes are written first, with the
    // drawing as it stood.
    if (timed)
        TickRecovery(action.tick);
    bool played = true;
    switch (action.type) {
    case EditAction::Type::Command:
        played = RunCommand(action, problem);
        break;
    case EditAction::Type::Down:
    case EditAction::Type::Move:
    case EditAction::Type::Up:
    case EditAction::Type::RightDown:
    case EditAction::Type::RightUp:
        played = RunPointer(action, problem);
        break;
    case EditAction::Type::Shift:
        RunShift(action.on);
        break;
    case EditAction::Type::Ctrl:
        // No key message is sent for Ctrl, unlike Shift: the flag shows up in the Keys of later
        // messages. "key ctrl+z" does not look at it but carries its own flag.
        ctrl_ = action.on;
        break;
    case EditAction::Type::Key:
        played = RunKey(action.key, problem);
        break;
    case EditAction::Type::Text:
        played = RunText(action.text, problem);
        break;
    case EditAction::Type::Scroll:
        played = RunScroll(action.point, problem);
        break;
    case EditAction::Type::File:
        desktop_.QueueFileName(action.path);
        break;
    case EditAction::Type::Answer:
        desktop_.QueueAnswer(action.answer);
        break;
    case EditAction::Type::MiddleDown:
    case EditAction::Type::MiddleMove:
    case EditAction::Type::MiddleUp:
        played = RunMiddle(action, problem);
        break;
    case EditAction::Type::Wheel:
        played = RunWheel(action, problem);
        break;
    case EditAction::Type::Wait:
        // Timers due on the way fire at their own times, then the clock goes the rest of the way.
        // With a 200 ms timer last ticked at 1000, "wait 1500" ticks it at 1200 and 1400 and
        // leaves the clock at 1500.
        TickTimersUntil(action.tick);
        desktop_.clock.Set(action.tick);
        break;
    case EditAction::Type::Size:
        played = RunSize(action.size, problem);
        break;
    }
    // Done for a failed action too, so message boxes it raised are printed before the caller's
    // error line. The clock is read afterwards because playing the action may have moved it.
    Idle();
    TickRecovery(desktop_.clock.TickCount());
    return played;
}

void EditSession::Finish() {
    if (std::optional<EditWindow> window = target_->Active()) {
        // The flag is cleared before the message goes out, so Keys no longer reports the released
        // button. No pointer move is sent: the release happens where the pointer last was.
        if (leftDown_) {
            leftDown_ = false;
            window->handler.LeftButtonUp(Keys());
        }
        if (rightDown_) {
            rightDown_ = false;
            window->handler.RightButtonUp(Keys());
        }
        if (middleDown_) {
            middleDown_ = false;
            window->handler.MiddleButtonUp(Keys());
        }
    }
    Idle();
}

// As choosing it from the menu: its popup opens first (which may gray it),
// and a grayed item does nothing.
bool EditSession::SendMenuCommand(int id) {
    if (const std::optional<int> popup = PopupOf(target_->Menu(), id); popup && *popup >= 0)
        target_->OpenPopup(*popup);
    if (!target_->IsMenuItemEnabled(id)) {
        PrintGrayed(id);
        return false;
    }
    target_->SendCommand(id);
    return true;
}

bool EditSession::RunCommand(const EditAction& action, std::string& problem) {
    // Count of dialogs so far, which is also the index of the first one this command opens: with 3
    // dialogs on record, the new one has index 3.
    const std::size_t dialogsBefore = desktop_.Dialogs().size();
    if (!action.dialog.empty())
        desktop_.QueueDialogScript(action.dialog);
    const bool sent = SendMenuCommand(action.command);
    if (action.dialog.empty())
        return true;
    // A script no dialog took, because the item was grayed or opened none, must not reach a dialog
    // of a later action.
    desktop_.ClearDialogScripts();
    if (!sent)
        return true;
    if (desktop_.Dialogs().size() == dialogsBefore) {
        problem = "command " + std::to_string(action.command) + " opened no dialog to play";
        return false;
    }
    const testing::DialogRun& run = desktop_.Dialogs()[dialogsBefore];
    if (!run.ignoredSteps.empty()) {
        problem = "the dialog " + run.name + " could not play '" + run.ignoredSteps.front() +
                  "' (no such control, a disabled one, or not a step)";
        return false;
    }
    return true;
}

KeyState EditSession::Keys() const {
    KeyState keys;
    // Built afresh from the flags, so a caller has to change its flag before it asks: a
    // button-down message then reports the button as held, a button-up message as released.
    keys.leftButton = leftDown_;
    keys.rightButton = rightDown_;
    keys.shift = shift_;
    keys.control = ctrl_;
    return keys;
}

// The pointer arrives, and the window chooses its cursor before the message
// is handled, as the desktop does.
void EditSession::Point(EditWindow& window, const EditAction& action) {
    desktop_.clock.Set(action.tick);
    window.fake.SetPointer(action.point);
    // An action without pen words sets no pen, which turns the pointer back into the mouse after a
    // pen stroke.
    window.fake.SetPen(action.pen);
    if (const CursorId cursor = window.handler.ChooseCursor(); cursor != CursorId::None)
        window.fake.SetCursor(cursor);
}

bool EditSession::RunPointer(const EditAction& action, std::string& problem) {
    using Type = EditAction::Type;
    if (!Window(problem))
        return false;
    const bool refused = (action.type == Type::Down && leftDown_) ||
                         (action.type == Type::Up && !leftDown_) ||
                         (action.type == Type::RightDown && rightDown_) ||
                         (action.type == Type::RightUp && !rightDown_);
    if (refused) {
        const bool right = action.type == Type::RightDown || action.type == Type::RightUp;
        const bool down = action.type == Type::Down || action.type == Type::RightDown;
        problem = std::string(right ? "the right button" : "the button") +
                  (down ? " is already down" : " is not down");
        return false;
    }
    // Until the pointer message comes, the time that passed ticks the
    // window's timers.
    TickTimersUntil(action.tick);
    // Asked again because a timer's handler may have closed the window or made another one active;
    // the earlier lookup served the checks only.
    std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    Point(*window, action);
    WindowHandler& handler = window->handler;
    switch (action.type) {
    case Type::Down:
        leftDown_ = true;
        handler.LeftButtonDown(Keys());
        return true;
    case Type::Up:
        leftDown_ = false;
        handler.LeftButtonUp(Keys());
        return true;
    case Type::RightDown:
        rightDown_ = true;
        handler.RightButtonDown(Keys());
        return true;
    case Type::RightUp:
        rightDown_ = false;
        handler.RightButtonUp(Keys());
        return true;
    default:
        handler.PointerMove(Keys());
        return true;
    }
}

void EditSession::RunShift(bool on) {
    shift_ = on;
    if (std::optional<EditWindow> window = target_->Active())
        on ? window->handler.KeyDown(Key::Shift) : window->handler.KeyUp(Key::Shift);
}

bool EditSession::RunKey(const ScriptKey& key, std::string& problem) {
    using Kind = AcceleratorTemplate::Kind;
    // Accelerators come before the window, so a key that has one is not passed to the window's
    // handler, even while its item is grayed. Unlike a menu choice, no popup is opened first here.
    for (const AcceleratorTemplate& hotKey : target_->HotKeys()) {
        using Kind = AcceleratorTemplate::Kind;
        bool matches = false;
        if (key.alt)
            matches = hotKey.kind == Kind::AltCharacter && hotKey.key == int(key.character);
        else if (key.ctrl)
            matches = hotKey.kind == Kind::ControlCharacter && hotKey.key == int(key.character) &&
                      hotKey.shift == key.shift;
        else
            matches = hotKey.kind == Kind::VirtualKey && hotKey.key == int(key.key);
        if (matches) {
            if (target_->IsMenuItemEnabled(hotKey.command))
                target_->SendCommand(hotKey.command);
            else
                PrintGrayed(hotKey.command);
            return true;
        }
    }
    if (key.alt || key.ctrl)
        return true; // Alt or Ctrl with a key no accelerator has: nothing happens
    const std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    window->handler.KeyDown(key.key);
    if (key.character != 0)
        window->handler.Character(key.character);
    window->handler.KeyUp(key.key);
    return true;
}

bool EditSession::RunText(const std::u32string& text, std::string& problem) {
    const std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    // Characters go straight to the window with no key down or up and no look at accelerators, so
    // typing a letter here cannot match a hot key.
    for (const char32_t c : text)
        window->handler.Character(c);
    return true;
}

bool EditSession::RunScroll(IntPoint position, std::string& problem) {
    if (!target_->Scrolls()) {
        problem =
            "the " + std::string(EditionName(Edition())) + " edition's window has no scroll bars";
        return false;
    }
    const std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    testing::FakeWindow& fake = window->fake;
    const IntSize range = fake.ScrollRange();
    if (position.x > range.width || position.y > range.height) {
        problem = "the scroll bars reach " + std::to_string(range.width) + " " +
                  std::to_string(range.height);
        return false;
    }
    const IntPoint before = fake.ScrollPosition();
    // Set before the window is told, so the handler finds the new position when it reads the bars.
    fake.SetScrollPosition(position);
    // Each bar that moved tells the window.
    if (position.x != before.x)
        window->handler.Scrolled(ScrollBar::Horizontal, ScrollAction::ThumbPosition);
    if (position.y != before.y)
        window->handler.Scrolled(ScrollBar::Vertical, ScrollAction::ThumbPosition);
    return true;
}

bool EditSession::RunMiddle(const EditAction& action, std::string& problem) {
    using Type = EditAction::Type;
    std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    // Press while held gives true == true, move or release while not held gives false == false;
    // both are refused, and middleDown_ then picks the matching message.
    if ((action.type == Type::MiddleDown) == middleDown_) {
        problem =
            middleDown_ ? "the middle button is already down" : "the middle button is not down";
        return false;
    }
    TickTimersUntil(action.tick);
    Point(*window, action);
    switch (action.type) {
    case Type::MiddleDown:
        middleDown_ = true;
        window->handler.MiddleButtonDown(Keys());
        break;
    case Type::MiddleUp:
        middleDown_ = false;
        window->handler.MiddleButtonUp(Keys());
        break;
    default:
        window->handler.PointerMove(Keys());
        break;
    }
    return true;
}

// As the desktop turns it: the window's handler takes the notches first
// (Ctrl zooms a drawing window); otherwise a window with scroll bars moves
// them a unit a notch, up (left with Shift) for a notch away from the user.
bool EditSession::RunWheel(const EditAction& action, std::string& problem) {
    std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    window->fake.SetPointer(action.point);
    if (window->handler.Wheel(action.notches, Keys()) || !target_->Scrolls())
        return true;
    const IntSize range = window->fake.ScrollRange();
    const IntPoint before = window->fake.ScrollPosition();
    IntPoint position = before;
    // A positive count moves towards 0: from 5, two notches give 3; from 1, three give -2, held at
    // 0. The max keeps the upper bound from falling below the lower one, which clamp does not
    // allow.
    if (shift_)
        position.x = std::clamp(position.x - action.notches, 0, std::max(0, range.width));
    else
        position.y = std::clamp(position.y - action.notches, 0, std::max(0, range.height));
    // A bar already at the end the wheel turns it towards is pushed
    // against it, which the window is told too.
    if (position == before) {
        window->handler.Scrolled(shift_ ? ScrollBar::Horizontal : ScrollBar::Vertical,
                                 action.notches > 0 ? ScrollAction::LineUp
                                                    : ScrollAction::LineDown);
        return true;
    }
    return RunScroll(position, problem);
}

bool EditSession::RunSize(IntSize size, std::string& problem) {
    const std::optional<EditWindow> window = Window(problem);
    if (!window)
        return false;
    window->fake.Resize(size);
    return true;
}

void EditSession::FollowTimers() {
    const std::optional<EditWindow> window = target_->Active();
    std::vector<Ticking> followed;
    if (window) {
        const testing::FakeWindow* fake = &window->fake;
        for (const testing::FakeWindow::RunningTimer& running : fake->Timers()) {
            // The floor is above zero, so each tick moves a timer's time on and the loop in
            // TickTimersUntil comes to an end.
            const std::uint32_t interval = std::max(running.intervalMs, kShortestTimerPeriodMs);
            // A timer is the same one only if window, id and interval all agree; it then keeps the
            // time of its last tick. One restarted with another interval begins anew, and timers
            // of a window no longer active are forgotten.
            const auto known = std::find_if(timers_.begin(), timers_.end(), [&](const Ticking& t) {
                return t.window == fake && t.id == running.id && t.intervalMs == interval;
            });
            // A timer seen for the first time started with the action just
            // played, at the clock's time.
            followed.push_back(known != timers_.end() ? *known
                                                      : Ticking{fake, running.id, interval,
                                                                desktop_.clock.TickCount()});
        }
    }
    timers_ = std::move(followed);
}

void EditSession::TickTimersUntil(std::uint32_t tick) {
    // One timer tick a round, the earliest due first. Timers of 200 and 300 ms, both last ticked
    // at 1000, reach 1500 with ticks at 1200, 1300 and 1400. The list is followed anew each round,
    // as a handler may start or stop timers.
    while (true) {
        FollowTimers();
        const Ticking* due = nullptr;
        for (const Ticking& t : timers_) {
            // Added in 64 bits: 0xFFFFFFF0 + 200 would wrap to 184 in 32 bits and look long
            // overdue.
            const std::uint64_t next = std::uint64_t(t.last) + t.intervalMs;
            if (next <= tick &&
                (due == nullptr || next < std::uint64_t(due->last) + due->intervalMs))
                due = &t;
        }
        if (due == nullptr)
            return;
        // Copied out, because the loop below changes due->last and Idle replaces the list due
        // points into. The 32-bit sum cannot wrap, being no later than tick.
        const int id = due->id;
        const std::uint32_t at = due->last + due->intervalMs;
        for (Ticking& t : timers_)
            if (t.id == id)
                t.last = at;
        desktop_.clock.Set(at);
        if (const std::optional<EditWindow> window = target_->Active())
            window->handler.Timer(id);
        Idle();
    }
}

void EditSession::Idle() {
    for (testing::FakeWindow* fake : target_->Windows()) {
        fake->RunPendingPaint();
        // Nothing reads what was drawn: a long script keeps no record of it.
        fake->Immediate().Clear();
        fake->Painted().Clear();
        fake->ClearInvalidations();
    }
    FollowTimers();
    // messagesPrinted_ counts what is already out, so a message box is printed once however often
    // Idle runs, and those raised by the painting above are included.
    const auto& messages = desktop_.Messages();
    for (; messagesPrinted_ < messages.size(); ++messagesPrinted_)
        PrintMessage(messages[messagesPrinted_].caption, messages[messagesPrinted_].text);
}

} // namespace zolt::cli
