#pragma once

#include "model/DialogFields.h"
#include "model/FieldRange.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

// The controls of one dialog bound to the transfer record they edit, in the
// order the dialog creates them. The record must outlive the binding.
class TransferBinding {
public:
    TransferBinding() = default;
    TransferBinding(TransferBinding&&) = default;
    TransferBinding& operator=(TransferBinding&&) = default;

    // Adds the next field in creation order.
    template <typename Field, typename... Args> TransferBinding& Add(Args&&... args) {
        fields_.push_back(std::make_unique<Field>(std::forward<Args>(args)...));
        return *this;
    }
    TransferBinding& Number(ControlId id, std::int32_t& value, std::int32_t lo, std::int32_t hi) {
        return Add<NumberField>(id, value, lo, hi);
    }
    TransferBinding& Number(ControlId id, std::int32_t& value, FieldRange range) {
        return Number(id, value, range.lo, range.hi);
    }
    TransferBinding& Text(ControlId id, std::string& value) { return Add<TextField>(id, value); }
    template <typename Value> TransferBinding& Check(ControlId id, Value& value) {
        return Add<CheckField<Value>>(id, value);
    }

    void TransferIn(DialogControls& controls) const;
    void TransferOut(const DialogControls& controls);

    // Asks the fields in creation order and stops at the first invalid one,
    // which has shown its message and holds the focus.
    bool AllValid(DialogControls& controls) const;

    // The transferred number of a number field, or null.
    const std::int32_t* NumberValue(ControlId id) const;

    const std::vector<std::unique_ptr<DialogField>>& Fields() const { return fields_; }

private:
    std::vector<std::unique_ptr<DialogField>> fields_;
};

} // namespace zolt
