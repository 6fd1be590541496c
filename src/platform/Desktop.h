#pragma once

#include "platform/Clock.h"
#include "platform/DialogTemplate.h"
#include "platform/Font.h"
#include "platform/IntGeometry.h"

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

    // Opens the program's manual in a viewer; failures are ignored.
    virtual void StartManualViewer() = 0;

    // Runs a dialog made from the template modally over owner (null: over no
    // window); the session fills, watches and checks its controls. A desktop
    // that cannot show dialogs answers Cancel.
    virtual DialogResult RunDialog(const Window* /*owner*/, const DialogTemplate& /*dialog*/,
                                   DialogSession& /*session*/) {
        return DialogResult::Cancel;
    }

    virtual ScreenMetrics Screen() const = 0;
    virtual std::vector<FontFace> InstalledFontFaces() const = 0;
};

} // namespace zolt
