// Move-to-screen latency of the real zolt: the time from a pointer move to
// its pixels on the X screen. The program runs as the user runs it, on the
// display named by DISPLAY (an Xvfb); the pointer, its button and the keys
// are driven through XTest and the screen is read back with XGetImage until
// the pixels the move should change have changed.
//
// Each program given is measured in two windows, one after the other, each
// on a fresh start of the program: "small", the drawing window as the
// program opens it, and "maximised", the frame over the whole screen and
// the drawing window maximised in it. In each window two gestures:
//   brush  the brush draws rows from left to right, 8 px per used sample,
//          timed until the new quadrilateral shows; it uses every second
//          sample, so each timed move follows an untimed one it passes over;
//   frame  the pointer tool drags the stroke of the last row one pixel a
//          move, timed until the top side of its dotted frame has moved.
// Moves are a few milliseconds apart, so the brush's delay gate is open and
// no two moves are merged.
//
// Run (the screen must be large enough for the maximised window to matter):
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/move_to_screen [PROGRAM ...]
// With no program it measures the zolt built beside it.
// --moves N times N moves in each window (300); --shots FOLDER keeps a
// screenshot of each window once it is measured. Give two programs
// (an older build and this one) to compare them side by side in one run.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Area {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom outside
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

std::string SizeText(const Area& a) {
    return std::to_string(a.Width()) + "x" + std::to_string(a.Height());
}

// --- the display -----------------------------------------------------------

struct CloseDisplay {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayHandle = std::unique_ptr<Display, CloseDisplay>;

struct DestroyImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImageHandle = std::unique_ptr<XImage, DestroyImage>;

struct FreeX {
    void operator()(void* p) const { XFree(p); }
};

// The screen's pixels in an area, read back from the server.
ImageHandle ReadScreen(Display* d, const Area& a) {
    return ImageHandle(XGetImage(d, DefaultRootWindow(d), a.left, a.top, unsigned(a.Width()),
                                 unsigned(a.Height()), AllPlanes, ZPixmap));
}

bool SamePixels(const XImage& a, const XImage& b) {
    const std::size_t row = std::size_t(a.width) * std::size_t(a.bits_per_pixel / 8);
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.data + std::ptrdiff_t(y) * a.bytes_per_line,
                        b.data + std::ptrdiff_t(y) * b.bytes_per_line, row) != 0)
            return false;
    return true;
}

bool IsWhite(const XImage& image, int x, int y) {
    return (XGetPixel(const_cast<XImage*>(&image), x, y) & 0xffffff) == 0xffffff;
}

// The largest white rectangle, found by the longest white run of any row
// grown up and down while that run stays white: the empty client area of
// the drawing window.
std::optional<Area> WhiteArea(const XImage& image) {
    int best = 0;
    Area run;
    for (int y = 0; y < image.height; y += 2) {
        int start = -1;
        for (int x = 0; x <= image.width; ++x) {
            if (x < image.width && IsWhite(image, x, y)) {
                if (start < 0)
                    start = x;
            } else if (start >= 0) {
                if (x - start > best) {
                    best = x - start;
                    run = {start, y, x, y + 1};
                }
                start = -1;
            }
        }
    }
    if (best < 100)
        return std::nullopt;
    const auto rowWhite = [&](int y) {
        for (int x = run.left; x < run.right; ++x)
            if (!IsWhite(image, x, y))
                return false;
        return true;
    };
    while (run.top > 0 && rowWhite(run.top - 1))
        --run.top;
    while (run.bottom < image.height && rowWhite(run.bottom))
        ++run.bottom;
    return run;
}

Area WholeScreen(Display* d) {
    return {0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))};
}

std::optional<Area> DrawingArea(Display* d) {
    const ImageHandle image = ReadScreen(d, WholeScreen(d));
    return image ? WhiteArea(*image) : std::nullopt;
}

// The whole screen as a binary PPM, to see what was measured.
void SaveScreen(Display* d, const std::string& path) {
    const ImageHandle image = ReadScreen(d, WholeScreen(d));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               &std::fclose);
    if (!image || !file)
        return;
    std::fprintf(file.get(), "P6\n%d %d\n255\n", image->width, image->height);
    std::vector<unsigned char> row(std::size_t(image->width) * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            row[std::size_t(x) * 3] = (unsigned char)(pixel >> 16);
            row[std::size_t(x) * 3 + 1] = (unsigned char)(pixel >> 8);
            row[std::size_t(x) * 3 + 2] = (unsigned char)pixel;
        }
        std::fwrite(row.data(), 1, row.size(), file.get());
    }
}

