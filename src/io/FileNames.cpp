/*
 * Derives the export's file name from the drawing's by plain text work, without touching the file
 * system.
 */
#include "io/FileNames.h"

namespace zolt {

std::string DerivePostScriptName(std::string_view drawingFileName) {
    // The search starts at the second character, so a leading dot does not count: ".zld" becomes
    // ".zld.EPS", and "a.b.zld" becomes "a.EPS".
    const std::size_t dot =
        drawingFileName.size() > 1 ? drawingFileName.find('.', 1) : std::string_view::npos;
    if (dot == std::string_view::npos)
        return std::string(drawingFileName) + ".EPS";
    return std::string(drawingFileName.substr(0, dot + 1)) + "EPS";
}

std::string PostScriptPathFor(std::string_view drawingPath) {
    const std::size_t slash = drawingPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(drawingPath.substr(0, nameStart)) +
           DerivePostScriptName(drawingPath.substr(nameStart));
}

} // namespace zolt
