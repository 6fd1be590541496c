/*
 * Derives the enabled state of the listed menu commands from the kinds of objects selected,
 * whether the drawing holds anything, and whether the paste buffer does. It only reads the two
 * collections and returns pairs, so applying them to a menu is the caller's part. With an empty
 * drawing, the skew tool stays enabled, and Paste does too if the buffer has content.
 */
#include "shell20/frame/MenuUpdate.h"

#include "resources/CommandIds20.h"

namespace zolt {

std::vector<std::pair<int, bool>> MenuStatesFor(const ObjectCollection& drawing,
                                                const ObjectCollection& pasteBuffer) {
    using namespace commands;
    const SelectionCounts selected = CountSelected(drawing);
    const bool any = selected.Total() > 0;
    const bool strokes = selected.strokes > 0;
    const bool shapes = selected.shapes > 0;
    const bool lines = selected.lines > 0;
    const bool texts = selected.textLines > 0;
    // These commands act on the drawing as a whole, so they stay enabled with nothing selected.
    const bool holdsObjects = !drawing.IsEmpty();
    return {
        {kCut, any},
        {kCopy, any},
        {kDelete, any},
        {kAlterUniformly, strokes},
        {kAlterVariable, strokes},
        {kMoveStrokes, strokes},
        {kOutline, strokes},
        {kShapeAlter, shapes},
        {kShapeMove, shapes},
        {kLineAlter, lines},
        {kLineMove, lines},
        {kTextAlter, texts},
        {kTextMove, texts},
        {kTextEdit, texts},
        {kPaste, !pasteBuffer.IsEmpty()},
        {kSave, holdsObjects},
        {kSaveAs, holdsObjects},
        {kSavePostScript, holdsObjects},
        {kSaveAsPostScript, holdsObjects},
        {kPrint, holdsObjects},
        {kCopyToClipboard, holdsObjects},
        {kSelectAll, holdsObjects},
        {kDeselectAll, holdsObjects},
        {kToggleAll, holdsObjects},
        {kSkewTool, true},
    };
}

} // namespace zolt
