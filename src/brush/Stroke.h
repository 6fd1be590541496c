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
    // A stroke shown as its frame draws lines.
    bool PaintsOnlyMarks() const override { return frameOnly == 0; }
    void Draw(Canvas& canvas, std::int32_t printScale) override;

    bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) override;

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

    // Adds a mark at the end; false when the stroke holds the most it can.
    bool AddMark(const BrushMark& mark) { return marks.Append(mark); }
    std::int32_t MarkCount() const { return marks.Count(); }

    std::uint8_t frameOnly = 0;
    std::uint8_t displayStep = 1;
    MarkCollection marks;
};

} // namespace zolt
