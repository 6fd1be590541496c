#pragma once

#include "EditScript.h"
#include "model/ObjectCollection.h"
#include "platform/testing/FakeFrameHost.h"
#include "platform/testing/ScriptedDesktop.h"
#include "shell20/Application20.h"

#include <optional>
#include <string>
#include <vector>

namespace zolt {
class DrawingWindow;
}

namespace zolt::cli {

// The 2.0 application without a screen: the real frame, drawing windows,
// editor, tools and commands, on the test platform's frame host and
// desktop, played by an edit script as a user would play it.
//
//     EditSession session({640, 480});
//     session.Start("in.zld");
//     for (const EditAction& action : actions) session.Run(action, problem);
//     session.Finish(problem);
//     SaveDrawingFile(out, registry, *session.Result());
//
// Every message box is answered (queued answers first, then OK, or No when
// it asks) and printed on standard error as "CAPTION: TEXT".
class EditSession {
public:
    explicit EditSession(IntSize clientSize);
    ~EditSession();
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // The first action naming a command no menu item has.
    static std::optional<EditScriptError>
    FindUnknownCommand(const std::vector<EditAction>& actions);

    // Opens the one drawing window with the file loaded.
    void Start(const std::string& file);
    // Plays one action; false, with what is wrong, when it cannot happen.
    bool Run(const EditAction& action, std::string& problem);
    // The script has ended: a button still held is let go where it is.
    void Finish();
    // Exit was chosen: the program has ended and plays no more.
    bool HasQuit() const { return host_.quit; }
    // The drawing of the active window; null when no window is open.
    const Drawing* Result();

private:
    DrawingWindow* Active();
    testing::FakeWindow& WindowOf(DrawingWindow& window);
    void Point(DrawingWindow& window, const EditAction& action);
    KeyState Keys(bool leftButton) const;

    bool RunCommand(const EditAction& action, std::string& problem);
    bool SendMenuCommand(int id);
    bool RunPointer(const EditAction& action, std::string& problem);
    void RunShift(bool on);
    bool RunKey(const ScriptKey& key, std::string& problem);
    bool RunText(const std::u32string& text, std::string& problem);
    bool RunScroll(IntPoint position, std::string& problem);

    // What the desktop does between two actions: the pending paints run,
    // and the messages shown are printed.
    void Idle();

    testing::ScriptedDesktop desktop_;
    testing::FakeFrameHost host_;
    Application20 app_;
    std::vector<AcceleratorTemplate> hotKeys_;
    std::size_t messagesPrinted_ = 0;
    bool buttonDown_ = false;
    bool shift_ = false;
    bool ctrl_ = false;
};

} // namespace zolt::cli
