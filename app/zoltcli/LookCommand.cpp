// zoltcli look IN.zld X Y [--edition 15]: the values the look shows for the
// brush mark under the drawing point (X, Y), as one JSON object.
#include "CliMessages.h"
#include "Commands.h"
#include "JsonText.h"
#include "WholeNumber.h"
#include "brush/QuadHitTest.h"
#include "brush/Stroke.h"
#include "brush/StrokeLook.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt::cli {

namespace {

// The exit code when no brush mark lies under the point.
constexpr int kNoMarkThere = 1;

struct LookRequest {
    std::string file;
    std::int16_t x = 0;
    std::int16_t y = 0;
    ProgramEdition edition = ProgramEdition::Zolt20;
};

// A field of the dialog as the number it shows (T: long for a whole one,
// double for one with decimals): its text without the padding.
template <typename T> Json FieldNumber(const std::string& field) {
    T value = 0;
    const std::size_t first = field.find_first_not_of(' ');
    if (first != std::string::npos)
        std::from_chars(field.data() + first, field.data() + field.size(), value);
    return value;
}

// The orientation has one decimal, as the dialog shows it.
std::string LookJson(const MarkLook& look) {
    Json out;
    out["size"] = FieldNumber<long>(look.size);
    out["orientation"] = FieldNumber<double>(look.orientation);
    out["red"] = FieldNumber<long>(look.red);
    out["green"] = FieldNumber<long>(look.green);
    out["blue"] = FieldNumber<long>(look.blue);
    return JsonText(out, Decimals::One);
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

int Look(const LookRequest& request) {
    Drawing drawing;
    if (const auto error =
            LoadDrawingFile(request.file, ObjectRegistry::ForEdition(request.edition), drawing)) {
        PrintStreamError(request.edition, *error, request.file);
        return kFileError;
    }
    const BrushMark* mark = MarkUnder(drawing, {request.x, request.y});
    if (mark == nullptr) {
        std::fprintf(stderr, "zoltcli look: no brush mark at %d, %d\n", int(request.x),
                     int(request.y));
        return kNoMarkThere;
    }
    const std::string line = LookJson(MarkLookOf(*mark)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    return kDone;
}

} // namespace

CommandRun AddLookCommand(CLI::App& program) {
    auto request = std::make_shared<LookRequest>();
    CLI::App& command = AddCommand(
        program, "look",
        "Prints, as one JSON line, what Look at Brush Mark shows of the brush mark under\n"
        "the drawing point (X, Y): its size, orientation in degrees and colour.\n"
        "Exits with 1 when no mark is there.\n");
    AddArgument(command, "IN.zld", request->file, "The drawing.");
    for (auto [name, target] : {std::pair{"X", &request->x}, std::pair{"Y", &request->y}})
        AddArgument(command, name, "A drawing unit, as a click gives one (-32768 to 32767).",
                    [target](const std::string& v) { return WholeNumber(v, *target); });
    AddEditionOption(command, request->edition,
                     "Read the file as the 1.5 edition does (20: as 2.0, the default).");
    return [request] { return Look(*request); };
}

} // namespace zolt::cli
