// zoltcli render IN.zld OUT.png [--size WxH] [--scroll X,Y] [--background INDEX]:
// the drawing as a drawing window of that size shows it (background,
// objects, handles of the selected objects), painted by the window's own
// code into an offscreen image.
#include "CliMessages.h"
#include "Commands.h"

#ifdef ZOLT_WITH_QT
#include "qt/QtOffscreenWindow.h"
#include "shell20/BackgroundColours.h"
#include "shell20/window/DetachedDrawingWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <charconv>
#include <memory>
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

// The whole of text as one decimal number.
bool WholeNumber(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool ParsePair(std::string_view text, char separator, int& a, int& b) {
    const std::size_t at = text.find(separator);
    return at != std::string_view::npos && WholeNumber(text.substr(0, at), a) &&
           WholeNumber(text.substr(at + 1), b);
}

bool ParseRequest(const Arguments& args, RenderRequest& request) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--size" && hasValue) {
            int w = 0, h = 0;
            if (!ParsePair(args[++i], 'x', w, h) || w < 1 || h < 1 || w > 16384 || h > 16384)
                return false;
            request.size = {w, h};
        } else if (a == "--scroll" && hasValue) {
            // Pixels, as a window scrolls them: whole scroll units.
            int x = 0, y = 0;
            if (!ParsePair(args[++i], ',', x, y) || x < 0 || y < 0 || x % kScrollUnit ||
                y % kScrollUnit || x > 32750 || y > 32750)
                return false;
            request.scrollUnits = {x / kScrollUnit, y / kScrollUnit};
        } else if (a == "--background" && hasValue) {
            int index = -1;
            if (!WholeNumber(args[++i], index) || index < 0 || index >= kBackgroundColourCount)
                return false;
            request.background = index;
        } else if (a.rfind("--", 0) == 0) {
            return false;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2)
        return false;
    request.in = files[0];
    request.out = files[1];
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
    void StartManualViewer() override {}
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

    // Painting text needs the font machinery of a GUI application; no
    // screen is needed.
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zoltcli";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }

    ConsoleDesktop desktop;
    WorkingOptions options;
    options.backgroundIndex = std::int16_t(request.background);
    DetachedDrawingWindow drawing(desktop, options);
    qt::QtOffscreenWindow window(request.size);
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    drawing.Get().LoadFile(request.in);
    window.SetScrollPosition(request.scrollUnits);

    const QImage& image = window.RenderAll();
    if (!image.save(QString::fromStdString(request.out), "PNG")) {
        PrintMessage("zoltcli", "cannot write " + request.out);
        return kFileError;
    }
    return desktop.messages == 0 ? kDone : kFileError;
}

#else

int RunRender(const Arguments&) {
    PrintMessage("zoltcli", "render needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace zolt::cli