// --- the pointer -------------------------------------------------------------

void MoveTo(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XFlush(d);
}

void Button(Display* d, bool down) {
    XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
    XFlush(d);
}

void Key(Display* d, KeySym symbol, bool down) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, symbol), down ? True : False, CurrentTime);
    XFlush(d);
}

// A menu item by the mnemonics of its popup and of itself (Alt+popup, item).
void ChooseMenuItem(Display* d, Window frame, KeySym popup, KeySym item) {
    XSetInputFocus(d, frame, RevertToParent, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(200ms);
    Key(d, XK_Alt_L, true);
    Key(d, popup, true);
    Key(d, popup, false);
    Key(d, XK_Alt_L, false);
    std::this_thread::sleep_for(400ms);
    Key(d, item, true);
    Key(d, item, false);
    std::this_thread::sleep_for(400ms);
}

void DoubleClick(Display* d, int x, int y) {
    MoveTo(d, x, y);
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < 2; ++i) {
        Button(d, true);
        Button(d, false);
        std::this_thread::sleep_for(30ms);
    }
}

// --- the program -------------------------------------------------------------

// One run of a program, with its own home folder; ended (and waited for)
// when it goes.
class RunningProgram {
public:
    RunningProgram(const std::string& path, const std::string& home) {
        std::vector<std::string> environment{"HOME=" + home};
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            if (!entry.starts_with("HOME=") && !entry.starts_with("QT_QPA_PLATFORM="))
                environment.emplace_back(entry);
        }
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = path;
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = home + "/program.log";
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningProgram() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_)
                return;
            std::this_thread::sleep_for(100ms);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// A temporary folder, removed with what is in it when it goes.
class WorkFolder {
public:
    WorkFolder() {
        char name[] = "/tmp/zolt-move-to-screen-XXXXXX";
        if (mkdtemp(name) != nullptr)
            path_ = name;
    }
    ~WorkFolder() {
        if (path_.empty())
            return;
        const std::string log = path_ + "/program.log";
        unlink(log.c_str());
        rmdir(path_.c_str());
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::optional<unsigned long> WindowPid(Display* d, Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success)
        return std::nullopt;
    const std::unique_ptr<unsigned char, FreeX> owned(data);
    if (type != XA_CARDINAL || format != 32 || count != 1)
        return std::nullopt;
    return *reinterpret_cast<unsigned long*>(data);
}

// The program's frame: its largest viewable top-level window.
std::optional<Window> FindFrame(Display* d, pid_t pid) {
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::optional<Window> found;
        int largest = 0;
        if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
            const std::unique_ptr<Window, FreeX> owned(children);
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes a;
                if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
                    continue;
                if (WindowPid(d, children[i]) != std::optional<unsigned long>(pid))
                    continue;
                if (a.width * a.height > largest) {
                    largest = a.width * a.height;
                    found = children[i];
                }
            }
        }
        if (found && largest > 300 * 300)
            return found;
        std::this_thread::sleep_for(200ms);
    }
    return std::nullopt;
}

// --- the measurement ---------------------------------------------------------

struct Figures {
    std::string window;
    std::string gesture;
    Area area;
    std::vector<double> ms; // one a timed move, sorted
    int missed = 0;

    double Quantile(double q) const {
        if (ms.empty())
            return 0;
        return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))];
    }
};

constexpr int kStep = 8;    // pixels from one used sample to the next
constexpr int kMargin = 40; // kept from the area's sides
// Rows as long in every window, so that the frames dragged are the same.
constexpr int kRowLength = 600;
constexpr int kRowDistance = 56;   // the default brush is 43 px high
constexpr auto kSettle = 12ms;     // after each move before the next
constexpr auto kPatience = 1000ms; // before a move counts as missed

// The pixels the quadrilateral from x to x + kStep on row y covers.
Area Watched(int x, int y) {
    return {x + 2, y - 3, x + kStep - 1, y + 4};
}

