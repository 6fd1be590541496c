#pragma once

// The options of "zoltcli replay": the values the brush setup dialogs take,
// with the dialogs' defaults and ranges.

#include "Commands.h"
#include "brush/BrushSettings.h"
#include "platform/IntGeometry.h"

#include <string>
#include <vector>

namespace zolt::cli {

struct ReplaySetup {
    std::string script;
    std::string output;
    BrushSettings brush; // entered and applied, the chosen brush set
    IntPoint scroll;
};

struct ReplayOptionsResult {
    // Help: "--help" was given; nothing else is read.
    enum class Outcome { Ready, Usage, DataError, Help };

    Outcome outcome = Outcome::Ready;
    // For DataError: the dialog messages, in the order the dialog shows
    // them (the attribute range pair first, then the first field out of
    // range); for Usage: what is wrong.
    std::vector<std::string> messages;
    ReplaySetup setup;
};

ReplayOptionsResult ParseReplayOptions(const Arguments& args);

inline constexpr const char* kReplayUsage =
    "replay SCRIPT OUT.zld [--brush fixed-uniform|swivel-uniform|fixed-variable|swivel-variable]\n"
    "         [--size N] [--angle DEG] [--delay MS] [--rgb R,G,B]\n"
    "         [--rgb-min R,G,B] [--rgb-max R,G,B] [--size-min N] [--size-max N]\n"
    "         [--attribute length|speedlo|speedhi|index|curvature|slope] [--range MIN,MAX]\n"
    "         [--average COLOUR,SIZE] [--scroll X,Y]";

} // namespace zolt::cli
