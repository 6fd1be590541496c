/*
 * Ties the fields of three stroke-editing dialogs to the members of their entry structs, giving
 * each number the range it may take. Each binding function fills a TransferBinding from control
 * ids, members and the ranges below. AlterVariableRanges goes with AlterVariableBinding and pairs
 * up the same bound fields for a check of minimum against maximum.
 */
#include "brush/StrokeEditBindings.h"

#include "brush/StrokeEditControls.h"

namespace zolt {

namespace {

// Wide enough to take an 8-bit colour component from one end to the other, either way.
constexpr FieldRange kColourIncrement{-255, 255};
constexpr FieldRange kUniformSizeIncrement{-200, 200};
constexpr FieldRange kUniformAngleIncrement{-180, 180};
constexpr FieldRange kVariableSizeIncrement{-999, 999};
constexpr FieldRange kVariableAngleIncrement{-99999, 99999};
constexpr FieldRange kPercentBound{0, 100};
// Slope values are folded to at most a quarter turn, which 0 to 90 spans in degrees;
// MeasureAttribute itself takes these bounds in radians.
constexpr FieldRange kSlopeBound{0, 90};
constexpr FieldRange kAddRemove{-5, 5};
constexpr FieldRange kTimes{0, 5};

} // namespace

TransferBinding AlterUniformBinding(AlterUniformEntry& e) {
    namespace id = strokeedit::uniform;
    TransferBinding binding;
    binding.Number(id::kSize, e.size, kUniformSizeIncrement);
    binding.Number(id::kAngle, e.angle, kUniformAngleIncrement);
    binding.Number(id::kRed, e.red, kColourIncrement);
    binding.Number(id::kGreen, e.green, kColourIncrement);
    binding.Number(id::kBlue, e.blue, kColourIncrement);
    return binding;
}

TransferBinding AlterVariableBinding(AlterVariableEntry& e) {
    namespace id = strokeedit::variable;
    TransferBinding binding;
    // The rows must stand in the order of the row ids, minimum before maximum, or a field would be
    // tied to the wrong member. A row id added without a row here would leave null pointers that
    // the loop dereferences.
    std::int32_t* const increments[id::kIncrementRows][2] = {{&e.redMin, &e.redMax},
                                                             {&e.greenMin, &e.greenMax},
                                                             {&e.blueMin, &e.blueMax},
                                                             {&e.sizeMin, &e.sizeMax},
                                                             {&e.angleMin, &e.angleMax}};
    for (int row = 0; row < id::kIncrementRows; ++row) {
        // Any row that is neither size nor angle gets the colour range, so a new kind of row needs
        // its own case.
        const FieldRange range = row == id::kSizeRow    ? kVariableSizeIncrement
                                 : row == id::kAngleRow ? kVariableAngleIncrement
                                                        : kColourIncrement;
        binding.Number(id::IncrementMin(row), *increments[row][0], range);
        binding.Number(id::IncrementMax(row), *increments[row][1], range);
    }
    // One index serves as attribute number, control index and array position, so all three must
    // keep the order of StrokeAttribute.
    for (int i = 0; i < kStrokeAttributeCount; ++i) {
        const auto at = std::size_t(i);
        const FieldRange range = i == int(StrokeAttribute::Slope) ? kSlopeBound : kPercentBound;
        binding.Check(id::AttributeRadio(i), e.attributeRadio[at]);
        binding.Number(id::BoundMin(i), e.boundMin[at], range);
        binding.Number(id::BoundMax(i), e.boundMax[at], range);
    }
    return binding;
}

TransferBinding OutlineBinding(OutlineEntry& e) {
    namespace id = strokeedit::outline;
    TransferBinding binding;
    binding.Number(id::kAddRemove, e.addRemove, kAddRemove);
    binding.Number(id::kSmooth, e.smooth, kTimes);
    binding.Number(id::kCurveFit, e.curveFit, kTimes);
    return binding;
}

MinMaxCheck AlterVariableRanges() {
    namespace id = strokeedit::variable;
    // Lists only the attribute bounds. The increments are not paired, so this check does not stop
    // them from running downwards, such as 50 to -50.
    std::vector<MinMaxCheck::Pair> pairs;
    for (int i = 0; i < kStrokeAttributeCount; ++i)
        pairs.push_back({id::BoundMin(i), id::BoundMax(i)});
    return MinMaxCheck(std::move(pairs));
}

} // namespace zolt
