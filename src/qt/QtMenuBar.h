#pragma once

#include "platform/MenuTemplate.h"

#include <QKeySequence>
#include <QList>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace zolt::qt {

// A menu bar built from a menu template: every item becomes an action whose
// text keeps the "&" mnemonic and the "\t" shortcut text; the accelerators
// set the actions' shortcuts (the shortcut text alone is only shown).
class QtMenuBar {
public:
    // command(id) runs when an item or its accelerator is triggered;
    // opening(index) when a top-level popup is about to open.
    QtMenuBar(QMenuBar& bar, const MenuTemplate& menu,
              const std::vector<AcceleratorTemplate>& accelerators,
              std::function<void(int)> command, std::function<void(int)> opening);

    QAction* Action(int id) const;
    // The top-level popup at index (from 0), or null for a command item.
    QMenu* Popup(int index) const;

    void Enable(int id, bool enabled);
    bool IsEnabled(int id) const;
    // An item taken out of its menu (hidden) triggers nothing, its
    // shortcuts neither.
    void Show(int id, bool shown);
    bool IsShown(int id) const;

    // Accelerators without a menu item live on this widget's own actions.
    void AddLooseShortcuts(QWidget& window);

private:
    void AddItems(QMenu& menu, const std::vector<MenuItemTemplate>& items);
    QAction* MakeAction(QObject* parent, const MenuItemTemplate& item);

    std::function<void(int)> command_;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> popups_;
    std::vector<AcceleratorTemplate> loose_;
};

// The key sequence of an accelerator ("Alt+X", "Ins").
QKeySequence ShortcutOf(const AcceleratorTemplate& accelerator);

} // namespace zolt::qt
