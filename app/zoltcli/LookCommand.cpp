// zoltcli look IN.zld X Y [--edition 15]: the values the look shows for the
// brush mark under the drawing point (X, Y), as one JSON object.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "WholeNumber.h"
#include "brush/QuadHitTest.h"
#include "brush/Stroke.h"
#include "brush/StrokeLook.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace zolt::cli {

namespace {

// The exit code when no brush mark lies under the point.
constexpr int kNoMarkThere = 1;

// A whole drawing unit, as a click gives one: 16 bits, signed.
std::optional<std::int16_t> Coordinate(std::string_view text) {
    std::int16_t value = 0;
    if (!WholeNumber(text, value))
        return std::nullopt;
    return value;
}

// A field as a JSON number: the dialog's text without its padding.
std::string Trimmed(const std::string& field) {
    const std::size_t first = field.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : field.substr(first);
}

std::string LookJson(const MarkLook& look) {
    return "{\"size\": " + Trimmed(look.size) + ", \"orientation\": " + Trimmed(look.orientation) +
           ", \"red\": " + Trimmed(look.red) + ", \"green\": " + Trimmed(look.green) +
           ", \"blue\": " + Trimmed(look.blue) + "}";
}

// The mark the look finds at p: the objects whose look area holds p are
// asked in drawing order, and the first stroke with a quadrilateral under p
// names its mark.
const BrushMark* MarkUnder(const Drawing& drawing, IntPoint p) {
    for (const DrawingObject& object : drawing) {
        const auto* stroke = dynamic_cast<const Stroke*>(&object);
        if (stroke == nullptr || !LookArea(object.bounds).Contains(p))
            continue;
        if (const std::optional<std::int32_t> k = MarkQuadUnder(stroke->marks, p))
            return &stroke->marks[*k];
    }
    return nullptr;
}

} // namespace

int RunLook(const Arguments& args) {
    const auto parsed = ParseFilesAndEdition(args, 3);
    if (!parsed)
        return UsageError(kLookUsage);
    const std::optional<std::int16_t> x = Coordinate(parsed->files[1]);
    const std::optional<std::int16_t> y = Coordinate(parsed->files[2]);
    if (!x || !y)
        return UsageError(kLookUsage);

    Drawing drawing;
    const std::string& file = parsed->files[0];
    if (const auto error =
            LoadDrawingFile(file, ObjectRegistry::ForEdition(parsed->edition), drawing)) {
        PrintStreamError(parsed->edition, *error, file);
        return kFileError;
    }
    const BrushMark* mark = MarkUnder(drawing, {*x, *y});
    if (mark == nullptr) {
        std::fprintf(stderr, "zoltcli look: no brush mark at %d, %d\n", int(*x), int(*y));
        return kNoMarkThere;
    }
    const std::string line = LookJson(MarkLookOf(*mark)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    return kDone;
}

} // namespace zolt::cli
