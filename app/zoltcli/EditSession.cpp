#include "EditSession.h"

#include "CliMessages.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <cstdio>

namespace zolt::cli {

namespace {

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

EditSession::EditSession(IntSize clientSize)
    : host_(Application20::Menu()), app_(host_, desktop_), hotKeys_(Application20::HotKeys()) {
    desktop_.unqueuedAnswer = testing::ScriptedDesktop::UnqueuedAnswer::OkOrNo;
    host_.SetChildClientSize(clientSize);
    host_.SetHandler(&app_.Frame());
}

EditSession::~EditSession() {
    host_.SetHandler(nullptr);
}

std::optional<EditScriptError>
EditSession::FindUnknownCommand(const std::vector<EditAction>& actions) {
    const MenuTemplate menu = Application20::Menu();
    for (const EditAction& action : actions)
        if (action.type == EditAction::Type::Command && !PopupOf(menu, action.command))
            return EditScriptError{action.line, "no menu item has the command ID " +
                                                    std::to_string(action.command)};
    return std::nullopt;
}

void EditSession::Start(const std::string& file) {
    app_.Start({file});
    Idle();
}

DrawingWindow* EditSession::Active() {
    return app_.FrameLogic().ActiveDrawingWindow();
}

const Drawing* EditSession::Result() {
    const DrawingWindow* window = Active();
    return window != nullptr ? &window->Drawing() : nullptr;
}

testing::FakeWindow& EditSession::WindowOf(DrawingWindow& window) {
    return *host_.WindowOf(window);
}

bool EditSession::Run(const EditAction& action, std::string& problem) {
    bool played = true;
    switch (action.type) {
    case EditAction::Type::Command:
        played = RunCommand(action, problem);
        break;
    case EditAction::Type::Down:
    case EditAction::Type::Move:
    case EditAction::Type::Up:
        played = RunPointer(action, problem);
        break;
    case EditAction::Type::Shift:
        RunShift(action.on);
        break;
    case EditAction::Type::Ctrl:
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
    case EditAction::Type::Answer:
        desktop_.QueueAnswer(action.answer);
        break;
    }
    Idle();
    return played;
}

void EditSession::Finish() {
    if (DrawingWindow* window = Active(); window != nullptr && buttonDown_) {
        buttonDown_ = false;
        window->LeftButtonUp(Keys(false));
    }
    Idle();
}

// As choosing it from the menu: its popup opens first (which may gray it),
// and a grayed item does nothing.
bool EditSession::SendMenuCommand(int id) {
    if (const std::optional<int> popup = PopupOf(Application20::Menu(), id); popup && *popup >= 0)
        host_.OpenPopup(*popup);
    if (!host_.IsMenuItemEnabled(id)) {
        PrintGrayed(id);
        return false;
    }
    host_.SendCommand(id);
    return true;
}

bool EditSession::RunCommand(const EditAction& action, std::string& problem) {
    const std::size_t dialogsBefore = desktop_.Dialogs().size();
    if (!action.dialog.empty())
        desktop_.QueueDialogScript(action.dialog);
    const bool sent = SendMenuCommand(action.command);
    if (action.dialog.empty())
        return true;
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

KeyState EditSession::Keys(bool leftButton) const {
    KeyState keys;
    keys.leftButton = leftButton;
    keys.shift = shift_;
    keys.control = ctrl_;
    return keys;
}

// The pointer arrives, and the window chooses its cursor before the message
// is handled, as the desktop does.
void EditSession::Point(DrawingWindow& window, const EditAction& action) {
    testing::FakeWindow& fake = WindowOf(window);
    desktop_.clock.Set(action.tick);
    fake.SetPointer(action.point);
    if (const CursorId cursor = window.ChooseCursor(); cursor != CursorId::None)
        fake.SetCursor(cursor);
}

bool EditSession::RunPointer(const EditAction& action, std::string& problem) {
    DrawingWindow* window = Active();
    if (window == nullptr) {
        problem = "no drawing window is open";
        return false;
    }
    switch (action.type) {
    case EditAction::Type::Down:
        if (buttonDown_) {
            problem = "the button is already down";
            return false;
        }
        Point(*window, action);
        buttonDown_ = true;
        window->LeftButtonDown(Keys(true));
        return true;
    case EditAction::Type::Up:
        if (!buttonDown_) {
            problem = "the button is not down";
            return false;
        }
        Point(*window, action);
        buttonDown_ = false;
        window->LeftButtonUp(Keys(false));
        return true;
    default:
        Point(*window, action);
        window->PointerMove(Keys(buttonDown_));
        return true;
    }
}

void EditSession::RunShift(bool on) {
    shift_ = on;
    if (DrawingWindow* window = Active())
        on ? window->KeyDown(Key::Shift) : window->KeyUp(Key::Shift);
}

bool EditSession::RunKey(const ScriptKey& key, std::string& problem) {
    for (const AcceleratorTemplate& hotKey : hotKeys_) {
        const bool matches = key.alt ? hotKey.kind == AcceleratorTemplate::Kind::AltCharacter &&
                                           hotKey.key == int(key.character)
                                     : hotKey.kind == AcceleratorTemplate::Kind::VirtualKey &&
                                           hotKey.key == int(key.key);
        if (matches) {
            if (host_.IsMenuItemEnabled(hotKey.command))
                host_.SendCommand(hotKey.command);
            else
                PrintGrayed(hotKey.command);
            return true;
        }
    }
    if (key.alt)
        return true; // Alt with a key no accelerator has: nothing happens
    DrawingWindow* window = Active();
    if (window == nullptr) {
        problem = "no drawing window is open";
        return false;
    }
    window->KeyDown(key.key);
    if (key.character != 0)
        window->Character(key.character);
    window->KeyUp(key.key);
    return true;
}

bool EditSession::RunText(const std::u32string& text, std::string& problem) {
    DrawingWindow* window = Active();
    if (window == nullptr) {
        problem = "no drawing window is open";
        return false;
    }
    for (const char32_t c : text)
        window->Character(c);
    return true;
}

bool EditSession::RunScroll(IntPoint position, std::string& problem) {
    DrawingWindow* window = Active();
    if (window == nullptr) {
        problem = "no drawing window is open";
        return false;
    }
    testing::FakeWindow& fake = WindowOf(*window);
    const IntSize range = fake.ScrollRange();
    if (position.x > range.width || position.y > range.height) {
        problem = "the scroll bars reach " + std::to_string(range.width) + " " +
                  std::to_string(range.height);
        return false;
    }
    const IntPoint before = fake.ScrollPosition();
    fake.SetScrollPosition(position);
    // Each bar that moved tells the window.
    if (position.x != before.x)
        window->Scrolled(ScrollBar::Horizontal, ScrollAction::ThumbPosition);
    if (position.y != before.y)
        window->Scrolled(ScrollBar::Vertical, ScrollAction::ThumbPosition);
    return true;
}

void EditSession::Idle() {
    for (WindowHandler* child : host_.Children()) {
        testing::FakeWindow& fake = *host_.WindowOf(*child);
        fake.RunPendingPaint();
        // Nothing reads what was drawn: a long script keeps no record of it.
        fake.Immediate().Clear();
        fake.Painted().Clear();
        fake.ClearInvalidations();
    }
    const auto& messages = desktop_.Messages();
    for (; messagesPrinted_ < messages.size(); ++messagesPrinted_)
        PrintMessage(messages[messagesPrinted_].caption, messages[messagesPrinted_].text);
}

} // namespace zolt::cli
