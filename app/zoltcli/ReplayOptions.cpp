/*
 * Turns the options of a replay into brush, pen and scroll settings. Declare registers a handler
 * for each option, and a handler writes its value straight into the entered fields of result_ or
 * into a member kept for later. A malformed value is refused at once, while a number out of range
 * is stored and recorded as a data error. Finish must run after the command line is read: it
 * settles what depends on several options together, and applies the brushes only if no error was
 * recorded.
 */
#include "ReplayOptions.h"

#include "brush/BrushSetupRanges.h"
#include "model/DialogMessages.h"
#include "model/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace zolt::cli {

namespace {

using brushsetup::kAngleRange;
using brushsetup::kAverageRange;
using brushsetup::kColourRange;
using brushsetup::kDelayRange;
using brushsetup::kSizeRange;

// Holds for X and Y alike, so a negative offset is a data error.
constexpr FieldRange kScrollRange{0, 32767};

struct AttributeName {
    std::string_view name;
    BrushAttribute attribute;
};

// The position of an entry is what --attribute stores, and Finish uses it as index into
// attributeRadio, attributeMin, attributeMax and kAttributeRanges. The order here must therefore
// match those arrays: "slope" selects element 5 in each.
constexpr std::array<AttributeName, kBrushAttributeCount> kAttributes{{
    {"length", BrushAttribute::Length},
    {"speedlo", BrushAttribute::SpeedLo},
    {"speedhi", BrushAttribute::SpeedHi},
    {"index", BrushAttribute::Index},
    {"curvature", BrushAttribute::Curvature},
    {"slope", BrushAttribute::Slope},
}};

// The numbers of a comma-separated value, or nothing when the count is
// wrong. A part that is not a whole number is kept as nothing, so the range
// check refuses it as the dialog refuses such text.
std::optional<std::vector<std::optional<std::int32_t>>> NumberList(std::string_view value,
                                                                   std::size_t count) {
    std::vector<std::optional<std::int32_t>> numbers;
    std::size_t start = 0;
    while (true) {
        // The part after the last comma counts too, even when empty: "1," gives two parts, the
        // second being nothing, and an empty value gives one part that is nothing.
        const std::size_t comma = value.find(',', start);
        const std::string_view part =
            value.substr(start, comma == std::string_view::npos ? value.npos : comma - start);
        std::int32_t n = 0;
        const char* begin = part.data();
        // std::from_chars takes a minus sign but no plus sign, so a leading plus is stepped over.
        if (!part.empty() && part[0] == '+')
            ++begin;
        const auto [ptr, ec] = std::from_chars(begin, part.data() + part.size(), n);
        // The whole part must be used up, so "12x" is no number; a value too big for 32 bits fails
        // through ec.
        if (ec == std::errc() && ptr == part.data() + part.size() && begin != ptr)
            numbers.push_back(n);
        else
            numbers.push_back(std::nullopt);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

// Shared by the option handlers and Finish, so that --range, which is read late, reports a wrong
// count in the same words as the others.
std::string CountMessage(const std::string& option, std::size_t count) {
    return option + " expects " + NumberText(std::int64_t(count)) + " comma-separated number(s)";
}

std::optional<BrushKind> BrushNamed(std::string_view name) {
    if (name == "fixed-uniform")
        return BrushKind::FixedUniform;
    if (name == "swivel-uniform")
        return BrushKind::SwivelUniform;
    if (name == "fixed-variable")
        return BrushKind::FixedVariable;
    if (name == "swivel-variable")
        return BrushKind::SwivelVariable;
    return std::nullopt;
}

} // namespace

// The handlers keep this and the addresses of fields inside result_, and they run only when the
// command line is read. The object must stay alive and in the same place until then.
void ReplayOptions::Declare(CLI::App& command) {
    ReplaySetup& setup = result_.setup;
    UniformBrushEntry& u = setup.brush.uniform.entered;
    VariableBrushEntry& v = setup.brush.variable.entered;
    AddArgument(command, "SCRIPT", setup.script, "The pointer script.");
    AddArgument(command, "OUT.zld", setup.output, "The strokes (\"-\": standard output).");

    AddValueOption(command, "--brush",
                   "fixed-uniform|swivel-uniform|fixed-variable|swivel-variable",
                   "The brush: a fixed (calligraphic) or swivelling (normal) nib, uniform (one\n"
                   "colour and size) or variable (following an attribute of the path).",
                   [this](const std::string& value) {
                       const std::optional<BrushKind> kind = BrushNamed(value);
                       // RefuseValue must not return, because the next line reads kind without a
                       // further check.
                       if (!kind)
                           RefuseValue("unknown brush '" + value + "'");
                       kind_ = *kind;
                       return true;
                   });
    AddNumbers(command, "--size", "N", "The uniform brush's size (3-200).", {&u.size}, kSizeRange);
    // The angle is read into the uniform brush and copied to the variable one, so it holds
    // whichever brush Finish chooses and the order of --brush and --angle does not matter.
    AddNumbers(command, "--angle", "DEG", "The nib angle of both brushes (-180-180).", {&u.angle},
               kAngleRange, {&v.angle});
    AddNumbers(command, "--delay", "MS", "The delay between marks of both brushes (0-999).",
               {&u.delay}, kDelayRange, {&v.delay});
    // One range serves all three parts: "256,0,0" stores 256 and records a data error, which keeps
    // Finish from applying it.
    AddNumbers(command, "--rgb", "R,G,B", "The uniform brush's colour (each 0-255).",
               {&u.red, &u.green, &u.blue}, kColourRange);
    AddNumbers(command, "--rgb-min", "R,G,B",
               "The variable brush's colour at the bottom of the attribute's range.",
               {&v.redMin, &v.greenMin, &v.blueMin}, kColourRange);
    AddNumbers(command, "--rgb-max", "R,G,B",
               "The variable brush's colour at the top of the attribute's range.",
               {&v.redMax, &v.greenMax, &v.blueMax}, kColourRange);
    AddNumbers(command, "--size-min", "N",
               "The variable brush's size at the bottom of the range (3-200).", {&v.sizeMin},
               kSizeRange);
    AddNumbers(command, "--size-max", "N",
               "The variable brush's size at the top of the range (3-200).", {&v.sizeMax},
               kSizeRange);
    AddValueOption(
        command, "--attribute", "length|speedlo|speedhi|index|curvature|slope",
        "The attribute of the path the variable brush follows.", [this](const std::string& value) {
            const auto named =
                std::find_if(kAttributes.begin(), kAttributes.end(),
                             [&value](const AttributeName& a) { return a.name == value; });
            // Going on from here would store an index one past the table, which Finish would then
            // use on the attribute arrays.
            if (named == kAttributes.end())
                RefuseValue("unknown attribute '" + value + "'");
            attribute_ = std::size_t(named - kAttributes.begin());
            return true;
        });
    AddValueOption(command, "--range", "MIN,MAX",
                   "The chosen attribute's range (length 0-3000, speedlo 1-20, speedhi 1-99,\n"
                   "index 1-500, curvature 0-60, slope 0-90); MIN must be below MAX.",
                   [this](const std::string& value) {
                       // Kept as text, since the fields it fills and the limits it is checked
                       // against depend on --attribute, which may come later on the command line.
                       range_ = value;
                       return true;
                   });
    AddNumbers(command, "--average", "COLOUR,SIZE",
               "How many samples the variable brush's colour and size are averaged over\n"
               "(1-20 each).",
               {&v.averageColour, &v.averageSize}, kAverageRange);
    AddNumbers(command, "--scroll", "X,Y",
               "The window's scroll offset in pixels while the script runs.",
               {&setup.scroll.x, &setup.scroll.y}, kScrollRange);
    AddNumbers(command, "--steadiness", "N",
               "How steadily the brush follows the pen (0-100; 0, the default, is off):\n"
               "the brush trails the pen like a weight, N its time constant in milliseconds,\n"
               "smoothing the hand's jitter, and catches up with the release point at the end.",
               {&setup.pen.steadiness}, kSteadinessRange);
    AddSwitch(command, "--pressure-size",
              "Whether the pen's pressure changes the size of the marks (default on):\n"
              "0.25 + 0.75 x P times the brush's size.",
              setup.pen.pressureSize);
    AddSwitch(command, "--pressure-colour",
              "Whether the pen's pressure changes the colour of the marks (default off):\n"
              "lighter towards white as P falls.",
              setup.pen.pressureColour);
    AddSwitch(command, "--tilt",
              "Whether the pen's tilt turns the calligraphic nib (default off): the nib\n"
              "lies across the way the pen leans.",
              setup.pen.tiltTurnsNib);
}

// The handler holds a reference to setting, so the caller's flag must outlive the reading of the
// command line.
void ReplayOptions::AddSwitch(CLI::App& command, const std::string& name,
                              const std::string& description, bool& setting) {
    AddValueOption(command, name, "on|off", description, [&setting](const std::string& value) {
        // Both words are matched exactly, so that "On" or "yes" is refused instead of silently
        // counting as off.
        if (value != "on" && value != "off")
            RefuseValue("expected on or off, not '" + value + "'");
        setting = value == "on";
        return true;
    });
}

void ReplayOptions::AddNumbers(CLI::App& command, const std::string& name,
                               const std::string& valueName, const std::string& description,
                               std::vector<std::int32_t*> fields, FieldRange range,
                               std::vector<std::int32_t*> alsoInto) {
    // The name and the pointer lists are captured by copy, because the parameters are gone when
    // the handler runs.
    AddValueOption(command, name, valueName, description,
                   [this, name, fields, range, alsoInto](const std::string& value) {
                       // Only a wrong count is refused here. A number out of range still returns
                       // true, so reading goes on and the error waits for Finish.
                       if (!ReadNumbers(value, fields, range))
                           RefuseValue(CountMessage(name, fields.size()));
                       // alsoInto may be shorter than fields but not longer, as each entry copies
                       // the field at the same position.
                       for (std::size_t i = 0; i < alsoInto.size(); ++i)
                           *alsoInto[i] = *fields[i];
                       return true;
                   });
}

bool ReplayOptions::ReadNumbers(std::string_view value, const std::vector<std::int32_t*>& targets,
                                FieldRange range) {
    // With a wrong count no target has been touched yet.
    const auto numbers = NumberList(value, targets.size());
    if (!numbers)
        return false;
    // Every target is written before the check, so a bad part does not keep the later ones from
    // being stored.
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = (*numbers)[i].value_or(0);
    // Checks the parsed parts rather than the targets: "abc" for --delay stores 0, which lies
    // within 0-999, yet must still be reported.
    for (const std::optional<std::int32_t>& n : *numbers) {
        if (!n || *n < range.lo || *n > range.hi) {
            FieldError(NumberRangeMessage(range.lo, range.hi));
            break;
        }
    }
    return true;
}

// Only the first field out of range is reported, as the dialog stops at
// the first.
void ReplayOptions::FieldError(std::string message) {
    // The flag spans all options, so a later bad value adds no second message.
    if (fieldErrorSeen_)
        return;
    fieldErrorSeen_ = true;
    result_.outcome = ReplayOptionsResult::Outcome::DataError;
    result_.messages.push_back(std::move(message));
}

// Call it once the handlers have run. A wrong count in --range gives Usage, bad numbers give
// DataError, and only Ready comes with applied brushes.
ReplayOptionsResult ReplayOptions::Finish() {
    ReplaySetup& setup = result_.setup;
    UniformBrushEntry& u = setup.brush.uniform.entered;
    VariableBrushEntry& v = setup.brush.variable.entered;
    // Clearing first leaves exactly one radio button set; without --attribute that is element 0,
    // length.
    v.attributeRadio.fill(0);
    v.attributeRadio[attribute_] = 1;
    if (range_ && !ReadNumbers(*range_, {&v.attributeMin[attribute_], &v.attributeMax[attribute_]},
                               brushsetup::kAttributeRanges[attribute_])) {
        // A usage error replaces whatever data errors were recorded before, so its message stands
        // alone.
        result_.outcome = ReplayOptionsResult::Outcome::Usage;
        result_.messages = {CountMessage("--range", 2)};
        return result_;
    }
    // The pair check of the complex dialog: every range's Min below its Max.
    for (std::size_t a = 0; a < kBrushAttributeCount; ++a) {
        // Equal ends are refused as well. All attributes are checked, not just the chosen one. For
        // speedlo, "3,abc" stores 3 and 0: the range message is recorded first, then this check
        // fails and puts the pair message ahead of it.
        if (v.attributeMax[a] <= v.attributeMin[a]) {
            result_.outcome = ReplayOptionsResult::Outcome::DataError;
            result_.messages.insert(result_.messages.begin(), std::string(texts::kMinMaxMessage));
            break;
        }
    }
    // With any data error the entered values stay unapplied.
    if (result_.outcome != ReplayOptionsResult::Outcome::Ready)
        return result_;

    // The nib flags are a pair of opposites, written to both brushes: "swivel-variable" gives
    // calligraphic 0 and normal 1 in each.
    const bool fixed = kind_ == BrushKind::FixedUniform || kind_ == BrushKind::FixedVariable;
    u.calligraphic = v.calligraphic = fixed ? 1 : 0;
    u.normal = v.normal = fixed ? 0 : 1;
    // The attribute radio and nib flags have to be set by now, since Apply works on the entered
    // fields.
    setup.brush.uniform.Apply();
    setup.brush.variable.Apply();
    setup.brush.Choose(kind_);
    return result_;
}

} // namespace zolt::cli
