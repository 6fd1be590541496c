/*
 * Ties the 1.5 edition together: it owns the program-wide records, lends them to the editor
 * through records_ and creates the main window in Start. Construction reads the preferences and
 * fills the options and the font list; SetRecovery may follow, and then Start runs the checks,
 * opens the window, loads the file and offers recovery copies.
 */
#include "shell15/Application15.h"

#include "editor/preferences/PreferencesCommand.h"
#include "editor/recovery/RecoveryCopies.h"
#include "editor/recovery/RecoveryOffer.h"
#include "resources/Menu15.h"
#include "resources/Menu20.h"
#include "resources/SharedStrings.h"
#include "resources/Strings15.h"
#include "shell15/Commands15.h"
#include "shell15/window/MainWindow15.h"

namespace zolt {

// Members are initialized in the order of their declaration. ReadPreferences writes into
// preferences_, so that member must stay declared before preferencesProblem_.
Application15::Application15(MainWindowHost& host, Desktop& desktop)
    : host_(host), desktop_(desktop), registry_(ObjectRegistry::Edition15()),
      preferencesProblem_(ReadPreferences(desktop_, preferences_)),
      records_{desktop_,     state_,    brushes_, options_,
               pasteBuffer_, registry_, dialogs_, preferences_},
      commands_(MakeCommands15()) {
    ApplyOptions15(optionsRecord_, options_);
    // The font list is built once, when the program starts.
    dialogs_.textEntry.LoadFonts(desktop_.InstalledFontFaces());
}

// Defined here, where MainWindow15 is complete, as its unique_ptr requires. window_ is declared
// last and so is destroyed first, while the records it was given still exist.
Application15::~Application15() = default;

MenuTemplate Application15::Menu() {
    return Menu15();
}

std::vector<AcceleratorTemplate> Application15::HotKeys() {
    return EditHotKeys();
}

void Application15::SetRecovery(RecoveryCopies* copies) {
    records_.recovery = copies;
    if (copies != nullptr)
        copies->Follow(preferences_);
}

bool Application15::Start(const std::optional<std::string>& file) {
    // True colour only: 24 or 32 bits a pixel (the desktops of today give
    // one of the two).
    const int bits = desktop_.Screen().colourBits;
    if (bits != 24 && bits != 32) {
        desktop_.ShowMessage(nullptr, texts15::kBadColourDepth, texts15::kStartCaption,
                             MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    // The window exists from here on; Window() must not be called earlier, nor after a refused
    // start.
    window_ = std::make_unique<MainWindow15>(records_, host_, commands_, optionsRecord_);
    window_->Open();
    if (file)
        window_->Editor().LoadFile(*file);
    if (preferencesProblem_)
        desktop_.ShowMessage(window_->Editor().HostWindow(), *preferencesProblem_,
                             texts::kProgramName, MessageButtons::Ok, MessageIcon::Exclamation);
    // Comes last, since a recovered drawing replaces the one in the window, even one just loaded
    // from file.
    OfferRecovery();
    return true;
}

void Application15::OfferRecovery() {
    RecoveryCopies* copies = records_.recovery;
    if (copies == nullptr || !copies->Settings().keepCopies)
        return;
    RecoveryOffer offer(copies->Folder(), ProgramEdition::Zolt15);
    if (const std::optional<RecoveryEntry> chosen = offer.Ask(desktop_)) {
        // Recover and Drain both run while offer and chosen are still in scope.
        copies->Recover(window_->Editor(), *chosen, desktop_.GetClock().TickCount());
        // The copy names this program before its claim goes.
        copies->Drain();
    }
}

} // namespace zolt
