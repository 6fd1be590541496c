#pragma once

#include "editor/preferences/Preferences.h"
#include "editor/recovery/RecoverySchedule.h"
#include "editor/recovery/RecoverySettings.h"
#include "io/ProgramEdition.h"
#include "io/RecoveryFolder.h"
#include "io/RecoveryWriter.h"
#include "platform/Desktop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

class DrawingEditor;

// How often the programs tick their recovery copies' clock.
inline constexpr int kRecoveryTickMs = 100;

// The recovery copies of one program: every open drawing has a slot, and
// while a drawing has unsaved changes a copy of it is kept in the recovery
// folder, written as its schedule says (RecoverySchedule) from a snapshot
// taken here, on the thread that edits, by the program's writer. A drawing
// saved, or closed without saving, loses its copy; so does every drawing
// when copies are switched off. The first copy that cannot be written is
// told once for the run; editing goes on.
//
// The application object owns it; each editor opens its slot when it is
// made and closes it when it goes (EditorRecords::recovery). The program
// calls Tick with its clock often (the Qt programs every 100 ms, zoltcli
// edit at each action of its script).
class RecoveryCopies {
public:
    RecoveryCopies(RecoveryWriter& writer, Desktop& desktop, std::string folder,
                   ProgramEdition edition);
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    // The settings in force: those of the preferences followed, else those
    // set.
    RecoverySettings Settings() const;
    // Switching copies off removes every copy kept.
    void SetSettings(const RecoverySettings& settings);
    // Takes the settings from the program's preferences from now on (read
    // at each tick: a change in the Preferences dialog holds from the next).
    void Follow(const Preferences& preferences) { preferences_ = &preferences; }
    const std::string& Folder() const { return folder_; }
    ProgramEdition Edition() const { return edition_; }

    void Open(DrawingEditor& editor);
    // The drawing goes: its copy with it.
    void Close(DrawingEditor& editor);
    // The editor holds the drawing recovered from that copy, which becomes
    // the editor's own (its description names this process at once, and
    // keeps the time of the drawing's last change).
    void Adopt(DrawingEditor& editor, const RecoveryEntry& copy, std::uint32_t now);
    // The editor loads the drawing of that copy (with the name of the
    // drawing it was made of, modified) and adopts the copy.
    void Recover(DrawingEditor& editor, const RecoveryEntry& copy, std::uint32_t now);

    // Returns once every copy asked for is written or removed.
    void Drain() { writer_.Drain(); }

    // The program is to end as if it died here: every copy stays where it
    // is and no slot is kept (zoltcli edit at the end of its script).
    void LeaveCopies() { slots_.clear(); }

    // Notes the changes made since the last tick and writes the copies due.
    void Tick(std::uint32_t now);

    // The token of an editor's copy (tests).
    std::string TokenOf(const DrawingEditor& editor) const;

private:
    struct Slot {
        DrawingEditor* editor = nullptr;
        std::string token;
        std::uint64_t seenRevision = 0;
        std::int64_t lastChangeTime = 0; // seconds since 1970
        RecoverySchedule schedule;
        bool hasCopy = false;
    };

    Slot* Find(const DrawingEditor& editor);
    void WriteCopy(Slot& slot);
    void RemoveCopy(Slot& slot);
    void TellFailure();

    RecoveryWriter& writer_;
    Desktop& desktop_;
    const std::string folder_;
    const ProgramEdition edition_;
    const ProcessIdentity identity_;
    RecoverySettings settings_;
    const Preferences* preferences_ = nullptr;
    std::vector<Slot> slots_;
    bool failureTold_ = false;
    bool ticking_ = false;
};

} // namespace zolt
