// zoltcli render IN.zld OUT.png [--size WxH] [--scroll X,Y] [--zoom F]
// [--background INDEX]: the drawing as a drawing window of that size (and
// zoom) shows it (background, objects, handles of the selected objects),
// painted by the window's own code into an offscreen image.
#include "ArgumentValues.h"
#include "CliMessages.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "WholeNumber.h"
#include "platform/Window.h"
#include "shell20/BackgroundColours.h"

#include <memory>
#include <optional>
#include <string_view>

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "PngOutput.h"
#include "qt/QtOffscreenWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"

#include <QImage>
#endif

namespace zolt::cli {

namespace {

// The initial values stand for options left out: a 640x480 window, not scrolled, at zoom 1, with
// background 0.
struct RenderRequest {
    std::string in;
    std::string out;
    IntSize size{640, 480};
    IntPoint scrollUnits; // scroll bar positions, kScrollUnit pixels each
    double zoom = 1.0;
    int background = 0;
};

// Copies the size only when parsing succeeded, so a refused text leaves the default alone.
bool ParseSizeInto(std::string_view text, IntSize& size) {
    const std::optional<IntSize> parsed = ParseSize(text);
    if (parsed)
        size = *parsed;
    return parsed.has_value();
}

// Pixels, as a window scrolls them: whole scroll units.
bool ParseScroll(std::string_view text, IntPoint& scrollUnits) {
    int x = 0, y = 0;
    // Negative offsets and those between two scroll units are refused, not rounded. With the unit
    // of 50 that the help names, "100,250" becomes {2, 5} and "120,0" fails; 32750 is still
    // accepted, as 655 units.
    if (!ParsePair(text, ',', x, y) || x < 0 || y < 0 || x % kScrollUnit || y % kScrollUnit ||
        x > 32750 || y > 32750)
        return false;
    scrollUnits = {x / kScrollUnit, y / kScrollUnit};
    return true;
}

// As with the size, zoom changes only when the text was accepted.
bool ParseZoomInto(std::string_view text, double& zoom) {
    const std::optional<double> parsed = ParseZoom(text);
    if (parsed)
        zoom = *parsed;
    return parsed.has_value();
}

bool ParseBackground(std::string_view text, int& background) {
    // Parsed into a local so that background is set only once the index is known to lie between 0
    // and kBackgroundColourCount - 1.
    int index = -1;
    if (!WholeNumber(text, index) || index < 0 || index >= kBackgroundColourCount)
        return false;
    background = index;
    return true;
}

#ifdef ZOLT_WITH_QT

// The command line's desktop: messages go to standard error; nothing asks.
class ConsoleDesktop final : public Desktop {
public:
    // Prints the message and counts it, because the count is how Render learns that something went
    // wrong. The answer is Ok whichever buttons were asked for, so nothing waits for a user.
    MessageAnswer ShowMessage(const Window*, std::string_view text, std::string_view caption,
                              MessageButtons, MessageIcon) override {
        PrintMessage(caption, text);
        ++messages;
        return MessageAnswer::Ok;
    }
    // No name is given back, so code that asks for a file gets none instead of waiting.
    std::optional<std::string> AskOpenFileName(const Window*, const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFileName(const Window*, const FileDialogRequest&) override {
        return std::nullopt;
    }
    const Clock& GetClock() const override { return clock_; }
    void StartManualViewer(std::string_view) override {}
    ScreenMetrics Screen() const override { return {}; }
    std::vector<FontFace> InstalledFontFaces() const override { return {}; }

    // Public because Render reads it for the exit code.
    int messages = 0;

private:
    // Time stands still, with tick 0 and a default date, so nothing painted from this clock
    // changes between runs.
    class StillClock final : public Clock {
    public:
        std::uint32_t TickCount() const override { return 0; }
        CalendarDate Today() const override { return {}; }
    } clock_;
};

int Render(const RenderRequest& request) {
    // Comes first, so a refused output costs neither a Qt application nor a file read.
    if (!OutputIsNoInput(request.out, {request.in}))
        return kFileError;

    // Must exist before the offscreen window paints and must outlive it; as the first of these
    // locals it is destroyed last.
    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();

    // The order of these declarations matters on the way out: the window goes first, then the
    // drawing, then the options and the desktop it was made with.
    ConsoleDesktop desktop;
    WorkingOptions options;
    // The narrowing loses nothing, since ParseBackground has already limited the index to the
    // colour list.
    options.backgroundIndex = std::int16_t(request.background);
    DetachedDrawingWindow drawing(desktop, options);
    qt::QtOffscreenWindow window(request.size);
    // The drawing and its window are joined in both directions before the file is loaded, so that
    // loading already has a window to work with.
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    // No result is looked at here; a failure counts through the messages shown on the desktop.
    drawing.Get().LoadFile(request.in);
    // Zoomed about the top left corner, where the drawing's origin is.
    if (request.zoom != 1.0)
        drawing.Get().Editor().ZoomAbout(request.zoom, {0, 0});
    // Done after loading and zooming, so that neither can move the view again before it is
    // painted.
    window.SetScrollPosition(request.scrollUnits);

    // What the window has not painted yet: all of it, unless it was
    // painted while the file was read.
    window.PaintPending();
    // The picture is written even if a message was shown while loading; the exit code below still
    // reports that.
    if (!WritePng(window.Image(), request.out))
        return kFileError;
    // One message is enough for kFileError, although the picture has been written by then.
    return desktop.messages == 0 ? kDone : kFileError;
}

#else

// Keeps the command and its help in a build without Qt; running it ends as a usage error.
int Render(const RenderRequest&) {
    PrintMessage("zoltcli", "render needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace

CommandRun AddRenderCommand(CLI::App& program) {
    // Shared by the option callbacks, which write to it, and the returned function, which reads
    // it.
    auto request = std::make_shared<RenderRequest>();
    CLI::App& command = AddCommand(
        program, "render",
        "Paints the drawing as a drawing window of that size shows it (the background\n"
        "colour, the objects and the handles of the selected ones) and writes the picture\n"
        "as PNG.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.png", request->out, "The picture (\"-\": standard output).");
    AddValueOption(command, "--size", "WxH", "The window's client size (640x480 unless given).",
                   [request](const std::string& v) { return ParseSizeInto(v, request->size); });
    AddValueOption(
        command, "--scroll", "X,Y", "The view's offset in pixels, a multiple of 50.",
        [request](const std::string& v) { return ParseScroll(v, request->scrollUnits); });
    AddValueOption(command, "--zoom", "F",
                   "The window's zoom: a factor from 1/16 to 32, as 2, 0.5 or 1/16 (1 unless\n"
                   "given).",
                   [request](const std::string& v) { return ParseZoomInto(v, request->zoom); });
    AddValueOption(
        command, "--background", "INDEX",
        "The background colour, an index of the Options list (0-47; 0 is white).",
        [request](const std::string& v) { return ParseBackground(v, request->background); });
    return [request] { return Render(*request); };
}

} // namespace zolt::cli
