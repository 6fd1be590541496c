#pragma once

#include "platform/Clock.h"
#include "platform/DialogTemplate.h"
#include "platform/Font.h"
#include "platform/IntGeometry.h"
#include "platform/PrintJob.h"
#include "platform/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class Window;
class DialogSession;

enum class MessageButtons : std::uint8_t { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon : std::uint8_t { None, Exclamation, Stop, Information, Question };
enum class MessageAnswer : std::uint8_t { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    std::string fileName;         // initial name, may be a mask such as "*.ZLD"
    std::string mask;             // "*.ZLD"
    std::string defaultExtension; // "ZLD": added when the user types none
    std::string title;
};

struct ScreenMetrics {
    std::int32_t width = 1024;
    std::int32_t height = 768;
    std::int32_t colourBits = 24;
};

// The desktop around the program's windows.
class Desktop {
public:
    virtual ~Desktop() = default;

    // owner may be null (a message that belongs to no window).
    virtual MessageAnswer ShowMessage(const Window* owner, std::string_view text,
                                      std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) = 0;

    // The chosen file's full path, or nothing on Cancel.
    virtual std::optional<std::string> AskOpenFileName(const Window* owner,
                                                       const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> AskSaveFileName(const Window* owner,
                                                       const FileDialogRequest& request) = 0;

    virtual const Clock& GetClock() const = 0;

    // Opens the program's manual in a viewer, at the section of that anchor
    // (empty: at its top); failures are ignored.
    virtual void StartManualViewer(std::string_view section) = 0;

    // Runs a dialog made from the template modally over owner (null: over no
    // window); the session fills, watches and checks its controls. A desktop
    // that cannot show dialogs answers Cancel.
    virtual DialogResult RunDialog(const Window* /*owner*/, const DialogTemplate& /*dialog*/,
                                   DialogSession& /*session*/) {
        return DialogResult::Cancel;
    }

    // The system's default printer: its name, empty when none is set up.
    virtual std::string DefaultPrinterName() const { return {}; }
    // Starts a one-page print job on the default printer, or into the
    // request's PDF file. A job that cannot start leaves nothing behind and
    // says why. A desktop that cannot print answers so.
    virtual PrintJobStart StartPrintJob(const Window* /*owner*/, const PrintRequest& /*request*/) {
        return {nullptr, "Printing is not available."};
    }
    // The system's page and printer setup dialog, over owner.
    virtual PrinterSetupResult RunPrinterSetup(const Window* /*owner*/) {
        return PrinterSetupResult::DriverMissing;
    }

    // Puts the window's client area, as it is shown now, on the system's
    // clipboard as an image; false when the clipboard did not take it.
    virtual bool CopyWindowToClipboard(const Window& /*window*/) { return false; }

    virtual ScreenMetrics Screen() const = 0;
    virtual std::vector<FontFace> InstalledFontFaces() const = 0;

    // The file in the user's configuration folder that keeps the program's
    // own preferences between runs; null on a desktop that keeps none (they
    // then last for the run).
    virtual SettingsStore* PreferencesStore() { return nullptr; }
};

} // namespace zolt
