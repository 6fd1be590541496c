/*
 * Ties each control of the two brush setup dialogs to a field of the remembered entry and to the
 * range a number is checked against. The bindings work on the entry passed in, not on a copy, so
 * it has to outlive the dialog that uses them. SetupUniformBrush and SetupVariableBrush hand the
 * result to a CheckedDialog, the variable one together with the Min/Max pairs built here.
 */
#include "brush/BrushSetupBindings.h"

#include "brush/BrushSetupControls.h"
#include "brush/BrushSetupRanges.h"

namespace zolt {

TransferBinding UniformBrushBinding(UniformBrushEntry& e) {
    namespace id = brushsetup::uniform;
    using namespace brushsetup;
    TransferBinding binding;
    binding.Number(id::kSize, e.size, kSizeRange);
    binding.Number(id::kDelay, e.delay, kDelayRange);
    binding.Number(id::kRed, e.red, kColourRange);
    binding.Number(id::kGreen, e.green, kColourRange);
    binding.Number(id::kBlue, e.blue, kColourRange);
    binding.Check(id::kCalligraphic, e.calligraphic);
    binding.Number(id::kAngle, e.angle, kAngleRange);
    binding.Check(id::kNormal, e.normal);
    return binding;
}

TransferBinding VariableBrushBinding(VariableBrushEntry& e) {
    namespace id = brushsetup::variable;
    using namespace brushsetup;
    // Ids repeat between the dialogs: 100 is kRed in the uniform one and kRedMin here, so the
    // namespace alias must match the entry.
    TransferBinding binding;
    binding.Number(id::kRedMin, e.redMin, kColourRange);
    binding.Number(id::kRedMax, e.redMax, kColourRange);
    binding.Number(id::kGreenMin, e.greenMin, kColourRange);
    binding.Number(id::kGreenMax, e.greenMax, kColourRange);
    binding.Number(id::kBlueMin, e.blueMin, kColourRange);
    binding.Number(id::kBlueMax, e.blueMax, kColourRange);
    binding.Number(id::kSizeMin, e.sizeMin, kSizeRange);
    binding.Number(id::kSizeMax, e.sizeMax, kSizeRange);
    // One index picks an attribute's ids, fields and range: i = 2 gives radio 202, Min 124, Max
    // 125 and the range 1 to 99.
    for (int i = 0; i < kBrushAttributeCount; ++i) {
        const auto at = std::size_t(i);
        binding.Check(id::AttributeRadio(i), e.attributeRadio[at]);
        binding.Number(id::AttributeMin(i), e.attributeMin[at], kAttributeRanges[at]);
        binding.Number(id::AttributeMax(i), e.attributeMax[at], kAttributeRanges[at]);
    }
    binding.Number(id::kDelay, e.delay, kDelayRange);
    binding.Check(id::kCalligraphic, e.calligraphic);
    binding.Number(id::kAngle, e.angle, kAngleRange);
    binding.Check(id::kNormal, e.normal);
    binding.Number(id::kAverageColour, e.averageColour, kAverageRange);
    binding.Number(id::kAverageSize, e.averageSize, kAverageRange);
    return binding;
}

MinMaxCheck VariableBrushRanges() {
    namespace id = brushsetup::variable;
    std::vector<MinMaxCheck::Pair> pairs;
    // Runs from 120/121 for the first attribute to 130/131 for the sixth.
    for (int i = 0; i < kBrushAttributeCount; ++i)
        pairs.push_back({id::AttributeMin(i), id::AttributeMax(i)});
    return MinMaxCheck(std::move(pairs));
}

} // namespace zolt
