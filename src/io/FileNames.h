#pragma once

#include <string>
#include <string_view>

namespace zolt {

// The PostScript file name that goes with a drawing file name: everything up
// to and including the first '.' at or after the second character, then
// "EPS" (C:\PICS\PIC.ZLD gives C:\PICS\PIC.EPS). A name without such a '.'
// gets ".EPS" appended.
std::string DerivePostScriptName(std::string_view drawingFileName);

} // namespace zolt
