#pragma once

#include "brush/BrushSettings.h"
#include "editor/DialogRecords.h"
#include "editor/EditorRecords.h"
#include "editor/InteractionState.h"
#include "editor/WorkingOptions.h"
#include "editor/commands/CommandTable.h"
#include "editor/preferences/Preferences.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"
#include "platform/MainWindowHost.h"
#include "platform/MenuTemplate.h"
#include "shell15/options/Options15.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

class MainWindow15;
class RecoveryCopies;

// The application object of the 1.5 edition: the program-wide records (the
// preferences read from the desktop's preferences file among them), the
// command table and the one main window.
//
//     QtMainWindowHost host(Application15::Menu(), Application15::HotKeys());
//     QtDesktop desktop;
//     Application15 app(host, desktop);
//     if (!app.Start(file)) return 1;   // the start-up checks said no
//     return qApp->exec();
class Application15 {
public:
    Application15(MainWindowHost& host, Desktop& desktop);
    ~Application15();
    Application15(const Application15&) = delete;
    Application15& operator=(const Application15&) = delete;

    static MenuTemplate Menu();
    static std::vector<AcceleratorTemplate> HotKeys();

    // The recovery copies the drawing keeps; set before Start (without it
    // none are kept).
    void SetRecovery(RecoveryCopies* copies);

    // The start-up checks (the screen's colour depth), then the main window,
    // with the named drawing loaded. False when a check refused to start.
    // Then the recovery copies of this edition left by programs that stopped
    // without saving are offered (RECOVER_DRAWINGS): the one recovered
    // takes the window's drawing.
    bool Start(const std::optional<std::string>& file);

    MainWindow15& Window() { return *window_; }
    InteractionState& State() { return state_; }
    BrushSettings& Brushes() { return brushes_; }
    WorkingOptions& Options() { return options_; }
    Options15Record& OptionsRecord() { return optionsRecord_; }
    ObjectCollection& PasteBuffer() { return pasteBuffer_; }
    Preferences& GetPreferences() { return preferences_; }

private:
    void OfferRecovery();

    MainWindowHost& host_;
    Desktop& desktop_;
    InteractionState state_;
    BrushSettings brushes_;
    WorkingOptions options_;
    Options15Record optionsRecord_;
    ObjectCollection pasteBuffer_{100, 25};
    ObjectRegistry registry_;
    DialogRecords dialogs_;
    Preferences preferences_;
    std::optional<std::string> preferencesProblem_; // the file's, told at the start
    EditorRecords records_;
    const CommandTable commands_;
    std::unique_ptr<MainWindow15> window_;
};

} // namespace zolt
