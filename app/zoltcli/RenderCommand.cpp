// zoltcli render IN.zld OUT.png [--size WxH] [--scroll X,Y] [--background INDEX]:
// the drawing as a drawing window of that size shows it (background,
// objects, handles of the selected objects), painted by the window's own
// code into an offscreen image.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "WholeNumber.h"

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "PngOutput.h"
#include "qt/QtOffscreenWindow.h"
#include "shell20/BackgroundColours.h"
#include "shell20/window/DetachedDrawingWindow.h"

#include <QImage>
#include <memory>
#include <optional>
#include <string_view>
#endif

namespace zolt::cli {

#ifdef ZOLT_WITH_QT

namespace {

struct RenderRequest {
    std::string in;
    std::string out;
    IntSize size{640, 480};
    IntPoint scrollUnits; // scroll bar positions, kScrollUnit pixels each
    int background = 0;
};

bool ParseSizeInto(std::string_view text, IntSize& size) {
    const std::optional<IntSize> parsed = ParseSize(text);
    if (parsed)
        size = *parsed;
    return parsed.has_value();
}

// Pixels, as a window scrolls them: whole scroll units.
bool ParseScroll(std::string_view text, IntPoint& scrollUnits) {
    int x = 0, y = 0;
    if (!ParsePair(text, ',', x, y) || x < 0 || y < 0 || x % kScrollUnit || y % kScrollUnit ||
        x > 32750 || y > 32750)
        return false;
    scrollUnits = {x / kScrollUnit, y / kScrollUnit};
    return true;
}

bool ParseBackground(std::string_view text, int& background) {
    int index = -1;
    if (!WholeNumber(text, index) || index < 0 || index >= kBackgroundColourCount)
        return false;
    background = index;
    return true;
}

bool ParseRequest(const Arguments& args, RenderRequest& request) {
    const auto files = ParseFilesAndOptions(
        args, 2,
        {{"--size", [&](const std::string& v) { return ParseSizeInto(v, request.size); }},
         {"--scroll", [&](const std::string& v) { return ParseScroll(v, request.scrollUnits); }},
         {"--background",
          [&](const std::string& v) { return ParseBackground(v, request.background); }}},
        OtherOptions::AreRefused);
    if (!files)
        return false;
    request.in = (*files)[0];
    request.out = (*files)[1];
    return true;
}

// The command line's desktop: messages go to standard error; nothing asks.
class ConsoleDesktop final : public Desktop {
public:
    MessageAnswer ShowMessage(const Window*, std::string_view text, std::string_view caption,
                              MessageButtons, MessageIcon) override {
        PrintMessage(caption, text);
        ++messages;
        return MessageAnswer::Ok;
    }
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

    int messages = 0;

private:
    class StillClock final : public Clock {
    public:
        std::uint32_t TickCount() const override { return 0; }
        CalendarDate Today() const override { return {}; }
    } clock_;
};

} // namespace

int RunRender(const Arguments& args) {
    RenderRequest request;
    if (!ParseRequest(args, request))
        return UsageError(kRenderUsage);

    if (!OutputIsNoInput(request.out, {request.in}))
        return kFileError;

    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();

    ConsoleDesktop desktop;
    WorkingOptions options;
    options.backgroundIndex = std::int16_t(request.background);
    DetachedDrawingWindow drawing(desktop, options);
    qt::QtOffscreenWindow window(request.size);
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    drawing.Get().LoadFile(request.in);
    window.SetScrollPosition(request.scrollUnits);

    if (!WritePng(window.RenderAll(), request.out))
        return kFileError;
    return desktop.messages == 0 ? kDone : kFileError;
}

#else

int RunRender(const Arguments&) {
    PrintMessage("zoltcli", "render needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace zolt::cli
