/*
 * Gathers the recovery copies left in the folder and lets the user recover or discard them in a
 * dialog. The constructor keeps the copies of its edition that it could claim. Ask runs a dialog
 * session over them: a discard takes effect on the offer at once, while a choice to recover is
 * only noted as an index, which Ask uses to take the copy out once the dialog has ended. copies_
 * and claims_ run in parallel, entry i of one belonging to entry i of the other, so the two are
 * always changed together.
 */
#include "editor/recovery/RecoveryOffer.h"

#include "platform/DialogSession.h"
#include "resources/RecoveryDialogs.h"
#include "resources/SharedStrings.h"

#include <ctime>

namespace zolt {

namespace {

std::string LocalTimeText(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm parts{};
    // localtime_r gives null when the year does not fit in a tm; the list then shows a question
    // mark for the time.
    if (::localtime_r(&t, &parts) == nullptr)
        return "?";
    char text[32];
    // strftime returns the length without the closing null, 19 for a four-digit year, and that
    // becomes the string's length.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts));
}

std::string NameOf(const RecoveryDescription& description) {
    return description.untitled ? std::string(texts::kUntitledCopyName) : description.name;
}

// RECOVER_DRAWINGS run over the offer: the list shows its copies, Discard
// deletes the one chosen once confirmed, Recover answers it.
class RecoverDrawingsSession final : public DialogSession {
public:
    explicit RecoverDrawingsSession(RecoveryOffer& offer) : offer_(offer) {}

    void Start(DialogControls& controls) override { Fill(controls, 0); }

    void ControlUsed(DialogControls& controls, ControlId id, ControlEvent) override {
        if (id != recovery_ids::kDiscard)
            return;
        const int i = controls.SelectedItem(recovery_ids::kCopyList);
        if (i < 0 || std::size_t(i) >= offer_.Copies().size())
            return;
        std::string question(texts::kDiscardQuestion);
        // The question text must contain %s: without it find gives npos and replace throws.
        question.replace(question.find("%s"), 2,
                         NameOf(offer_.Copies()[std::size_t(i)].description));
        if (controls.ShowMessage(question, texts::kRecoverCaption, MessageButtons::YesNo,
                                 MessageIcon::Question) != MessageAnswer::Yes)
            return;
        offer_.Discard(std::size_t(i));
        // The same index now stands for the copy that followed the discarded one. After the last
        // of three copies goes, Fill gets 2 and selects min(2, 1) = 1.
        Fill(controls, i);
    }

    bool Accept(DialogControls& controls) override {
        const int i = controls.SelectedItem(recovery_ids::kCopyList);
        if (i < 0 || std::size_t(i) >= offer_.Copies().size())
            return false;
        chosen_ = std::size_t(i);
        return true;
    }

    std::optional<std::size_t> Chosen() const { return chosen_; }

private:
    void Fill(DialogControls& controls, int select) {
        std::vector<std::string> items;
        for (const RecoveryEntry& copy : offer_.Copies())
            items.push_back(RecoveryOffer::ListText(copy.description));
        controls.SetListItems(recovery_ids::kCopyList, items);
        const bool any = !items.empty();
        if (any)
            controls.SelectItem(recovery_ids::kCopyList, std::min(select, int(items.size()) - 1));
        controls.Enable(recovery_ids::kRecover, any);
        controls.Enable(recovery_ids::kDiscard, any);
        controls.SetFocus(any ? recovery_ids::kCopyList : kCancelButtonId);
    }

    RecoveryOffer& offer_;
    std::optional<std::size_t> chosen_;
};

} // namespace

RecoveryOffer::RecoveryOffer(std::string folder, ProgramEdition edition)
    : folder_(std::move(folder)) {
    if (folder_.empty())
        return;
    for (RecoveryEntry& entry : ListRecoveryCopies(folder_)) {
        if (entry.alive || entry.description.edition != edition)
            continue;
        RecoveryClaim claim = RecoveryClaim::Take(folder_, entry);
        if (!claim.Holds())
            continue;
        // The entry is moved only after the claim has been taken from it, and both are added in
        // the same pass so that their indexes agree.
        copies_.push_back(std::move(entry));
        claims_.push_back(std::move(claim));
    }
}

std::string RecoveryOffer::ListText(const RecoveryDescription& description) {
    const std::string objects =
        std::to_string(description.objects) + (description.objects == 1 ? " object" : " objects");
    return NameOf(description) + "    " + LocalTimeText(description.time) + "    " + objects;
}

void RecoveryOffer::Discard(std::size_t i) {
    // The token is read from the entry, so the removal comes before the erase; the claim goes last
    // and covers the copy until then. i must be a valid index.
    RemoveRecoveryCopy(folder_, copies_[i].token);
    copies_.erase(copies_.begin() + std::ptrdiff_t(i));
    claims_.erase(claims_.begin() + std::ptrdiff_t(i));
}

RecoveryEntry RecoveryOffer::Take(std::size_t i) {
    RecoveryEntry entry = std::move(copies_[i]);
    // Moved out first, because the erase below would otherwise destroy the claim along with its
    // place in the list.
    taken_.push_back(std::move(claims_[i]));
    copies_.erase(copies_.begin() + std::ptrdiff_t(i));
    claims_.erase(claims_.begin() + std::ptrdiff_t(i));
    return entry;
}

std::optional<RecoveryEntry> RecoveryOffer::Ask(Desktop& desktop, const Window* owner) {
    if (copies_.empty())
        return std::nullopt;
    RecoverDrawingsSession session(*this);
    if (desktop.RunDialog(owner, RecoverDrawingsDialog(), session) != DialogResult::Ok ||
        !session.Chosen())
        return std::nullopt;
    // The index still fits: Accept checked it against the list as the discards made in the dialog
    // had left it.
    return Take(*session.Chosen());
}

} // namespace zolt
