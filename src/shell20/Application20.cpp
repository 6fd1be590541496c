/*
 * Builds the program-wide records, hands them by reference to the frame window logic and runs the
 * start-up sequence. The host's events go to the object Frame returns, so this class itself acts
 * only at construction, in SetRecovery and in Start. SetRecovery has to come before Start, because
 * the offer that ends Start takes the copies from the shared records.
 */
#include "shell20/Application20.h"

#include "editor/preferences/PreferencesCommand.h"
#include "editor/recovery/RecoveryCopies.h"
#include "editor/recovery/RecoveryOffer.h"
#include "resources/Menu20.h"
#include "resources/SharedStrings.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DrawingWindow.h"

namespace zolt {

// Members are built in their declared order: preferences_ exists before ReadPreferences fills it,
// and the records are bundled before the frame logic, whose constructor already reads the
// preferences through them.
Application20::Application20(FrameHost& host, Desktop& desktop)
    : host_(host), desktop_(desktop), registry_(ObjectRegistry::Edition20()),
      preferencesProblem_(ReadPreferences(desktop_, preferences_)),
      records_{desktop_,     state_,    brushes_, options_,
               pasteBuffer_, registry_, dialogs_, preferences_},
      frame_(std::make_unique<FrameWindow>(host, records_)) {
    // The font list is built once, when the program starts.
    dialogs_.textEntry.LoadFonts(desktop_.InstalledFontFaces());
}

// Defined here, where FrameWindow is a complete type, because unique_ptr needs that to delete the
// frame.
Application20::~Application20() = default;

MenuTemplate Application20::Menu() {
    return Menu20();
}

std::vector<AcceleratorTemplate> Application20::HotKeys() {
    std::vector<AcceleratorTemplate> keys = EditHotKeys();
    for (const AcceleratorTemplate& key : ViewHotKeys())
        keys.push_back(key);
    return keys;
}

FrameHandler& Application20::Frame() {
    return *frame_;
}

void Application20::SetRecovery(RecoveryCopies* copies) {
    records_.recovery = copies;
    if (copies != nullptr)
        copies->Follow(preferences_);
}

void Application20::Start(const std::vector<std::string>& files) {
    frame_->OpenStartWindows(files);
    if (preferencesProblem_)
        desktop_.ShowMessage(&host_.FrameWindow(), *preferencesProblem_, texts::kProgramName,
                             MessageButtons::Ok, MessageIcon::Exclamation);
    OfferRecovery();
}

void Application20::OfferRecovery() {
    RecoveryCopies* copies = records_.recovery;
    if (copies == nullptr || !copies->Settings().keepCopies)
        return;
    RecoveryOffer offer(copies->Folder(), ProgramEdition::Zolt20);
    // Each pass opens a new window, so a recovered drawing does not replace one already open; an
    // empty answer ends the loop.
    while (const std::optional<RecoveryEntry> chosen = offer.Ask(desktop_)) {
        DrawingWindow& window = frame_->CreateDrawingWindow();
        copies->Recover(window.Editor(), *chosen, desktop_.GetClock().TickCount());
    }
    // The copies recovered name this program before their claims go.
    copies->Drain();
    // CreateDrawingWindow leaves the menus alone, so they are brought up to date once, after the
    // last window.
    frame_->UpdateMenus();
}

} // namespace zolt
