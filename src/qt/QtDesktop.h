#pragma once

#include "platform/Desktop.h"
#include "qt/QtClock.h"
#include "qt/QtManualViewer.h"
#include "qt/QtPrinters.h"
#include "qt/QtSettingsStore.h"

#include <string>

namespace zolt::qt {

// The desktop around the program's windows, with Qt: message boxes, the
// file dialogs (Qt's own, so that they behave alike everywhere), the clock,
// the manual (in the desktop's viewer, else in a window of the program's
// own), the screen and the installed fonts; printing on the default
// printer (into a PDF file when none is set up), the clipboard and the
// preferences file.
class QtDesktop final : public Desktop {
public:
    QtDesktop();

    MessageAnswer ShowMessage(const Window* owner, std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> AskOpenFileName(const Window* owner,
                                               const FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const Window* owner,
                                               const FileDialogRequest& request) override;
    const Clock& GetClock() const override { return clock_; }
    void StartManualViewer(std::string_view section) override;
    DialogResult RunDialog(const Window* owner, const DialogTemplate& dialog,
                           DialogSession& session) override;
    std::string DefaultPrinterName() const override;
    PrintJobStart StartPrintJob(const Window* owner, const PrintRequest& request) override;
    PrinterSetupResult RunPrinterSetup(const Window* owner) override;
    bool CopyWindowToClipboard(const Window& window) override;
    ScreenMetrics Screen() const override;
    std::vector<FontFace> InstalledFontFaces() const override;
    SettingsStore* PreferencesStore() override { return &preferences_; }

private:
    QtClock clock_;
    QtManualViewer manual_;
    QtPrinters printers_;
    QtSettingsStore preferences_{PreferencesFilePath()};
};

} // namespace zolt::qt
