// Copy to Windows Clipboard (204) of the Edit menu.
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "platform/Desktop.h"
#include "platform/Window.h"
#include "resources/CommandIds.h"

namespace zolt {

namespace {

// The window's client area as the user sees it: what is still waiting to
// be painted is painted first, so the picture holds the drawing at its
// scroll position with the grid and the handles. A clipboard that does not
// take the picture is not reported.
void CopyWindowToClipboard(DrawingEditor& editor) {
    Window* window = editor.ScreenWindow();
    if (window == nullptr)
        return;
    window->UpdateNow();
    editor.GetDesktop().CopyWindowToClipboard(*window);
}

} // namespace

void RegisterClipboardCommand(CommandTable& table) {
    table.Register(commands::kCopyToClipboard, {CopyWindowToClipboard, HoldsObjects});
}

} // namespace zolt
