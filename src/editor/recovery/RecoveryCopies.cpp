/*
 * Keeps recovery copies of drawings with unsaved changes, one slot for each open editor. Tick
 * drives it: it compares the editor's revision with the one last seen, tells the slot's schedule
 * of a change and, when a copy is due, hands the writer a snapshot. The copy is removed once the
 * drawing is unmodified, copies are switched off or the editor is closed. Slots hold plain
 * pointers, so Close must come before an editor is destroyed.
 */
#include "editor/recovery/RecoveryCopies.h"

#include "editor/DrawingEditor.h"
#include "editor/recovery/RecoverySnapshot.h"
#include "io/FileReasons.h"
#include "resources/RecoveryDialogs.h"
#include "resources/SharedStrings.h"

#include <algorithm>
#include <ctime>

namespace zolt {

namespace {

// Replaces the first %s only; a text without one comes back unchanged, without the reason.
std::string WithReason(std::string_view text, const std::string& reason) {
    std::string out(text);
    if (const std::size_t at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, reason);
    return out;
}

} // namespace

RecoveryCopies::RecoveryCopies(RecoveryWriter& writer, Desktop& desktop, std::string folder,
                               ProgramEdition edition)
    : writer_(writer), desktop_(desktop), folder_(std::move(folder)), edition_(edition),
      identity_(ThisProcess()) {}

RecoveryCopies::~RecoveryCopies() = default;

// The pointer leads into slots_ and holds only until the next Open or Close.
RecoveryCopies::Slot* RecoveryCopies::Find(const DrawingEditor& editor) {
    for (Slot& slot : slots_)
        if (slot.editor == &editor)
            return &slot;
    return nullptr;
}

std::string RecoveryCopies::TokenOf(const DrawingEditor& editor) const {
    for (const Slot& slot : slots_)
        if (slot.editor == &editor)
            return slot.token;
    return {};
}

// Once preferences_ is set it takes precedence over settings_. Tick asks afresh each time, so a
// changed preference counts from the next tick.
RecoverySettings RecoveryCopies::Settings() const {
    if (preferences_ == nullptr)
        return settings_;
    return {preferences_->keepRecoveryCopies, preferences_->recoverySeconds};
}

void RecoveryCopies::SetSettings(const RecoverySettings& settings) {
    settings_ = settings;
    if (!settings_.keepCopies)
        for (Slot& slot : slots_)
            RemoveCopy(slot);
}

void RecoveryCopies::Open(DrawingEditor& editor) {
    if (Find(editor) != nullptr)
        return;
    Slot slot;
    slot.editor = &editor;
    slot.token = NewRecoveryToken();
    // The revision at opening counts as seen, so only later changes reach the schedule.
    slot.seenRevision = editor.Revision();
    slots_.push_back(std::move(slot));
}

void RecoveryCopies::Close(DrawingEditor& editor) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [&](const Slot& slot) { return slot.editor == &editor; });
    if (found == slots_.end())
        return;
    // Done before the erase, since the token that names the copy goes with the slot.
    RemoveCopy(*found);
    slots_.erase(found);
}

void RecoveryCopies::Adopt(DrawingEditor& editor, const RecoveryEntry& copy, std::uint32_t now) {
    Slot* slot = Find(editor);
    if (slot == nullptr)
        return;
    // The slot's own copy is removed while its old token is still known; the recovered copy's
    // token then takes its place.
    RemoveCopy(*slot);
    slot->token = copy.token;
    slot->seenRevision = editor.Revision();
    slot->lastChangeTime = copy.description.time;
    slot->hasCopy = true;
    slot->schedule.Changed(now);
    // Written at once, so that the copy names this process before anyone
    // else looks at it.
    WriteCopy(*slot);
}

// Needs an earlier Open for the editor, or Adopt finds no slot. Loading comes first because Adopt
// notes the editor's revision and writes a copy of its drawing.
void RecoveryCopies::Recover(DrawingEditor& editor, const RecoveryEntry& copy, std::uint32_t now) {
    const RecoveryDescription& d = copy.description;
    editor.LoadRecoveredCopy(copy.copyPath, d.name, d.untitled);
    Adopt(editor, copy, now);
}

void RecoveryCopies::RemoveCopy(Slot& slot) {
    // Told even when there is no copy yet, so that a change still waiting does not bring one
    // later.
    slot.schedule.Copied();
    if (!slot.hasCopy)
        return;
    writer_.Remove(folder_, slot.token);
    slot.hasCopy = false;
}

void RecoveryCopies::WriteCopy(Slot& slot) {
    DrawingEditor& editor = *slot.editor;
    RecoveryJob job;
    job.folder = folder_;
    job.token = slot.token;
    // The snapshot: copies of the objects, which the writer's thread owns.
    job.drawing = SnapshotDrawing(editor.Drawing());
    const FileState& file = editor.File();
    RecoveryDescription& d = job.description;
    d.untitled = file.untitled;
    d.name = file.untitled ? std::string() : file.fileName;
    d.edition = edition_;
    d.time = slot.lastChangeTime;
    d.objects = job.drawing->Count();
    d.processId = identity_.processId;
    d.processStart = identity_.start;
    d.bootId = identity_.bootId;
    writer_.Write(std::move(job));
    // Set when the job is handed over, not when the file is written; a failed write shows up later
    // through TakeFailure.
    slot.hasCopy = true;
    slot.schedule.Copied();
}

void RecoveryCopies::Tick(std::uint32_t now) {
    // A message box shown from here runs the desktop's loop, which may
    // tick again.
    if (ticking_)
        return;
    ticking_ = true;
    writer_.ReleaseWritten();
    const RecoverySettings settings = Settings();
    // Clamped before the conversion to unsigned, where a negative delay would turn into a huge
    // one. Within the limits, 2 seconds give 2000 ms.
    const std::uint32_t delayMs =
        std::uint32_t(std::clamp(settings.delaySeconds, RecoverySettings::kLeastDelaySeconds,
                                 RecoverySettings::kMostDelaySeconds)) *
        1000u;
    for (Slot& slot : slots_) {
        DrawingEditor& editor = *slot.editor;
        const bool changed = editor.Revision() != slot.seenRevision;
        // Noted before the early exits below, so a change made while copies are off is not taken
        // for a new one later.
        slot.seenRevision = editor.Revision();
        if (!settings.keepCopies) {
            RemoveCopy(slot); // switched off: no copy is kept
            continue;
        }
        if (folder_.empty())
            continue;
        if (!editor.File().modified) {
            RemoveCopy(slot);
            continue;
        }
        if (changed) {
            slot.schedule.Changed(now);
            // This is the time of the tick that noticed the change, not of the change itself.
            slot.lastChangeTime = std::time(nullptr);
        }
        // A drawing modified before its slot saw any change (a recovered
        // one is adopted with its copy) waits for its next change.
        if (slot.schedule.IsDue(now, delayMs))
            WriteCopy(slot);
    }
    // Left until the loop is over: the message box runs the desktop's loop, and an Open or Close
    // from there could move the slots being walked.
    TellFailure();
    ticking_ = false;
}

void RecoveryCopies::TellFailure() {
    // The failure is taken from the writer even if one has been told already; only the first is
    // shown in the life of this object.
    const std::optional<int> failure = writer_.TakeFailure();
    if (!failure || failureTold_)
        return;
    failureTold_ = true;
    desktop_.ShowMessage(nullptr, WithReason(texts::kCopyNotWritten, FileReasonText(*failure)),
                         texts::kProgramName, MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace zolt