// How long from a move to (x, y) until the screen shows a change in the
// watched area, or nothing within kPatience.
std::optional<double> TimedMove(Display* d, int x, int y, const Area& watched) {
    const ImageHandle before = ReadScreen(d, watched);
    if (!before)
        return std::nullopt;
    const auto start = Clock::now();
    MoveTo(d, x, y);
    for (;;) {
        const ImageHandle now = ReadScreen(d, watched);
        const auto seen = Clock::now();
        if (now && !SamePixels(*before, *now))
            return std::chrono::duration<double, std::milli>(seen - start).count();
        if (seen - start > kPatience)
            return std::nullopt;
    }
}

constexpr int kWarmUp = 8; // moves of each gesture not counted

// Where the brush drew its last row: the stroke selected once it ends.
struct DrawnRow {
    int y = 0, left = 0, right = 0;
};

// Draws rows across the area until `moves` timed moves are measured (or the
// area is full); the last row is drawn to its end all the same.
DrawnRow DrawRows(Display* d, const Area& area, int moves, Figures& figures) {
    DrawnRow last;
    int timed = -kWarmUp;
    for (int y = area.top + kRowDistance / 2; y + kRowDistance / 2 < area.bottom && timed < moves;
         y += kRowDistance) {
        int x = area.left + kMargin;
        const int end = std::min(area.right - kMargin, x + kRowLength);
        last = {y, x, x};
        MoveTo(d, x, y);
        std::this_thread::sleep_for(50ms);
        Button(d, true);
        std::this_thread::sleep_for(30ms);
        while (x + kStep < end) {
            MoveTo(d, x + kStep / 2, y); // passed over by the brush
            std::this_thread::sleep_for(kSettle);
            x += kStep;
            last.right = x;
            if (timed >= moves) {
                MoveTo(d, x, y);
                std::this_thread::sleep_for(kSettle);
                continue;
            }
            const std::optional<double> ms = TimedMove(d, x, y, Watched(x - kStep, y));
            if (ms && timed >= 0)
                figures.ms.push_back(*ms);
            if (!ms) {
                // The brush took the untimed move: one move more brings it
                // back in step.
                ++figures.missed;
                MoveTo(d, x + 1, y);
            }
            ++timed;
            std::this_thread::sleep_for(kSettle);
        }
        Button(d, false);
        std::this_thread::sleep_for(300ms);
    }
    std::sort(figures.ms.begin(), figures.ms.end());
    return last;
}

// Drags the stroke of the last row with the pointer tool one pixel a move
// and times each step of its frame: until the dotted top side of the frame,
// watched above the middle of the stroke as it moves, changes on the
// screen.
void DragFrame(Display* d, Window frame, const DrawnRow& row, int moves, Figures& figures) {
    ChooseMenuItem(d, frame, XK_t, XK_p);
    const int x = row.left + kStep;
    MoveTo(d, x, row.y);
    std::this_thread::sleep_for(50ms);
    Button(d, true);
    std::this_thread::sleep_for(30ms);
    const int middle = (row.left + row.right) / 2;
    // The default brush reaches 21 px above and below its path.
    for (int step = -kWarmUp; step < moves; ++step) {
        const int moved = kWarmUp + step + 1;
        const Area topSide{middle + moved - 8, row.y - 30, middle + moved + 8, row.y - 12};
        const std::optional<double> ms = TimedMove(d, x + moved, row.y, topSide);
        if (ms && step >= 0)
            figures.ms.push_back(*ms);
        figures.missed += !ms;
        std::this_thread::sleep_for(kSettle);
    }
    Button(d, false);
    std::this_thread::sleep_for(300ms);
    std::sort(figures.ms.begin(), figures.ms.end());
}

// The frame over the whole screen, then the drawing window maximised in it
// by a double click on its title bar, just above its client area.
std::optional<Area> Maximise(Display* d, Window frame, const Area& small) {
    XMoveResizeWindow(d, frame, 0, 0, unsigned(DisplayWidth(d, DefaultScreen(d))),
                      unsigned(DisplayHeight(d, DefaultScreen(d))));
    XFlush(d);
    std::this_thread::sleep_for(1000ms);
    DoubleClick(d, small.left + small.Width() / 3, small.top - 8);
    std::this_thread::sleep_for(1000ms);
    std::optional<Area> area = DrawingArea(d);
    if (!area || area->Width() * area->Height() <= small.Width() * small.Height() * 2)
        return std::nullopt;
    return area;
}

