#pragma once

#include "io/ProgramEdition.h"
#include "io/RecoveryFolder.h"
#include "platform/Desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace zolt {

// The recovery copies offered at start: those of the edition in the folder
// whose program is gone, each held (RecoveryClaim) while it is offered, so
// that a program starting at the same moment does not offer it too. A copy
// of a program that still runs is never offered, nor touched.
//
//     RecoveryOffer offer(folder, edition);
//     while (auto chosen = offer.Ask(desktop)) { ...open it... }
class RecoveryOffer {
public:
    RecoveryOffer(std::string folder, ProgramEdition edition);

    bool IsEmpty() const { return copies_.empty(); }
    const std::vector<RecoveryEntry>& Copies() const { return copies_; }

    // RECOVER_DRAWINGS: the copy the user chose to recover (no longer
    // offered); nothing for Cancel, or when every copy was discarded.
    // Discard deletes the chosen copy after the user confirms.
    std::optional<RecoveryEntry> Ask(Desktop& desktop, const Window* owner = nullptr);

    // How a copy stands in the list: its name (or "untitled"), the local
    // time of its last change and its number of objects.
    static std::string ListText(const RecoveryDescription& description);

    // Deletes copy i (the dialog's Discard, once confirmed).
    void Discard(std::size_t i);
    // Copy i is recovered: it leaves the offer (its claim stays held until
    // the offer goes, while the program makes the copy its own).
    RecoveryEntry Take(std::size_t i);

private:
    std::string folder_;
    std::vector<RecoveryEntry> copies_;
    std::vector<RecoveryClaim> claims_;
    std::vector<RecoveryClaim> taken_;
};

} // namespace zolt
