/*
 * Turns a menu template into Qt menus and actions that all report back through one command
 * callback. The constructor builds the items first, recording each action under its id, then gives
 * the accelerators to the actions found by id. Accelerators whose command has no item wait in a
 * list until AddLooseShortcuts puts them on a widget. Enable, Show and their queries go through
 * the same id lookup and do nothing, or answer false, for an unknown id.
 */
#include "qt/QtMenuBar.h"

#include "platform/Keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <cctype>

namespace zolt::qt {

namespace {

// Each byte becomes one character, so the template's texts are read as Latin-1, not UTF-8.
QString MenuText(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Answers 0 for a key without a counterpart here, which ShortcutOf turns into an empty key
// sequence.
int QtKeyOf(Key key) {
    switch (key) {
    case Key::Backspace:
        return Qt::Key_Backspace;
    case Key::Tab:
        return Qt::Key_Tab;
    case Key::Enter:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Insert:
        return Qt::Key_Insert;
    case Key::Delete:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

} // namespace

QKeySequence ShortcutOf(const AcceleratorTemplate& accelerator) {
    using Kind = AcceleratorTemplate::Kind;
    if (accelerator.kind == Kind::VirtualKey) {
        const int key = QtKeyOf(Key(accelerator.key));
        return key ? QKeySequence(key) : QKeySequence();
    }
    // Alt or Ctrl with a character; Alt+Backspace is written with the key's
    // code.
    Qt::KeyboardModifiers modifiers = Qt::AltModifier;
    if (accelerator.kind == Kind::ControlCharacter)
        modifiers = accelerator.shift ? (Qt::ControlModifier | Qt::ShiftModifier)
                                      : Qt::KeyboardModifiers(Qt::ControlModifier);
    if (accelerator.key == int(Key::Backspace))
        return QKeySequence(QKeyCombination(modifiers, Qt::Key_Backspace));
    // Letters are matched without regard to case: 'x' becomes 'X', 23 places after 'A', and so
    // gives Qt::Key_A + 23, which is Qt::Key_X.
    const int c = std::toupper(accelerator.key);
    if (c >= 'A' && c <= 'Z')
        return QKeySequence(QKeyCombination(modifiers, Qt::Key(Qt::Key_A + (c - 'A'))));
    if (c >= '0' && c <= '9')
        return QKeySequence(QKeyCombination(modifiers, Qt::Key(Qt::Key_0 + (c - '0'))));
    // Ctrl with another printable character ("+", "-", "="): Qt's key codes
    // of printable characters are their own codes.
    if (accelerator.kind == Kind::ControlCharacter && c > ' ' && c < 0x7f)
        return QKeySequence(QKeyCombination(modifiers, Qt::Key(c)));
    // What is left, such as Alt with a punctuation character, gets an empty sequence, which no key
    // press triggers.
    return {};
}

// The actions' handlers hold this object's address, so it must stay in place for as long as the
// actions can be triggered.
QtMenuBar::QtMenuBar(QMenuBar& bar, const MenuTemplate& menu,
                     const std::vector<AcceleratorTemplate>& accelerators,
                     std::function<void(int)> command, std::function<void(int)> opening)
    : command_(std::move(command)) {
    // Counts every top-level entry, commands too, in step with popups_. With a popup, a command
    // and a popup, the last one reports opening(2), and Popup(1) is null.
    int index = 0;
    for (const MenuItemTemplate& top : menu.popups) {
        if (top.items.empty() && top.id != 0) {
            // A command straight on the menu bar ("O&ptions").
            bar.addAction(MakeAction(&bar, top));
            popups_.push_back(nullptr);
        } else {
            QMenu* popup = bar.addMenu(MenuText(top.text));
            AddItems(*popup, top.items);
            QObject::connect(popup, &QMenu::aboutToShow, popup,
                             [opening, index] { opening(index); });
            popups_.push_back(popup);
        }
        ++index;
    }
    // Runs after all the items are made, since Action finds only commands already recorded.
    for (const AcceleratorTemplate& accelerator : accelerators) {
        QAction* action = Action(accelerator.command);
        if (!action) {
            loose_.push_back(accelerator);
            continue;
        }
        // setShortcuts replaces the whole list, so the new key is added to the present ones; a
        // command with two accelerators answers to both.
        QList<QKeySequence> keys = action->shortcuts();
        keys << ShortcutOf(accelerator);
        action->setShortcuts(keys);
    }
}

// Calls itself for nested menus, so the depth is that of the template. An item with id 0 that is
// no separator becomes a submenu even when it has no items.
void QtMenuBar::AddItems(QMenu& menu, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.items.empty() || item.id == 0) {
            QMenu* sub = menu.addMenu(MenuText(item.text));
            AddItems(*sub, item.items);
        } else {
            menu.addAction(MakeAction(&menu, item));
        }
    }
}

QAction* QtMenuBar::MakeAction(QObject* parent, const MenuItemTemplate& item) {
    auto* action = new QAction(MenuText(item.text), parent);
    action->setEnabled(!item.grayed);
    action->setData(item.id);
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, action, [this, id] { command_(id); });
    // If an id occurs twice, the later action takes the entry: both items still run the command,
    // but Enable, Show and the accelerators reach only the later one.
    actions_[id] = action;
    return action;
}

// These actions are owned by the window and are not entered in actions_, so Enable and Show do not
// affect them.
void QtMenuBar::AddLooseShortcuts(QWidget& window) {
    for (const AcceleratorTemplate& accelerator : loose_) {
        auto* action = new QAction(&window);
        action->setShortcut(ShortcutOf(accelerator));
        const int id = accelerator.command;
        QObject::connect(action, &QAction::triggered, action, [this, id] { command_(id); });
        window.addAction(action);
    }
    // Emptied so that a second call does not add the same shortcuts again.
    loose_.clear();
}

QAction* QtMenuBar::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* QtMenuBar::Popup(int index) const {
    return index >= 0 && std::size_t(index) < popups_.size() ? popups_[std::size_t(index)]
                                                             : nullptr;
}

void QtMenuBar::Enable(int id, bool enabled) {
    if (QAction* action = Action(id))
        action->setEnabled(enabled);
}

bool QtMenuBar::IsEnabled(int id) const {
    const QAction* action = Action(id);
    return action && action->isEnabled();
}

void QtMenuBar::Show(int id, bool shown) {
    if (QAction* action = Action(id))
        action->setVisible(shown);
}

bool QtMenuBar::IsShown(int id) const {
    const QAction* action = Action(id);
    return action && action->isVisible();
}

} // namespace zolt::qt
