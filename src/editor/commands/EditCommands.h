#pragma once

namespace zolt {

class DrawingEditor;

// The Edit menu's commands on one drawing, with its one level of undo.
void UndoLastChange(DrawingEditor& editor);
void CopySelection(DrawingEditor& editor);
void DeleteSelection(DrawingEditor& editor);
void CutSelection(DrawingEditor& editor);
void PasteBuffer(DrawingEditor& editor);

} // namespace zolt
