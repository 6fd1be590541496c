// zoltcli replay SCRIPT OUT.zld [options]: runs a pointer script through the
// brush's own capture code in a drawing window without a screen and saves
// the strokes it makes.
#include "CliMessages.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "ReplayOptions.h"
#include "ReplayScript.h"
#include "ReplayWindow.h"
#include "ScriptLines.h"
#include "brush/StrokeCapture.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "model/DialogMessages.h"
#include "model/NumberText.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

namespace zolt::cli {

namespace {

// The message is a string_view and need not end in a null character, so its length is passed to
// printf along with it.
void ReportLine(const std::string& script, int line, std::string_view message) {
    const std::string where = script + ", line " + NumberText(line);
    std::fprintf(stderr, "zoltcli: %s: %.*s\n", where.c_str(), int(message.size()), message.data());
}

// The drawing window's side of a stroke: pointer, Shift and the capture
// record that lives as long as the window.
class ReplayRun {
public:
    // Keeps only a reference, so the setup must live as long as the run.
    explicit ReplayRun(const ReplaySetup& setup) : setup_(setup) {}

    // False (with the message) when the event cannot happen here.
    bool Handle(const ScriptEvent& event, std::string& message) {
        switch (event.type) {
        case ScriptEvent::Type::ShiftOn:
            shiftDown_ = true;
            return true;
        case ScriptEvent::Type::ShiftOff:
            shiftDown_ = false;
            return true;
        case ScriptEvent::Type::Down:
            // The capture itself records whether the button is down; no second flag has to be kept
            // in step with it.
            if (capture_.InProgress()) {
                message = "the button is already down";
                return false;
            }
            // Clock and pointer are set before the capture is called, because the capture holds
            // this clock and must find the event's time in it.
            Point(event);
            capture_.BeginStroke(setup_.brush, {setup_.pen, window_.Background()}, PenAt(event),
                                 setup_.scroll);
            return true;
        case ScriptEvent::Type::Move:
            // A move with the button up still advances the clock and the pointer, but adds nothing
            // to a stroke. Shift is handed on with each sample, so it can change in the middle of
            // a stroke.
            Point(event);
            if (capture_.InProgress())
                capture_.Sample(window_, PenAt(event), setup_.scroll, shiftDown_);
            return true;
        case ScriptEvent::Type::Up:
            // Checked before Point, so a refused release leaves the clock and the pointer as they
            // were.
            if (!capture_.InProgress()) {
                message = "the button is not down";
                return false;
            }
            Point(event);
            return Release(PenAt(event), message);
        }
        // Every listed event type returns above; this only gives the function an end for other
        // values.
        return true;
    }

    // A script that ends with the button held lets it go there.
    bool Finish(std::string& message) {
        // With the button up there is nothing to do. Otherwise the stroke ends at the last sample
        // of a down or move, and the clock stays at that event's time.
        return !capture_.InProgress() || Release(lastPen_, message);
    }

    const Drawing& Result() const { return drawing_; }

private:
    void Point(const ScriptEvent& event) {
        clock_.Set(event.tick);
        window_.SetPointer(event.point);
    }

    // The pen of a pointer event (a mouse: full pressure, upright).
    PenSample PenAt(const ScriptEvent& event) {
        // Remembered for Finish, which has no event of its own to take a position from.
        lastPen_ = event.pen ? PenSample::At(event.point, *event.pen, event.tick)
                             : PenSample::Mouse(event.point, event.tick);
        return lastPen_;
    }

    // The new stroke goes on top as the only selected object.
    bool Release(const PenSample& release, std::string& message) {
        // A capture may end without a stroke; that is no error, and the script goes on.
        std::unique_ptr<Stroke> stroke = capture_.EndStroke(window_, release, setup_.scroll);
        if (!stroke)
            return true;
        // The others are deselected before the new stroke is added, so it ends up as the only
        // selected one. If the drawing is full, the stroke is dropped and the message stops the
        // replay.
        drawing_.DeselectAll();
        stroke->SetSelected(true);
        if (!drawing_.Append(std::move(stroke))) {
            message = "the drawing holds as many objects as it can";
            return false;
        }
        return true;
    }

