/*
 * Keeps the registered behaviours, reactions and colour sources and runs them as the dialog's
 * events arrive. The registration calls return the dialog itself, so they can be chained.
 * Behaviours added after Start has run are not run by it. Values pass between record and controls
 * only through the binding and the pair check.
 */
#include "model/CheckedDialog.h"

namespace zolt {

CheckedDialog& CheckedDialog::OnStart(std::unique_ptr<DialogBehaviour> behaviour) {
    startBehaviours_.push_back(std::move(behaviour));
    return *this;
}

CheckedDialog& CheckedDialog::On(ControlId id, ControlEvent event,
                                 std::unique_ptr<DialogBehaviour> behaviour) {
    reactions_.push_back({id, event, std::move(behaviour)});
    return *this;
}

CheckedDialog& CheckedDialog::OwnerDrawn(ControlId id, ColourSource colours) {
    // A later source for the same id replaces the earlier one.
    colourSources_[id] = std::move(colours);
    return *this;
}

void CheckedDialog::Start(DialogControls& controls) {
    binding_.TransferIn(controls);
    for (const auto& behaviour : startBehaviours_)
        behaviour->Run(controls);
}

void CheckedDialog::ControlUsed(DialogControls& controls, ControlId id, ControlEvent event) {
    // The loop has no early exit, so several reactions to one event run in the order added.
    for (const Reaction& reaction : reactions_)
        if (reaction.id == id && reaction.event == event)
            reaction.behaviour->Run(controls);
}

bool CheckedDialog::Accept(DialogControls& controls) {
    const bool pairsPass = pairs_.Empty() || pairs_.Run(binding_, controls);
    // Kept apart from the line above, since joining the calls with && would skip the fields after
    // a failed pair check.
    const bool fieldsPass = binding_.AllValid(controls);
    if (!pairsPass || !fieldsPass)
        return false;
    binding_.TransferOut(controls);
    return true;
}

Colour CheckedDialog::OwnerDrawnColour(ControlId id, int item) const {
    const auto source = colourSources_.find(id);
    return source == colourSources_.end() ? kWhite : source->second(item);
}

} // namespace zolt
