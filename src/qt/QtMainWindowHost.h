#pragma once

#include "platform/MainWindowHost.h"
#include "platform/MenuTemplate.h"
#include "qt/QtResources.h"

#include <QMainWindow>
#include <memory>
#include <vector>

namespace zolt::qt {

class QtDrawingWindow;
class QtMenuBar;

// The 1.5 edition's main window: the menu bar built from the menu template
// and accelerators, and one drawing area without scroll bars filling the
// rest. Menu commands and closing the window go to the area's handler; the
// area's title is the window's.
class QtMainWindowHost final : public QMainWindow, public MainWindowHost {
public:
    QtMainWindowHost(const MenuTemplate& menu, const std::vector<AcceleratorTemplate>& accelerators,
                     QWidget* parent = nullptr);
    ~QtMainWindowHost() override;

    QtDrawingWindow* Area() const { return area_; }
    QtMenuBar& Menus() { return *menus_; }

    // MainWindowHost.
    Window& Open(WindowHandler& handler, std::string_view title) override;
    void EnableMenuItem(int id, bool enabled) override;
    bool IsMenuItemEnabled(int id) const override;
    void ShowMenuItem(int id, bool shown) override;
    bool IsMenuItemShown(int id) const override;
    void Quit() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QtCursorSet cursors_;
    QtDrawingWindow* area_ = nullptr;
    WindowHandler* handler_ = nullptr;
    std::unique_ptr<QtMenuBar> menus_;
    bool quitting_ = false;
};

} // namespace zolt::qt
