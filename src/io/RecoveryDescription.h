#pragma once

#include "io/ProgramEdition.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

// Who wrote a recovery copy and of what: the drawing's file (or none yet),
// the edition, when the drawing last changed, how many objects it holds,
// and the process that keeps the copy (its id, when it started and the boot
// it runs in), so that a later start can tell a copy of a program that
// still runs from one whose program is gone.
struct RecoveryDescription {
    std::string name;     // the drawing's file; empty when untitled
    bool untitled = true; // no drawing file yet
    ProgramEdition edition = ProgramEdition::Zolt20;
    std::int64_t time = 0; // of the last change, in seconds since 1970 (UTC)
    std::int32_t objects = 0;
    std::int64_t processId = 0;
    std::uint64_t processStart = 0; // clock ticks after boot; 0 when unknown
    std::string bootId;

    friend bool operator==(const RecoveryDescription&, const RecoveryDescription&) = default;
};

// The description as the small text file beside the copy holds it: one
// "key=value" line each, the name with its control characters and "%"
// written as "%XX".
std::string FormatRecoveryDescription(const RecoveryDescription& description);

// The description a text holds; nothing when it is not one (unknown first
// line, a missing or malformed field, a value out of range). The text
// comes from a file outside the program's hands: anything is refused
// rather than guessed at.
std::optional<RecoveryDescription> ParseRecoveryDescription(std::string_view text);

// "2.0" or "1.5".
std::string_view EditionName(ProgramEdition edition);

// The time as "YYYY-MM-DDTHH:MM:SSZ" (UTC).
std::string UtcTimeText(std::int64_t seconds);

} // namespace zolt
