#pragma once

#include "editor/tools/Tool.h"
#include "model/Point.h"

#include <cstdint>

namespace zolt {

class DrawingEditor;
class DrawingObject;

// Joins two strokes into one. A press near the anchor of a selected stroke
// (closer than 7 units) chooses it as the first stroke, which is marked with
// a dotted magenta circle; a press near another one chooses the second, and
// the release joins them: one stroke, on top of the drawing, runs through
// the first stroke's marks and then the second's, as one change of the
// whole drawing. Escape, or choosing another tool, ends a join
// half done.
//
// Between the presses the first stroke may leave the drawing (Delete, Undo,
// Open ...): it is only ever looked for among the objects still there, by
// identity, and when it is gone the join starts over. Undo of a change of
// the whole drawing puts the drawing back as it was, and the first stroke
// counts as gone then too.
class JoinTool final : public Tool {
public:
    explicit JoinTool(DrawingEditor& editor) : editor_(editor) {}

    void Press(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    // Escape ends a join half done (and is left for the editor too).
    bool KeyDown(Key key) override;
    void Cancel() override { StartOver(); }
    void PaintOverlay(Canvas& canvas) override;
    void Deactivate() override { StartOver(); }
    CursorId Cursor() const override { return CursorId::JOIN_SYMBOL; }

    // Whether the first stroke chosen gets its circle (on unless told; the
    // 1.5 edition draws it only while the selectors are displayed).
    void SetMarkingFirst(bool marking) { markingFirst_ = marking; }

    // The strokes chosen so far, for identity only (they may be gone).
    const DrawingObject* FirstChosen() const { return first_; }
    const DrawingObject* SecondChosen() const { return second_; }

private:
    DrawingObject* StrokeNear(IntPoint point);
    DrawingObject* StillChoosable(const DrawingObject* chosen);
    void ChooseFirst(IntPoint point);
    void Join();
    void StartOver();

    DrawingEditor& editor_;
    const DrawingObject* first_ = nullptr;
    const DrawingObject* second_ = nullptr;
    // The count of whole-drawing changes taken back when the first was chosen.
    std::uint32_t takenBackAtChoice_ = 0;
    IntPoint marked_; // the centre of the circle around the first stroke's anchor
    bool markingFirst_ = true;
};

} // namespace zolt
