/*
 * Hands each transfer or check to the fields in the order they were added, so one call covers the
 * whole record.
 */
#include "model/TransferBinding.h"

namespace zolt {

void TransferBinding::TransferIn(DialogControls& controls) const {
    for (const auto& field : fields_)
        field->TransferIn(controls);
}

void TransferBinding::TransferOut(const DialogControls& controls) {
    for (const auto& field : fields_)
        field->TransferOut(controls);
}

bool TransferBinding::AllValid(DialogControls& controls) const {
    for (const auto& field : fields_)
        if (!field->IsValid(controls))
            return false;
    return true;
}

// A linear search: if two fields share an id, the one added first answers.
const std::int32_t* TransferBinding::NumberValue(ControlId id) const {
    for (const auto& field : fields_)
        if (field->Id() == id)
            return field->NumberValue();
    return nullptr;
}

} // namespace zolt
