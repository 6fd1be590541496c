#pragma once

#include <cstdint>

namespace zolt {

// The one failure of an object stream: its code and the information that
// goes with it. A stream stops at its first failure: later reads deliver
// zero bytes and later writes do nothing.
struct StreamError {
    // The operating system refused a read or write; information = errno.
    static constexpr std::int16_t kReadWriteFailed = -1;
    // The file cannot be opened or created; information = errno.
    static constexpr std::int16_t kCannotOpen = -2;
    // The end of the file came before a field was complete (also: a brush
    // mark count below 0 or above 16,380); information = 0.
    static constexpr std::int16_t kEndOfFile = -3;
    // The disk accepted fewer bytes than were written; information = 0.
    static constexpr std::int16_t kShortWrite = -4;
    // A record's type identifier is not registered, or is not a kind that
    // may stand where it stands (a collection in place of a drawing object,
    // something other than a brush mark inside a stroke's collection);
    // information = that identifier.
    static constexpr std::int16_t kUnregisteredType = -5;
    // An object of a kind that is not registered was to be written;
    // information = the kind's identifier.
    static constexpr std::int16_t kUnregisteredKind = -6;
    // The file holds more objects than a drawing can (16,380): the load
    // kept the first of them and stopped; information = how many it kept.
    static constexpr std::int16_t kTooManyObjects = -7;

    std::int16_t code = 0;
    std::int32_t information = 0;

    friend constexpr bool operator==(const StreamError&, const StreamError&) = default;
};

} // namespace zolt
