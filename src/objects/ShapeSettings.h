#pragma once

#include "model/ObjectParameters.h"
#include "model/Real48.h"
#include "objects/ObjectMoveEntry.h"
#include "platform/Colour.h"

#include <cstdint>

namespace zolt {

// What a new shape takes: the pen's width and colour, whether the interior
// is filled and with which colour.
struct ShapeSettings {
    Real48 lineSize = 4.0;
    Colour lineColour = kBlack;
    bool filled = false;
    Colour fillColour = kWhite;
};

// SHAPE_SETUP as the dialog shows and remembers it, in the order of its
// controls (100-107); the check box holds 1 when checked.
struct ShapeSetupEntry {
    std::int32_t lineSize = 4;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t filled = 0;
    std::int32_t fillRed = 255;
    std::int32_t fillGreen = 255;
    std::int32_t fillBlue = 255;

    // The settings new shapes take from these values.
    ShapeSettings ToSettings() const;
};

// SHAPE_ALTER: increments of the line size and of each colour component,
// and whether the fill is toggled (100-107).
struct ShapeAlterEntry {
    std::int32_t lineSize = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t toggleFill = 0;
    std::int32_t fillRed = 0;
    std::int32_t fillGreen = 0;
    std::int32_t fillBlue = 0;

    ObjectIncrements ToIncrements() const;
    // Whether altering with these values changes anything at all.
    bool ChangesAnything() const;
};

// Everything the shape dialogs keep between uses, for the whole program.
struct ShapeDialogRecords {
    ShapeSetupEntry setup;
    ShapeSettings settings; // what the shape tools draw with
    ShapeAlterEntry alter;
    ObjectMoveEntry move;
};

} // namespace zolt
