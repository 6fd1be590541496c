#include "shell20/Application20.h"

#include "editor/preferences/PreferencesCommand.h"
#include "resources/Menu20.h"
#include "resources/SharedStrings.h"
#include "shell20/frame/FrameWindow.h"

namespace zolt {

Application20::Application20(FrameHost& host, Desktop& desktop)
    : host_(host), desktop_(desktop), registry_(ObjectRegistry::Edition20()),
      preferencesProblem_(ReadPreferences(desktop_, preferences_)),
      records_{desktop_,     state_,    brushes_, options_,
               pasteBuffer_, registry_, dialogs_, preferences_},
      frame_(std::make_unique<FrameWindow>(host, records_)) {
    // The font list is built once, when the program starts.
    dialogs_.textEntry.LoadFonts(desktop_.InstalledFontFaces());
}

Application20::~Application20() = default;

MenuTemplate Application20::Menu() {
    return Menu20();
}

std::vector<AcceleratorTemplate> Application20::HotKeys() {
    return EditHotKeys();
}

FrameHandler& Application20::Frame() {
    return *frame_;
}

void Application20::Start(const std::vector<std::string>& files) {
    frame_->OpenStartWindows(files);
    if (preferencesProblem_)
        desktop_.ShowMessage(&host_.FrameWindow(), *preferencesProblem_, texts::kProgramName,
                             MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace zolt
