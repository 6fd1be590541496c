#pragma once

#include <string>
#include <string_view>

namespace zolt {

// The PostScript file name that goes with a drawing file name: everything up
// to and including the first '.' at or after the second character, then
// "EPS" (C:\PICS\PIC.ZLD gives C:\PICS\PIC.EPS). A name without such a '.'
// gets ".EPS" appended.
std::string DerivePostScriptName(std::string_view drawingFileName);

// The PostScript file that goes with a drawing file given by its path: the
// derivation works on the file's own name, so dots in the names of its
// directories do not count (/tmp/a.b/pic.zld gives /tmp/a.b/pic.EPS).
std::string PostScriptPathFor(std::string_view drawingPath);

} // namespace zolt
