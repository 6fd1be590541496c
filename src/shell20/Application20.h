#pragma once

#include "brush/BrushSettings.h"
#include "editor/DialogRecords.h"
#include "editor/EditorRecords.h"
#include "editor/InteractionState.h"
#include "editor/WorkingOptions.h"
#include "editor/preferences/Preferences.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"
#include "platform/FrameHost.h"
#include "platform/MenuTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

class FrameWindow;
class RecoveryCopies;

// The application object of the 2.0 edition, "ZOLT". It owns the
// program-wide records (brush settings, interaction state, working options,
// the paste buffer, the object dialogs' records, the preferences read from
// the desktop's preferences file) and the frame window logic.
//
// How a program drives it:
//
//     QtFrame host(Application20::Menu(), Application20::HotKeys());
//     QtDesktop desktop;
//     Application20 app(host, desktop);
//     host.SetHandler(app.Frame());   // frame events go to app.Frame()
//     app.Start(files);               // opens the first drawing window(s)
//     return qApp->exec();
//
// The host must outlive the application object (or at least not call the
// handler after it is gone). Start is called once, after the frame window
// exists. Exit and closing the frame call FrameHost::Quit once every drawing
// window agreed to close.
class Application20 {
public:
    Application20(FrameHost& host, Desktop& desktop);
    ~Application20();
    Application20(const Application20&) = delete;
    Application20& operator=(const Application20&) = delete;

    // The menu bar ("ZOLT") and the accelerators (EDIT_HOT_KEYS) the host
    // builds its frame with.
    static MenuTemplate Menu();
    static std::vector<AcceleratorTemplate> HotKeys();

    // The handler the host sends the frame's commands and events to.
    FrameHandler& Frame();

    // The recovery copies the drawings keep; set before Start (without it
    // none are kept).
    void SetRecovery(RecoveryCopies* copies);

    // Opens one empty drawing window titled "   <untitled>", or, when files
    // are named, one window per file with that drawing loaded (a file that
    // fails to load shows its stream error; its window stays usable). A
    // preferences file that could not be read is told then. Then the
    // recovery copies left by programs that stopped without saving are
    // offered (RECOVER_DRAWINGS) until the user cancels: each one recovered
    // opens in a window of its own.
    void Start(const std::vector<std::string>& files);

    // The program-wide records (tests and the command line read them).
    InteractionState& State() { return state_; }
    BrushSettings& Brushes() { return brushes_; }
    WorkingOptions& Options() { return options_; }
    ObjectCollection& PasteBuffer() { return pasteBuffer_; }
    DialogRecords& Dialogs() { return dialogs_; }
    Preferences& GetPreferences() { return preferences_; }
    FrameWindow& FrameLogic() { return *frame_; }

private:
    void OfferRecovery();

    FrameHost& host_;
    Desktop& desktop_;
    InteractionState state_;
    BrushSettings brushes_;
    WorkingOptions options_;
    ObjectCollection pasteBuffer_{100, 25};
    ObjectRegistry registry_;
    DialogRecords dialogs_;
    Preferences preferences_;
    std::optional<std::string> preferencesProblem_; // the file's, told at the start
    EditorRecords records_;
    std::unique_ptr<FrameWindow> frame_;
};

} // namespace zolt
