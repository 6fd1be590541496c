#pragma once

#include "brush/MarkCollection.h"
#include "model/DrawingObject.h"

#include <cstdint>

namespace zolt {

// A brush stroke: the marks the dynamic brush laid along the pointer's path,
// painted as a ribbon between each two neighbours.
class Stroke final : public DrawingObject {
public:
    Stroke() = default;

    ObjectKind Kind() const override { return ObjectKind::Stroke; }

    void SetFrameOnly(bool flag) override { frameOnly = flag ? 1 : 0; }
    bool IsFrameOnly() const override { return frameOnly != 0; }
    void SetDisplayStep(std::uint8_t n) override { displayStep = n; }
    std::uint8_t GetDisplayStep() const override { return displayStep; }

    MarkCollection* GetMarks() override { return &marks; }
    const MarkCollection* GetMarks() const override { return &marks; }
    void SetMarks(MarkCollection&& newMarks) override { marks = std::move(newMarks); }

    // bounds := the box of every mark end; centre := its middle. A stroke
    // without marks gets (1e10, 1e10, -1e10, -1e10) and centre (0, 0).
    void RecomputeBounds() override;

    void Paint(Canvas& canvas, const IntRect& update) override;
    void PreparePaint() const override;
    // A stroke shown as its frame draws lines.
    bool PaintsOnlyMarks() const override { return frameOnly == 0; }
    void Draw(Canvas& canvas, std::int32_t printScale) override;

    // Cut and join (StrokeCutJoin.h): the new strokes are appended and this
    // one stays in the drawing for the caller to remove. CutAt answers
    // whether it cut; it cuts nothing where the drawing has no room for both
    // parts. JoinWith changes nothing when the two strokes together would
    // hold more than 16,380 marks.
    bool CutAt(ObjectCollection& drawing, std::int16_t x, std::int16_t y) override;
    void JoinWith(ObjectCollection& drawing, DrawingObject& other) override;
    // The mark under (x, y), shown in STROKE_LOOK with its line drawn
    // dotted meanwhile (StrokeLook.h); false when no mark is there.
    bool Look(Window& window, const LookDialogs& dialogs, double x, double y) override;

    bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) override;
    // The copy shares the marks (MarkCollection::Sharing).
    bool SnapshotInto(ObjectCollection& collection) override;

    // Moves: every mark's two nib ends are transformed; colours never change.
    // Shift and Scale map bounds as the base does; Rotate, Skew and Flip
    // widen bounds again from the new ends (Skew only left and right). The
    // anchor goes with the marks.
    void Shift(double dx, double dy) override;
    void Scale(double sx, double sy, double px, double py) override;
    void Rotate(double angle, double px, double py) override;
    void Skew(const SkewParameters& skew) override;
    // mode 1 mirrors left to right about x = px, any other top to bottom.
    void Flip(std::int16_t mode, double px, double py) override;

    // Alteration (StrokeAlteration.cpp): each mark's nib or colour changes in
    // place. The uniform, size and angle alterations make bounds cover every
    // mark again; colour leaves it alone; anchor and centre stay. lo and hi
    // are the attribute's bounds: percent of the stroke's own scale, radians
    // for Slope. A stroke without marks is left as it is.
    void AlterUniformly(double size, double angle, std::int16_t dr, std::int16_t dg,
                        std::int16_t db) override;
    void AlterColourByLength(const ColourBoundIncrements& c, double lo, double hi) override;
    void AlterColourBySpeed(const ColourBoundIncrements& c, double lo, double hi) override;
    void AlterColourByIndex(const ColourBoundIncrements& c, double lo, double hi) override;
    void AlterColourByCurvature(const ColourBoundIncrements& c, double lo, double hi) override;
    void AlterColourBySlope(const ColourBoundIncrements& c, double lo, double hi) override;
    void AlterSizeByLength(double incLo, double incHi, double lo, double hi) override;
    void AlterSizeBySpeed(double incLo, double incHi, double lo, double hi) override;
    void AlterSizeByIndex(double incLo, double incHi, double lo, double hi) override;
    void AlterSizeByCurvature(double incLo, double incHi, double lo, double hi) override;
    void AlterSizeBySlope(double incLo, double incHi, double lo, double hi) override;
    void AlterAngleByLength(double incLo, double incHi, double lo, double hi) override;
    void AlterAngleBySpeed(double incLo, double incHi, double lo, double hi) override;
    void AlterAngleByIndex(double incLo, double incHi, double lo, double hi) override;
    void AlterAngleByCurvature(double incLo, double incHi, double lo, double hi) override;
    void AlterAngleBySlope(double incLo, double incHi, double lo, double hi) override;

    // Outline (StrokeOutline.cpp): the list of marks is rewritten; strokes
    // with fewer than 4 marks are left as they are.
    void Smooth(std::int16_t times) override;
    void AddRemoveMarks(std::int16_t k) override;
    void CurveFit(std::int16_t times) override;

    // Adds a mark at the end; false when the stroke holds the most it can.
    bool AddMark(const BrushMark& mark) { return marks.Append(mark); }
    std::int32_t MarkCount() const { return marks.Count(); }

    // The display step a paint uses: a step of 0 only comes from a damaged
    // file and paints every mark.
    std::int32_t PaintStep() const { return displayStep > 0 ? displayStep : 1; }

    std::uint8_t frameOnly = 0;
    std::uint8_t displayStep = 1;
    MarkCollection marks;
};

} // namespace zolt
