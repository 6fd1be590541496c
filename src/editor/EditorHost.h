#pragma once

#include "io/ProgramEdition.h"
#include "platform/Canvas.h"

#include <string_view>

namespace zolt {

class DrawingObject;
class Window;

// What differs between the two editions' editors: the stream error wording,
// the name of a drawing without a file, and how far beyond the objects a
// change repaints.
struct EditionProfile {
    ProgramEdition edition = ProgramEdition::Zolt20;
    std::string_view untitledName;
    // Pixels added on every side of the bounds a change repaints.
    int repaintMargin = 11;
};

// The window an editor edits in, and the frame around it. A shell's window
// implements it; tools, commands and the editor itself talk only to this.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The platform window (immediate canvas, pointer, invalidation, caret,
    // scrolling); null until the shell has opened it.
    virtual Window* HostWindow() = 0;
    // Finish the text line being typed, if any.
    virtual void EndText() = 0;
    // Recompute the selection-dependent menu items.
    virtual void UpdateMenus() = 0;
    // Enable or gray one menu item at once (Undo, which the menu update does
    // not decide alone).
    virtual void SetMenuItemEnabled(int id, bool enabled) = 0;
    // The drawing's file name changed (the shell shows it in a title).
    virtual void ShowFileName(std::string_view name) = 0;
    virtual const EditionProfile& Edition() const = 0;
    // An object's selected flag just changed: show it the edition's way (the
    // 2.0 edition draws or removes the eight handles in XOR, the 1.5
    // edition redraws the object's selector). The canvas is an immediate one
    // in drawing coordinates, in XOR.
    virtual void ShowSelectionChange(Canvas& canvas, const DrawingObject& object) = 0;
    // Whether the window's paint is the editor's Paint and nothing more (the
    // 2.0 drawing window), so that its paint may be made ahead while a file
    // is read; a window that paints more of its own (the 1.5 panel) is not.
    virtual bool PaintsOnlyTheDrawing() const { return false; }
};

} // namespace zolt
