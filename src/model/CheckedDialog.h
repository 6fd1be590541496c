#pragma once

#include "model/DialogBehaviour.h"
#include "model/MinMaxCheck.h"
#include "model/TransferBinding.h"
#include "platform/DialogSession.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zolt {

// The core's side of a dialog with checked fields: it shows its record when
// the dialog starts, runs its behaviours while the dialog is open, and on OK
//  1. runs the Min/Max check, when it has pairs (this transfers every value
//     out, and they stay in the record even when OK is refused);
//  2. asks the fields in creation order, stopping at the first invalid one;
//  3. closes with OK, transferring every value out, only when both passed.
// Both steps run, so one OK can show the Min/Max message and then one
// field's message.
class CheckedDialog : public DialogSession {
public:
    // Supplies the colour of an owner-drawn item (-1: the swatch).
    using ColourSource = std::function<Colour(int item)>;

    explicit CheckedDialog(TransferBinding binding, MinMaxCheck pairs = {})
        : binding_(std::move(binding)), pairs_(std::move(pairs)) {}

    // Runs after the values are shown, in the order added.
    CheckedDialog& OnStart(std::unique_ptr<DialogBehaviour> behaviour);
    CheckedDialog& On(ControlId id, ControlEvent event, std::unique_ptr<DialogBehaviour> behaviour);
    CheckedDialog& OwnerDrawn(ControlId id, ColourSource colours);

    void Start(DialogControls& controls) override;
    void ControlUsed(DialogControls& controls, ControlId id, ControlEvent event) override;
    bool Accept(DialogControls& controls) override;
    Colour OwnerDrawnColour(ControlId id, int item) const override;

    TransferBinding& Binding() { return binding_; }

private:
    struct Reaction {
        ControlId id;
        ControlEvent event;
        std::unique_ptr<DialogBehaviour> behaviour;
    };

    TransferBinding binding_;
    MinMaxCheck pairs_;
    std::vector<std::unique_ptr<DialogBehaviour>> startBehaviours_;
    std::vector<Reaction> reactions_;
    std::map<ControlId, ColourSource> colourSources_;
};

} // namespace zolt
