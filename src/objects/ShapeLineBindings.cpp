/*
 * Ties each control of the shape and line dialogs to a member of its entry and to the range it
 * accepts. Setup and alter dialogs share their control ids, so two helpers build both and only the
 * entry and the ranges differ.
 */
#include "objects/ShapeLineBindings.h"

#include "objects/ShapeLineControls.h"

namespace zolt {

namespace {

using namespace shapeline;

// Line size and line colour, the first four controls of every setup and
// alter dialog.
TransferBinding LineBinding(std::int32_t& size, std::int32_t& red, std::int32_t& green,
                            std::int32_t& blue, FieldRange sizeRange, FieldRange colourRange) {
    // The order of these calls is the order AllValid checks in, so a bad line size is reported
    // before a bad colour. The references lead to the caller's entry, not to locals, and stay good
    // after the return.
    TransferBinding binding;
    binding.Number(kLineSize, size, sizeRange);
    binding.Number(kRed, red, colourRange);
    binding.Number(kGreen, green, colourRange);
    binding.Number(kBlue, blue, colourRange);
    return binding;
}

// The fill check box and the fill colour of the shape dialogs.
void BindFill(TransferBinding& binding, std::int32_t& fill, std::int32_t& red, std::int32_t& green,
              std::int32_t& blue, FieldRange colourRange) {
    binding.Check(kFill, fill);
    binding.Number(kFillRed, red, colourRange);
    binding.Number(kFillGreen, green, colourRange);
    binding.Number(kFillBlue, blue, colourRange);
}

} // namespace

TransferBinding ShapeSetupBinding(ShapeSetupEntry& e) {
    TransferBinding binding =
        LineBinding(e.lineSize, e.red, e.green, e.blue, kSetupSizeRange, kSetupColourRange);
    // Has to come after LineBinding, since it appends controls 104-107 behind 100-103.
    BindFill(binding, e.filled, e.fillRed, e.fillGreen, e.fillBlue, kSetupColourRange);
    return binding;
}

TransferBinding ShapeAlterBinding(ShapeAlterEntry& e) {
    // Increments of up to 255 either way can take a colour component from one end of its scale to
    // the other.
    TransferBinding binding =
        LineBinding(e.lineSize, e.red, e.green, e.blue, kAlterSizeRange, kAlterColourRange);
    BindFill(binding, e.toggleFill, e.fillRed, e.fillGreen, e.fillBlue, kAlterColourRange);
    return binding;
}

TransferBinding LineSetupBinding(LineSetupEntry& e) {
    return LineBinding(e.lineSize, e.red, e.green, e.blue, kSetupSizeRange, kSetupColourRange);
}

TransferBinding LineAlterBinding(LineAlterEntry& e) {
    return LineBinding(e.lineSize, e.red, e.green, e.blue, kAlterSizeRange, kAlterColourRange);
}

// Reuses ids 100-103 with other meanings: NumberValue(100) gives dx here but the line size in the
// other bindings. The scale range starts at 1, so this dialog can neither mirror an object nor
// flatten it to nothing.
TransferBinding ObjectMoveBinding(ObjectMoveEntry& e) {
    TransferBinding binding;
    binding.Number(kShiftX, e.dx, kShiftRange);
    binding.Number(kShiftY, e.dy, kShiftRange);
    binding.Number(kScaleX, e.sx, kScaleRange);
    binding.Number(kScaleY, e.sy, kScaleRange);
    return binding;
}

} // namespace zolt