// The brush's figures and the frame's, in one window.
struct WindowFigures {
    Figures brush;
    Figures frame;
};

std::optional<WindowFigures> Measure(Display* d, const std::string& program, bool maximised,
                                     int moves, const std::string& shot) {
    const WorkFolder work;
    const RunningProgram run(program, work.Path());
    if (run.Pid() <= 0) {
        std::fprintf(stderr, "%s did not start\n", program.c_str());
        return std::nullopt;
    }
    const std::optional<Window> frame = FindFrame(d, run.Pid());
    if (!frame) {
        std::fprintf(stderr, "%s showed no window\n", program.c_str());
        return std::nullopt;
    }
    std::this_thread::sleep_for(1500ms);
    std::optional<Area> area = DrawingArea(d);
    if (area && maximised)
        area = Maximise(d, *frame, *area);
    if (!area) {
        std::fprintf(stderr, "%s: no empty drawing area on the screen\n", program.c_str());
        return std::nullopt;
    }
    const std::string window = maximised ? "maximised" : "small";
    WindowFigures figures{{window, "brush", *area, {}, 0}, {window, "frame", *area, {}, 0}};
    const DrawnRow last = DrawRows(d, *area, moves, figures.brush);
    if (!shot.empty())
        SaveScreen(d, shot);
    DragFrame(d, *frame, last, moves, figures.frame);
    return figures;
}

std::string Fixed(double v, int decimals = 3) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
    return std::string(text, end.ptr);
}

void PrintRow(const std::string& program, const Figures& f) {
    std::printf("%-40s %-10s %-10s %-8s %6zu %6d %10s %8s %8s\n", program.c_str(), f.window.c_str(),
                SizeText(f.area).c_str(), f.gesture.c_str(), f.ms.size(), f.missed,
                Fixed(f.Quantile(0.5)).c_str(), Fixed(f.Quantile(0.9)).c_str(),
                Fixed(f.Quantile(0.99)).c_str());
}

struct Options {
    int moves = 300;
    std::string shots; // a folder for a screenshot of each window measured
    std::vector<std::string> programs;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--moves" && i + 1 < argc) {
            const std::string_view value(argv[++i]);
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.moves);
            if (error != std::errc() || end != value.data() + value.size() || options.moves < 1)
                return std::nullopt;
        } else if (arg == "--shots" && i + 1 < argc) {
            options.shots = argv[++i];
        } else if (arg.starts_with("-")) {
            return std::nullopt;
        } else {
            options.programs.emplace_back(arg);
        }
    }
    if (options.programs.empty())
        options.programs.emplace_back(ZOLT_PROGRAM);
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--moves N] [--shots FOLDER] [PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr,
                     "no display: run it under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 2;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display.get(), &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the display has no XTest extension\n");
        return 2;
    }
    std::printf("move-to-screen latency: a pointer move made through XTest until its pixels are "
                "read back with XGetImage, in milliseconds\n");
    std::printf("%-40s %-10s %-10s %-8s %6s %6s %10s %8s %8s\n", "program", "window", "area",
                "gesture", "moves", "missed", "median", "p90", "p99");
    int failures = 0;
    for (std::size_t i = 0; i < options->programs.size(); ++i) {
        const std::string& program = options->programs[i];
        const auto shot = [&](const char* window) {
            if (options->shots.empty())
                return std::string();
            return options->shots + "/" + std::to_string(i + 1) + "-" + window + ".ppm";
        };
        const std::optional<WindowFigures> small =
            Measure(display.get(), program, false, options->moves, shot("small"));
        const std::optional<WindowFigures> maximised =
            Measure(display.get(), program, true, options->moves, shot("maximised"));
        for (const std::optional<WindowFigures>& window : {small, maximised}) {
            if (window) {
                PrintRow(program, window->brush);
                PrintRow(program, window->frame);
            }
        }
        if (small && maximised) {
            for (const Figures WindowFigures::*gesture :
                 {&WindowFigures::brush, &WindowFigures::frame}) {
                const Figures& a = (*small).*gesture;
                const Figures& b = (*maximised).*gesture;
                if (a.Quantile(0.5) > 0)
                    std::printf("%-40s %s: maximised / small (median) %s\n", "", a.gesture.c_str(),
                                Fixed(b.Quantile(0.5) / a.Quantile(0.5), 2).c_str());
            }
        }
        failures += !small + !maximised;
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