    const ReplaySetup& setup_;
    ScriptClock clock_;
    ReplayWindow window_;
    // Built from clock_, so it must stay declared below it: members are initialised in this order
    // and destroyed in reverse.
    StrokeCapture capture_{clock_};
    bool shiftDown_ = false;
    PenSample lastPen_;
    Drawing drawing_;
};

// A usage error names what is wrong; a value out of its range gets the
// dialog's message.
int Replay(const CLI::App& command, ReplayOptions& reading) {
    const ReplayOptionsResult options = reading.Finish();
    switch (options.outcome) {
    case ReplayOptionsResult::Outcome::Usage:
        // Relies on the Usage outcome coming with at least one message; front() on an empty list
        // would be undefined.
        return UsageError(command, options.messages.front());
    case ReplayOptionsResult::Outcome::DataError:
        // Unlike a usage error, every message is printed, so several values out of range show up
        // in one run.
        for (const std::string& m : options.messages)
            PrintMessage(texts::kDataErrorCaption, m);
        return kUsageError;
    case ReplayOptionsResult::Outcome::Ready:
        break;
    }
    // Refers into options, which lives to the end of this function and so outlasts the run that
    // keeps a reference to the setup.
    const ReplaySetup& setup = options.setup;

    if (!OutputIsNoInput(setup.output, {setup.script}))
        return kFileError;

    const auto text = ReadScriptFile(setup.script);
    // The problem brings its own exit code, so that the reader decides how each failure counts.
    if (const auto* problem = std::get_if<ScriptFileProblem>(&text)) {
        std::fprintf(stderr, "%s\n", problem->message.c_str());
        return problem->exitCode;
    }
    // The whole script is parsed before the first event runs, so a mistake in the last line is
    // found before any stroke is made.
    auto parsed = ParseReplayScript(std::get<std::string>(text));
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ReportLine(setup.script, error->line, error->message);
        return kUsageError;
    }

    ReplayRun run(setup);
    std::string message;
    // Stops at the first event that cannot happen, such as a second down without an up, and names
    // its line.
    for (const ScriptEvent& event : std::get<std::vector<ScriptEvent>>(parsed)) {
        if (!run.Handle(event, message)) {
            ReportLine(setup.script, event.line, message);
            return kUsageError;
        }
    }
    // No line is named here, because this failure belongs to the end of the script and not to an
    // event.
    if (!run.Finish(message)) {
        std::fprintf(stderr, "zoltcli: %s: %s\n", setup.script.c_str(), message.c_str());
        return kUsageError;
    }

    if (const auto error =
            SaveDrawingOutput(setup.output, ObjectRegistry::Edition20(), run.Result())) {
        PrintStreamError(ProgramEdition::Zolt20, *error, setup.output);
        return kFileError;
    }
    return kDone;
}

} // namespace

CommandRun AddReplayCommand(CLI::App& program) {
    auto reading = std::make_shared<ReplayOptions>();
    CLI::App& command = AddCommand(
        program, "replay",
        "Runs a pointer script through the brush's own capture code in a drawing window\n"
        "without a screen and saves the strokes it makes to OUT; each new stroke goes on\n"
        "top, the last one selected. The options are the values of the brush setup\n"
        "dialogs, checked against the same ranges; a value out of range prints the\n"
        "dialog's message.\n",
        "Script events, one a line (\"#\" starts a comment, blank lines are allowed):\n"
        "  down T X Y [P [TX TY]]\n      press the left button\n"
        "  move T X Y [P [TX TY]]\n      move the pointer\n"
        "  up T X Y [P [TX TY]]\n      release the button\n"
        "  shift on|off\n      hold or release Shift (no marks while held)\n"
        "T is the millisecond counter (0-4294967295), X and Y client coordinates\n"
        "(-32768-32767). With P a pen on a tablet draws: P its pressure (0-1), TX and\n"
        "TY its tilt in degrees towards the right and towards the user (-90-90, 0 0\n"
        "when left out); without P the mouse draws (full pressure, upright).\n");
    reading->Declare(command);
    // The command is held by reference and must still exist when the function runs, while the
    // options are kept alive by shared ownership.
    return [&command, reading] { return Replay(command, *reading); };
}

} // namespace zolt::cli
