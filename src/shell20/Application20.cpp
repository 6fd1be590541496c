#include "shell20/Application20.h"

#include "resources/Menu20.h"
#include "shell20/frame/FrameWindow.h"

namespace zolt {

Application20::Application20(FrameHost& host, Desktop& desktop)
    : desktop_(desktop),
      registry_(ObjectRegistry::Edition20()), records_{desktop_,     state_,    brushes_, options_,
                                                       pasteBuffer_, registry_, dialogs_},
      frame_(std::make_unique<FrameWindow>(host, records_)) {
    // The font list is built once, when the program starts.
    dialogs_.textEntry.LoadFonts(desktop_.InstalledFontFaces());
}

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

void Application20::Start(const std::vector<std::string>& files) {
    frame_->OpenStartWindows(files);
}

} // namespace zolt
