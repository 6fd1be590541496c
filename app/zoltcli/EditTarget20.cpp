/*
 * Runs the 2.0 application on a fake frame host so that an edit script can play its drawing
 * windows. Commands and popups go in through the host, which passes them to the application's
 * frame. The frame says which drawing window is active, and the host gives the fake window
 * belonging to it. The active window is looked up on every call, so input and result follow it as
 * windows open, close or change places.
 */
#include "EditTarget.h"
#include "platform/headless/FakeFrameHost.h"
#include "shell20/Application20.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DrawingWindow.h"

namespace zolt::cli {

namespace {

// The 2.0 frame with its drawing windows; the active one is played.
class EditTarget20 final : public EditTarget {
public:
    EditTarget20(testing::ScriptedDesktop& desktop, IntSize clientSize)
        : menu_(Application20::Menu()), hotKeys_(Application20::HotKeys()), host_(menu_),
          app_(host_, desktop) {
        host_.SetChildClientSize(clientSize);
        // This waits for the constructor body because the frame belongs to app_, which is built
        // after host_.
        host_.SetHandler(&app_.Frame());
    }
    // Members are destroyed in reverse order, so app_ and its frame go before host_. Clearing the
    // handler first keeps the host from holding a pointer to a frame that is gone.
    ~EditTarget20() override { host_.SetHandler(nullptr); }

    ProgramEdition Edition() const override { return ProgramEdition::Zolt20; }
    const MenuTemplate& Menu() const override { return menu_; }
    const std::vector<AcceleratorTemplate>& HotKeys() const override { return hotKeys_; }
    bool Scrolls() const override { return true; }

    const ObjectRegistry& Registry() const override { return registry_; }
    void SetRecovery(RecoveryCopies* copies) override { app_.SetRecovery(copies); }

    bool Start(const std::string& file) override {
        app_.Start({file});
        // This edition reports no refusal here. Whether a drawing window is open shows in Active
        // and Result.
        return true;
    }

    std::optional<EditWindow> Active() override {
        DrawingWindow* window = app_.FrameLogic().ActiveDrawingWindow();
        if (window == nullptr)
            return std::nullopt;
        // The dereference relies on the host having a fake for each drawing window the frame calls
        // active.
        return EditWindow{*window, *host_.WindowOf(*window)};
    }

    std::vector<testing::FakeWindow*> Windows() override {
        std::vector<testing::FakeWindow*> windows;
        for (WindowHandler* child : host_.Children())
            windows.push_back(host_.WindowOf(*child));
        return windows;
    }

    void OpenPopup(int index) override { host_.OpenPopup(index); }
    bool IsMenuItemEnabled(int id) const override { return host_.IsMenuItemEnabled(id); }
    void SendCommand(int id) override { host_.SendCommand(id); }
    bool HasQuit() const override { return host_.quit; }

    const Drawing* Result() override {
        const DrawingWindow* window = app_.FrameLogic().ActiveDrawingWindow();
        return window != nullptr ? &window->Drawing() : nullptr;
    }

private:
    const ObjectRegistry registry_ = ObjectRegistry::Edition20();
    const MenuTemplate menu_;
    const std::vector<AcceleratorTemplate> hotKeys_;
    testing::FakeFrameHost host_;
    Application20 app_;
};

} // namespace

std::unique_ptr<EditTarget> MakeEditTarget20(testing::ScriptedDesktop& desktop,
                                             std::optional<IntSize> clientSize) {
    return std::make_unique<EditTarget20>(desktop, clientSize.value_or(IntSize{640, 480}));
}

} // namespace zolt::cli
