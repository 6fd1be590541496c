#include "ReplayOptions.h"

#include "brush/BrushSetupRanges.h"
#include "model/DialogMessages.h"
#include "model/NumberText.h"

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

constexpr FieldRange kScrollRange{0, 32767};

struct AttributeName {
    std::string_view name;
    BrushAttribute attribute;
};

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
        const std::size_t comma = value.find(',', start);
        const std::string_view part =
            value.substr(start, comma == std::string_view::npos ? value.npos : comma - start);
        std::int32_t n = 0;
        const char* begin = part.data();
        if (!part.empty() && part[0] == '+')
            ++begin;
        const auto [ptr, ec] = std::from_chars(begin, part.data() + part.size(), n);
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

class OptionReader {
public:
    explicit OptionReader(ReplayOptionsResult& result) : result_(result) {}

    // Reads count numbers into targets as the dialog transfers them (text
    // that holds no number gives 0), then checks each against the range in
    // order; the first out of range is the one the dialog reports.
    bool Numbers(std::string_view option, std::string_view value,
                 std::vector<std::int32_t*> targets, FieldRange range) {
        const auto numbers = NumberList(value, targets.size());
        if (!numbers) {
            Usage(std::string(option) + " expects " + NumberText(std::int64_t(targets.size())) +
                  " comma-separated number(s)");
            return false;
        }
        for (std::size_t i = 0; i < targets.size(); ++i)
            *targets[i] = (*numbers)[i].value_or(0);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto n = (*numbers)[i];
            if (!n || *n < range.lo || *n > range.hi) {
                FieldError(NumberRangeMessage(range.lo, range.hi));
                return false;
            }
        }
        return true;
    }

    void Usage(std::string message) {
        result_.outcome = ReplayOptionsResult::Outcome::Usage;
        result_.messages = {std::move(message)};
    }
    // Only the first field out of range is reported, as the dialog stops
    // at the first.
    void FieldError(std::string message) {
        if (fieldErrorSeen_)
            return;
        fieldErrorSeen_ = true;
        result_.outcome = ReplayOptionsResult::Outcome::DataError;
        result_.messages.push_back(std::move(message));
    }
    void PairError() {
        result_.outcome = ReplayOptionsResult::Outcome::DataError;
        result_.messages.insert(result_.messages.begin(), std::string(texts::kMinMaxMessage));
    }

private:
    ReplayOptionsResult& result_;
    bool fieldErrorSeen_ = false;
};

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

ReplayOptionsResult ParseReplayOptions(const Arguments& args) {
    ReplayOptionsResult result;
    OptionReader reader(result);
    ReplaySetup& setup = result.setup;
    UniformBrushEntry& u = setup.brush.uniform.entered;
    VariableBrushEntry& v = setup.brush.variable.entered;
    BrushKind kind = BrushKind::FixedUniform;
    std::size_t attribute = 0;
    std::optional<std::string> range;
    std::vector<std::string> files;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option.size() < 2 || option.compare(0, 2, "--") != 0) {
            files.push_back(option);
            continue;
        }
        if (option == "--help") {
            result.outcome = ReplayOptionsResult::Outcome::Help;
            return result;
        }
        if (i + 1 >= args.size()) {
            reader.Usage(option + " needs a value");
            return result;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (option == "--brush") {
            const auto k = BrushNamed(value);
            if (!k) {
                reader.Usage("unknown brush '" + value + "'");
                return result;
            }
            kind = *k;
        } else if (option == "--size") {
            ok = reader.Numbers(option, value, {&u.size}, kSizeRange);
        } else if (option == "--angle") {
            ok = reader.Numbers(option, value, {&u.angle}, kAngleRange);
            v.angle = u.angle;
        } else if (option == "--delay") {
            ok = reader.Numbers(option, value, {&u.delay}, kDelayRange);
            v.delay = u.delay;
        } else if (option == "--rgb") {
            ok = reader.Numbers(option, value, {&u.red, &u.green, &u.blue}, kColourRange);
        } else if (option == "--rgb-min") {
            ok = reader.Numbers(option, value, {&v.redMin, &v.greenMin, &v.blueMin}, kColourRange);
        } else if (option == "--rgb-max") {
            ok = reader.Numbers(option, value, {&v.redMax, &v.greenMax, &v.blueMax}, kColourRange);
        } else if (option == "--size-min") {
            ok = reader.Numbers(option, value, {&v.sizeMin}, kSizeRange);
        } else if (option == "--size-max") {
            ok = reader.Numbers(option, value, {&v.sizeMax}, kSizeRange);
        } else if (option == "--attribute") {
            std::size_t found = kAttributes.size();
            for (std::size_t a = 0; a < kAttributes.size(); ++a)
                if (kAttributes[a].name == value)
                    found = a;
            if (found == kAttributes.size()) {
                reader.Usage("unknown attribute '" + value + "'");
                return result;
            }
            attribute = found;
        } else if (option == "--range") {
            range = value; // checked once the attribute is known
        } else if (option == "--average") {
            ok = reader.Numbers(option, value, {&v.averageColour, &v.averageSize}, kAverageRange);
        } else if (option == "--scroll") {
            ok = reader.Numbers(option, value, {&setup.scroll.x, &setup.scroll.y}, kScrollRange);
        } else {
            reader.Usage("unknown option " + option);
            return result;
        }
        if (!ok && result.outcome == ReplayOptionsResult::Outcome::Usage)
            return result;
    }
    if (files.size() != 2) {
        reader.Usage("expected SCRIPT and OUT.zld");
        return result;
    }
    setup.script = files[0];
    setup.output = files[1];

    v.attributeRadio.fill(0);
    v.attributeRadio[attribute] = 1;
    if (range) {
        if (!reader.Numbers("--range", *range,
                            {&v.attributeMin[attribute], &v.attributeMax[attribute]},
                            brushsetup::kAttributeRanges[attribute]) &&
            result.outcome == ReplayOptionsResult::Outcome::Usage)
            return result;
    }
    // The pair check of the complex dialog: every range's Min below its Max.
    for (int a = 0; a < kBrushAttributeCount; ++a) {
        if (v.attributeMax[std::size_t(a)] <= v.attributeMin[std::size_t(a)]) {
            reader.PairError();
            break;
        }
    }
    if (result.outcome != ReplayOptionsResult::Outcome::Ready)
        return result;

    const bool fixed = kind == BrushKind::FixedUniform || kind == BrushKind::FixedVariable;
    u.calligraphic = v.calligraphic = fixed ? 1 : 0;
    u.normal = v.normal = fixed ? 0 : 1;
    setup.brush.uniform.Apply();
    setup.brush.variable.Apply();
    setup.brush.Choose(kind);
    return result;
}

} // namespace zolt::cli
