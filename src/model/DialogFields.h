#pragma once

#include "platform/DialogSession.h"
#include "platform/DialogTemplate.h"

#include <cstdint>
#include <string>

namespace zolt {

// One control of a dialog bound to the value it edits in a transfer record.
// Transfer in shows the value; transfer out stores what the control holds;
// IsValid is asked when OK is pressed and, when it answers false, has shown
// its own message and put the user back on the control.
class DialogField {
public:
    explicit DialogField(ControlId id) : id_(id) {}
    virtual ~DialogField() = default;

    ControlId Id() const { return id_; }

    virtual void TransferIn(DialogControls& controls) const = 0;
    virtual void TransferOut(const DialogControls& controls) = 0;
    virtual bool IsValid(DialogControls&) const { return true; }

    // The field's value as a whole number, for the Min/Max check: only number
    // fields have one.
    virtual const std::int32_t* NumberValue() const { return nullptr; }

private:
    ControlId id_;
};

// An edit holding a whole number in lo..hi (the edit control itself limits
// how many characters can be typed). Its transfer value is 32 bits; text that
// holds no number transfers out as 0.
class NumberField : public DialogField {
public:
    NumberField(ControlId id, std::int32_t& value, std::int32_t lo, std::int32_t hi)
        : DialogField(id), value_(value), lo_(lo), hi_(hi) {}

    void TransferIn(DialogControls& controls) const override;
    void TransferOut(const DialogControls& controls) override;
    bool IsValid(DialogControls& controls) const override;
    const std::int32_t* NumberValue() const override { return &value_; }

    std::int32_t Lo() const { return lo_; }
    std::int32_t Hi() const { return hi_; }

private:
    std::int32_t& value_;
    std::int32_t lo_;
    std::int32_t hi_;
};

// An edit holding text that must not be empty.
class TextField : public DialogField {
public:
    static constexpr std::size_t kMaxLength = 200;

    TextField(ControlId id, std::string& value) : DialogField(id), value_(value) {}

    void TransferIn(DialogControls& controls) const override;
    void TransferOut(const DialogControls& controls) override;
    bool IsValid(DialogControls& controls) const override;

private:
    std::string& value_;
};

// A check box or one radio button: transfers 1 when checked and 0 when not,
// into a record field of any integer width (or a bool).
template <typename Value> class CheckField : public DialogField {
public:
    CheckField(ControlId id, Value& value) : DialogField(id), value_(value) {}

    void TransferIn(DialogControls& controls) const override;
    void TransferOut(const DialogControls& controls) override;

private:
    Value& value_;
};

template <typename Value> void CheckField<Value>::TransferIn(DialogControls& controls) const {
    controls.SetChecked(Id(), value_ != 0);
}

template <typename Value> void CheckField<Value>::TransferOut(const DialogControls& controls) {
    value_ = Value(controls.IsChecked(Id()) ? 1 : 0);
}

} // namespace zolt
