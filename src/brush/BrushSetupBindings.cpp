#include "brush/BrushSetupBindings.h"

#include "brush/BrushSetupControls.h"

namespace zolt {

namespace {

struct AttributeLimits {
    std::int32_t lo;
    std::int32_t hi;
};

// The ranges of Length, Speed lo, Speed hi, Index, Curvature and Slope.
constexpr AttributeLimits kAttributeLimits[kBrushAttributeCount] = {{0, 3000}, {1, 20}, {1, 99},
                                                                    {1, 500},  {0, 60}, {0, 90}};

} // namespace

TransferBinding UniformBrushBinding(UniformBrushEntry& e) {
    namespace id = brushsetup::uniform;
    TransferBinding binding;
    binding.Number(id::kSize, e.size, 3, 200)
        .Number(id::kDelay, e.delay, 0, 999)
        .Number(id::kRed, e.red, 0, 255)
        .Number(id::kGreen, e.green, 0, 255)
        .Number(id::kBlue, e.blue, 0, 255)
        .Check(id::kCalligraphic, e.calligraphic)
        .Number(id::kAngle, e.angle, -180, 180)
        .Check(id::kNormal, e.normal);
    return binding;
}

TransferBinding VariableBrushBinding(VariableBrushEntry& e) {
    namespace id = brushsetup::variable;
    TransferBinding binding;
    binding.Number(id::kRedMin, e.redMin, 0, 255)
        .Number(id::kRedMax, e.redMax, 0, 255)
        .Number(id::kGreenMin, e.greenMin, 0, 255)
        .Number(id::kGreenMax, e.greenMax, 0, 255)
        .Number(id::kBlueMin, e.blueMin, 0, 255)
        .Number(id::kBlueMax, e.blueMax, 0, 255)
        .Number(id::kSizeMin, e.sizeMin, 3, 200)
        .Number(id::kSizeMax, e.sizeMax, 3, 200);
    for (int i = 0; i < kBrushAttributeCount; ++i) {
        const auto at = std::size_t(i);
        binding.Check(id::AttributeRadio(i), e.attributeRadio[at])
            .Number(id::AttributeMin(i), e.attributeMin[at], kAttributeLimits[i].lo,
                    kAttributeLimits[i].hi)
            .Number(id::AttributeMax(i), e.attributeMax[at], kAttributeLimits[i].lo,
                    kAttributeLimits[i].hi);
    }
    binding.Number(id::kDelay, e.delay, 0, 999)
        .Check(id::kCalligraphic, e.calligraphic)
        .Number(id::kAngle, e.angle, -180, 180)
        .Check(id::kNormal, e.normal)
        .Number(id::kAverageColour, e.averageColour, 1, 20)
        .Number(id::kAverageSize, e.averageSize, 1, 20);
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
