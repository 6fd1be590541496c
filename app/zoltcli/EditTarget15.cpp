/*
 * Runs the 1.5 application on a fake main window host so that an edit script can play it. Commands
 * go in through the host, which also answers for menu state and quitting, while the drawing is
 * read straight from the application's editor. Until Start has succeeded, no window and no drawing
 * are reported.
 */
#include "EditTarget.h"
#include "platform/headless/FakeMainWindowHost.h"
#include "shell15/Application15.h"
#include "shell15/window/MainWindow15.h"

namespace zolt::cli {

namespace {

// The 1.5 main window: the one window, with its panel and drawing area.
class EditTarget15 final : public EditTarget {
public:
    EditTarget15(testing::ScriptedDesktop& desktop, IntSize clientSize)
        : menu_(Application15::Menu()), hotKeys_(Application15::HotKeys()),
          host_(menu_, clientSize), app_(host_, desktop) {}

    ProgramEdition Edition() const override { return ProgramEdition::Zolt15; }
    const MenuTemplate& Menu() const override { return menu_; }
    const std::vector<AcceleratorTemplate>& HotKeys() const override { return hotKeys_; }
    bool Scrolls() const override { return false; }

    const ObjectRegistry& Registry() const override { return registry_; }
    void SetRecovery(RecoveryCopies* copies) override { app_.SetRecovery(copies); }

    bool Start(const std::string& file) override {
        // The result is kept because app_ and host_ exist from construction on. After a refused
        // start, Active, Windows and Result go on answering with nothing.
        started_ = app_.Start({file});
        return started_;
    }

    std::optional<EditWindow> Active() override {
        if (!started_)
            return std::nullopt;
        return EditWindow{app_.Window(), host_.Client()};
    }

    std::vector<testing::FakeWindow*> Windows() override {
        if (!started_)
            return {};
        return {&host_.Client()};
    }

    // The main window's menus follow the drawing as it changes, not as
    // they open.
    void OpenPopup(int) override {}
    bool IsMenuItemEnabled(int id) const override { return host_.IsMenuItemEnabled(id); }
    void SendCommand(int id) override { host_.SendCommand(id); }
    bool HasQuit() const override { return host_.quit; }

    const Drawing* Result() override {
        // The pointer leads into the editor that app_ owns, so it must not be used after this
        // target is gone.
        return started_ ? &app_.Window().Editor().Drawing() : nullptr;
    }

private:
    const ObjectRegistry registry_ = ObjectRegistry::Edition15();
    const MenuTemplate menu_;
    const std::vector<AcceleratorTemplate> hotKeys_;
    // host_ is built from menu_, and app_ from host_. Members are initialized in declaration
    // order, so these must stay below menu_ and in this sequence.
    testing::FakeMainWindowHost host_;
    Application15 app_;
    bool started_ = false;
};

} // namespace

std::unique_ptr<EditTarget> MakeEditTarget15(testing::ScriptedDesktop& desktop,
                                             std::optional<IntSize> clientSize) {
    return std::make_unique<EditTarget15>(desktop, clientSize.value_or(IntSize{1024, 728}));
}

} // namespace zolt::cli
