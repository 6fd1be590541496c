// zoltcli png IN.zld OUT.png [--scale F] [--selected] [--transparent]: the
// drawing (or its selected objects) as a PNG picture, as File > Export as
// PNG makes it.
#include "CliMessages.h"
#include "Commands.h"
#include "ExportRun.h"

#include <charconv>
#include <memory>
#include <string_view>

namespace zolt::cli {

namespace {

// Both limits are themselves allowed, and both are exact as doubles, so "1/16" meets the lower one
// without a rounding error.
constexpr double kLeastScale = 1.0 / 16.0;
constexpr double kMostScale = 32.0;

// True only when the number takes up the whole text: "2x" stops at the x and fails, and so does an
// empty text. from_chars also reads "inf" and "nan", so the caller has to check the range.
bool ParseReal(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// A decimal number ("0.5", "2") or a fraction ("1/16"), 1/16 to 32.
bool ParseScale(std::string_view text, double& scale) {
    double value = 0.0;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        double over = 0.0;
        // Written as a negation so that a NaN divisor fails along with zero and negative ones,
        // before the division.
        if (!ParseReal(text.substr(0, slash), value) || !ParseReal(text.substr(slash + 1), over) ||
            !(over > 0.0))
            return false;
        value /= over;
    } else if (!ParseReal(text, value)) {
        return false;
    }
    // A NaN compares false and is refused here. "3/2" gives 1.5 and passes; "1/32" gives 0.03125
    // and fails.
    if (!(value >= kLeastScale && value <= kMostScale))
        return false;
    // Set only on success, so a refused text leaves the earlier scale in place.
    scale = value;
    return true;
}

} // namespace

CommandRun AddPngCommand(CLI::App& program) {
    // Shared by the --scale callback and the returned function, which both outlive this call.
    auto request = std::make_shared<ExportRequest>();
    CLI::App& command =
        AddCommand(program, "png",
                   "Writes the drawing as a PNG picture to OUT, as File > Export as PNG does: the\n"
                   "bounds of its objects with a margin; at scale 1 the pixels a drawing window\n"
                   "shows.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.png", request->out, "The picture (\"-\": standard output).");
    AddValueOption(
        command, "--scale", "F",
        "Picture pixels per drawing unit, 1/16 to 32, as a number or a fraction\n"
        "(1 unless given).",
        [request](const std::string& v) { return ParseScale(v, request->options.scale); });
    AddFlagOption(command, "--selected", request->options.selectedOnly,
                  "Only the selected objects.");
    AddFlagOption(command, "--transparent", request->options.transparent,
                  "A transparent background instead of white.");
    return [request] { return ExportPictureFile(*request, PictureFormat::Png); };
}

} // namespace zolt::cli
