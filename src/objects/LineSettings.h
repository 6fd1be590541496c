#pragma once

#include "model/ObjectParameters.h"
#include "model/Real48.h"
#include "objects/ObjectMoveEntry.h"
#include "platform/Colour.h"

#include <cstdint>

namespace zolt {

// What a new line takes: the pen's width and colour.
struct LineSettings {
    Real48 lineSize = 4.0;
    Colour lineColour = kBlack;
};

// LINE_SETUP as the dialog shows and remembers it (controls 100-103).
struct LineSetupEntry {
    std::int32_t lineSize = 4;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;

    LineSettings ToSettings() const;
};

// LINE_ALTER: increments of the line size and of each colour component
// (100-103).
struct LineAlterEntry {
    std::int32_t lineSize = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;

    ObjectIncrements ToIncrements() const;
    bool ChangesAnything() const;
};

// Everything the line dialogs keep between uses, for the whole program.
struct LineDialogRecords {
    LineSetupEntry setup;
    LineSettings settings; // what the line tool draws with
    LineAlterEntry alter;
    ObjectMoveEntry move;
};

} // namespace zolt
