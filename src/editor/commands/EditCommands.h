#pragma once

namespace zolt {

class DrawingEditor;

// The Edit menu's commands on one drawing, with its one level of undo or
// its undo history.
void UndoLastChange(DrawingEditor& editor);
// With an undo history (HistoryCommands.cpp): Undo takes back the step
// before, Redo makes the next one again.
void UndoStep(DrawingEditor& editor);
void RedoStep(DrawingEditor& editor);
void CopySelection(DrawingEditor& editor);
void DeleteSelection(DrawingEditor& editor);
void CutSelection(DrawingEditor& editor);
void PasteBuffer(DrawingEditor& editor);

} // namespace zolt
