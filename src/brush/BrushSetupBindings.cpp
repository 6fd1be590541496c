#include "brush/BrushSetupBindings.h"

#include "brush/BrushSetupControls.h"
#include "brush/BrushSetupRanges.h"

namespace zolt {

namespace {

using brushsetup::FieldRange;

TransferBinding& Number(TransferBinding& binding, ControlId id, std::int32_t& value,
                        FieldRange range) {
    return binding.Number(id, value, range.lo, range.hi);
}

} // namespace

TransferBinding UniformBrushBinding(UniformBrushEntry& e) {
    namespace id = brushsetup::uniform;
    using namespace brushsetup;
    TransferBinding binding;
    Number(binding, id::kSize, e.size, kSizeRange);
    Number(binding, id::kDelay, e.delay, kDelayRange);
    Number(binding, id::kRed, e.red, kColourRange);
    Number(binding, id::kGreen, e.green, kColourRange);
    Number(binding, id::kBlue, e.blue, kColourRange);
    binding.Check(id::kCalligraphic, e.calligraphic);
    Number(binding, id::kAngle, e.angle, kAngleRange);
    binding.Check(id::kNormal, e.normal);
    return binding;
}

TransferBinding VariableBrushBinding(VariableBrushEntry& e) {
    namespace id = brushsetup::variable;
    using namespace brushsetup;
    TransferBinding binding;
    Number(binding, id::kRedMin, e.redMin, kColourRange);
    Number(binding, id::kRedMax, e.redMax, kColourRange);
    Number(binding, id::kGreenMin, e.greenMin, kColourRange);
    Number(binding, id::kGreenMax, e.greenMax, kColourRange);
    Number(binding, id::kBlueMin, e.blueMin, kColourRange);
    Number(binding, id::kBlueMax, e.blueMax, kColourRange);
    Number(binding, id::kSizeMin, e.sizeMin, kSizeRange);
    Number(binding, id::kSizeMax, e.sizeMax, kSizeRange);
    for (int i = 0; i < kBrushAttributeCount; ++i) {
        const auto at = std::size_t(i);
        binding.Check(id::AttributeRadio(i), e.attributeRadio[at]);
        Number(binding, id::AttributeMin(i), e.attributeMin[at], kAttributeRanges[at]);
        Number(binding, id::AttributeMax(i), e.attributeMax[at], kAttributeRanges[at]);
    }
    Number(binding, id::kDelay, e.delay, kDelayRange);
    binding.Check(id::kCalligraphic, e.calligraphic);
    Number(binding, id::kAngle, e.angle, kAngleRange);
    binding.Check(id::kNormal, e.normal);
    Number(binding, id::kAverageColour, e.averageColour, kAverageRange);
    Number(binding, id::kAverageSize, e.averageSize, kAverageRange);
    return binding;
}

MinMaxCheck VariableBrushRanges() {
    namespace id = brushsetup::variable;
    std::vector<MinMaxCheck::Pair> pairs;
    for (int i = 0; i < kBrushAttributeCount; ++i)
        pairs.push_back({id::AttributeMin(i), id::AttributeMax(i)});
    return MinMaxCheck(std::move(pairs));
}

} // namespace zolt
