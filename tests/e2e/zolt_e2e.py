"""What the checks that drive the real programs share: running a program
under the display, finding its windows, waiting for what the program shows
or writes (never for a fixed time), screenshots and the drawing area on
them, the keyboard's way through menus and the file dialog, comparing the
screen with `zoltcli render`, drawing files laid out byte by byte, and the
outer run that checks the tools and runs the check again under an Xvfb of
its own.

Imported by the scripts beside it (and by tests/desktop through its path).
"""
import argparse
import contextlib
import json
import math
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from typing import NamedTuple

SKIP = 77
TOOLS = ["Xvfb", "xdotool", "import", "convert", "compare"]
SCREEN = ["-screen", "0", "1280x1024x24"]

# How long a wait for the program goes on before the check gives up: long
# enough for a machine busy with other builds and checks.
PATIENCE = 30.0


def run(*args, check=True, **kw):
    return subprocess.run([str(a) for a in args], check=check, capture_output=True, text=True,
                          **kw)


# --- the outer run -----------------------------------------------------------

def arguments(program="zolt", keep="directory to keep the screenshots in"):
    """The arguments of a check: the program it drives (--zolt, ...; none
    where program is None), --zoltcli and --keep, every file made absolute,
    and --inner, which marks the run under the display."""
    parser = argparse.ArgumentParser()
    if program:
        parser.add_argument("--" + program, required=True, type=os.path.abspath)
    parser.add_argument("--zoltcli", required=True, type=os.path.abspath)
    parser.add_argument("--keep", type=os.path.abspath, help=keep)
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    return parser


def start_display(log):
    """A new Xvfb of its own, and its display name (None where it did not
    start). The server picks a free display itself and names it on a pipe
    once it takes connections, so checks started together never share
    one."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), *SCREEN, "-nolisten",
                               "tcp", "-noreset"], pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                              stdout=log, stderr=log)
    os.close(write_end)
    named = b""
    deadline = time.time() + PATIENCE
    try:
        while not named.endswith(b"\n") and time.time() < deadline:
            readable, _, _ = select.select([read_end], [], [], deadline - time.time())
            chunk = os.read(read_end, 32) if readable else b""
            if not chunk:
                break
            named += chunk
    finally:
        os.close(read_end)
    if not named.strip().isdigit():
        stop(server)
        return server, None
    return server, ":" + named.decode().strip()


def stop(process, timeout=5):
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def under_display(script, args, inner, tools, ready=None):
    """inner(args) where this is the run under the display; otherwise the
    script again under a new Xvfb display with the same arguments, or SKIP
    where a tool is missing or ready(args) gives a reason not to run."""
    if args.inner:
        return inner(args)
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return SKIP
    reason = ready(args) if ready else None
    if reason:
        print("skipped:", reason)
        return SKIP
    with tempfile.TemporaryFile(mode="w+") as log:
        server, display = start_display(log)
        try:
            if display is None:
                log.seek(0)
                print("Xvfb did not start:", log.read())
                return 1
            env = dict(os.environ, DISPLAY=display)
            env.pop("XAUTHORITY", None)
            env.pop("WAYLAND_DISPLAY", None)
            command = [sys.executable, os.path.abspath(script), *sys.argv[1:], "--inner"]
            return subprocess.run(command, env=env).returncode
        finally:
            stop(server)


@contextlib.contextmanager
def work_folder(keep, prefix):
    """The folder for the files of one run: the one kept, or a temporary
    one removed afterwards."""
    work = keep or tempfile.mkdtemp(prefix=prefix)
    os.makedirs(work, exist_ok=True)
    try:
        yield work
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def remove(*paths):
    for path in paths:
        if os.path.exists(path):
            os.remove(path)


def remove_files_in(folder):
    """Removes the files (not the folders) in folder: those a kept work
    folder holds from an earlier run."""
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            os.remove(path)


# --- waiting -----------------------------------------------------------------

def wait_until(test, timeout=PATIENCE, interval=0.1):
    """Whether test() came true (polled until then) before the timeout."""
    deadline = time.time() + timeout
    while True:
        if test():
            return True
        if time.time() >= deadline:
            return False
        time.sleep(interval)


def wait_for_file(path, timeout=PATIENCE):
    """Whether the file is there, not empty, and no longer growing."""
    sizes = []

    def written():
        size = os.path.getsize(path) if os.path.exists(path) else 0
        sizes.append(size)
        return size > 0 and sizes[-3:] == [size] * 3

    return wait_until(written, timeout)


# --- programs and windows ----------------------------------------------------

def xdo(*args, check=True):
    return run("xdotool", *args, check=check, timeout=PATIENCE)


def visible_windows():
    """The ids of the windows mapped on the display."""
    return set(xdo("search", "--onlyvisible", "--name", "", check=False).stdout.split())


def focused_window():
    """The id of the window with the keyboard, or None."""
    done = xdo("getwindowfocus", "-f", check=False)
    return done.stdout.strip() or None if done.returncode == 0 else None


def window_name(window):
    return xdo("getwindowname", window, check=False).stdout.rstrip("\n")


def wait_for_window(name, timeout=PATIENCE, interval=0.1, last=False, besides=()):
    """The id of a visible window whose name matches (the first one found,
    or the last), leaving out those besides; or None."""
    found = []

    def appeared():
        ids = [i for i in xdo("search", "--onlyvisible", "--name", name, check=False).stdout.split()
               if i not in besides]
        found[:] = ids
        return bool(ids)

    if not wait_until(appeared, timeout, interval):
        return None
    return found[-1] if last else found[0]


def wait_for_dialog(name, timeout=PATIENCE, besides=()):
    """The id of the window whose name matches once it has the keyboard
    (what is typed before then goes elsewhere), leaving out those besides;
    or None."""
    got = []

    def focused():
        window = focused_window()
        if window and window not in besides and re.search(name, window_name(window), re.I):
            got[:] = [window]
            return True
        return False

    return got[0] if wait_until(focused, timeout) else None


def wait_gone(window, timeout=PATIENCE):
    """Whether the window (an id, or a name to match) is no longer shown."""
    if window is None:
        return True
    if str(window).isdigit():
        return wait_until(lambda: str(window) not in visible_windows(), timeout)
    return wait_until(lambda: wait_for_window(window, timeout=0) is None, timeout)


class Program:
    """One run of a program under the display in the work folder (its
    home too, and its configuration folder work/config, where it keeps its
    preferences), its output in NAME.log there, and its frame window "ZOLT"
    (None where it did not appear). Ended when the with block ends.

    Its recovery copies go to state/NAME in the work folder, so that a run
    ended by a signal leaves nothing for the next run to offer; a check of
    recovery names the state folder its runs share."""

    def __init__(self, command, work, name, lang=None, timeout=PATIENCE, last=False,
                 state=None):
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_STATE_HOME=state or os.path.join(work, "state", name))
        env.pop("QT_QPA_PLATFORM", None)
        if lang:
            env["LANG"] = env["LC_ALL"] = lang
        earlier = visible_windows()
        self.log = open(os.path.join(work, name + ".log"), "w")
        self.process = subprocess.Popen(command, cwd=work, env=env, stdout=self.log,
                                        stderr=self.log)
        self.frame = wait_for_window("ZOLT", timeout, last=last, besides=earlier)

    def settle(self, timeout=PATIENCE):
        """Give the frame the keyboard and wait until it has drawn itself:
        its part of the screen is not blank and no longer changes."""
        focus(self.frame)
        geometry = window_geometry(self.frame)
        settled_screen(timeout, lambda image: geometry is None or drawn_in(image, geometry))

    def ready(self, timeout=PATIENCE, missing="the frame window did not appear"):
        """Whether the frame appeared (said where not); settled if it did."""
        if self.frame is None:
            print(missing)
            return False
        self.settle(timeout)
        return True

    def ready_area(self, work, name="before"):
        """The white area of the empty drawing window (empty_drawing_area)
        once the frame is ready, or None (said) where either is missing."""
        if not self.ready():
            return None
        return empty_drawing_area(work, name)

    def close(self):
        windows = [w for w in (self.frame,) if w]
        stop(self.process)
        self.log.close()
        # The display drops the windows of a client that is gone a moment
        # later; the next program's frame is told apart from them.
        for window in windows:
            wait_gone(window, timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def window_geometry(window):
    """x, y, width and height of a window on the screen, or None."""
    done = xdo("getwindowgeometry", "--shell", window, check=False)
    values = dict(line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)
    try:
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    except (KeyError, ValueError):
        return None


def drawn_in(image, geometry):
    """Whether the window's part of the screen holds anything but the
    black of an empty display."""
    x, y, w, h = geometry
    x1, y1 = min(x + w, image.width), min(y + h, image.height)
    return any(image.pixels[(row * image.width + x) * 3:(row * image.width + x1) * 3].strip(b"\0")
               for row in range(max(y, 0), y1, 4))


# --- the keyboard and the pointer --------------------------------------------
#
# The display hands key and pointer events to the program in the order they
# were sent, so a sequence of them needs no pauses. What needs waiting for is
# a change of where they go: a menu's popup grabs them until it closes, and a
# dialog takes them only once it has the keyboard.

def focus(frame):
    # Without a window manager the keyboard goes where xdotool puts it.
    xdo("windowfocus", "--sync", frame, check=False)
    wait_until(lambda: focused_window() == str(frame), timeout=10)


def keys(frame, *names):
    focus(frame)
    for name in names:
        xdo("key", "--clearmodifiers", name)


def open_popup(popup_key):
    """popup_key (alt+f, ...) pressed; the windows shown before it, once its
    menu shows (or the wait for it gave up)."""
    before = visible_windows()
    xdo("key", "--clearmodifiers", popup_key)
    if not wait_until(lambda: visible_windows() - before):
        print("no menu opened for", popup_key)
    return before


def menu(frame, popup_key, *items):
    """The menu of popup_key (alt+f, ...), then its items by their keys;
    returns once its popups have closed and let go of the keyboard and the
    pointer (a dialog an item opens is waited for by the caller)."""
    focus(frame)
    before = open_popup(popup_key)
    for item in items:
        xdo("key", item)
    if not wait_until(lambda: visible_windows() - before <= {focused_window()}):
        print("the menu of", popup_key, "stayed open")


def file_dialog(mnemonic, path, frame=None):
    """File menu, the item with this mnemonic (a Save as, c Save as
    PostScript, o Open), then the full name typed over the dialog's, Enter.
    With frame, the frame is given the keyboard first. The dialog's id, or
    None where it did not come."""
    if frame is not None:
        focus(frame)
    before = open_popup("alt+f")
    xdo("key", mnemonic)
    dialog = wait_for_dialog("", besides=before)
    if dialog is None:
        print("no file dialog took the keyboard")
        return None
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "20", path)
    xdo("key", "Return")
    return dialog


def save_as(path, frame=None, work=None):
    """File > Save as... to path; whether the file was written (said where
    not, with a screenshot no-file.png in work when it is given). Returns
    once the dialog has gone."""
    dialog = file_dialog("a", path, frame)
    if not wait_for_file(path):
        if work:
            screenshot(work, "no-file")
        print("the drawing was not saved to", path)
        return False
    wait_gone(dialog)
    return True


def open_file(path, frame=None):
    """File > Open... of path; returns once the dialog has gone."""
    wait_gone(file_dialog("o", path, frame))


def straight(start, end, steps):
    """The points of a straight drag from start to end in steps."""
    return [start] + [(start[0] + (end[0] - start[0]) * i // steps,
                       start[1] + (end[1] - start[1]) * i // steps) for i in range(1, steps + 1)]


def press_and_drag(points, pause=0.02, held=None):
    """The first button pressed at the first point, moved through the
    others a pause apart (the pace of a hand), held (held() is called
    then) and released."""
    xdo("mousemove", "--sync", *points[0])
    xdo("mousedown", 1)
    for point in points[1:]:
        xdo("mousemove", "--sync", *point)
        time.sleep(pause)
    if held:
        held()
    xdo("mouseup", 1)


def click(point):
    xdo("mousemove", "--sync", *point)
    xdo("click", 1)


# --- images ------------------------------------------------------------------

WHITE = (255, 255, 255)


class Image(NamedTuple):
    """RGB pixels, three bytes a pixel, row by row."""

    width: int
    height: int
    pixels: bytes

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def count_row(self, y, x0, x1, rgb):
        return sum(1 for x in range(x0, x1) if self.at(x, y) == rgb)

    def count_column(self, x, y0, y1, rgb):
        return sum(1 for y in range(y0, y1) if self.at(x, y) == rgb)


def read_ppm(path):
    """A binary PPM (P6, maxval 255)."""
    with open(path, "rb") as f:
        return parse_ppm(f.read())


def parse_ppm(data):
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos + 1:pos + 1 + width * height * 3])


def read_ppm_of(png, work):
    """An image file read through a PPM that ImageMagick makes in work."""
    ppm = os.path.join(work, os.path.basename(png) + ".ppm")
    run("convert", png, ppm)
    return read_ppm(ppm)


def read_png(path):
    """8-bit RGB or RGBA, not interlaced: what Qt writes."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert depth == 8 and colour_type in (2, 6) and interlace == 0, header
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    pixels, previous, pos = bytearray(), bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(width):
            pixels += line[x * channels:x * channels + 3]
        previous = line
    return Image(width, height, bytes(pixels))


def shoot(work, name):
    """The whole screen as NAME.png in work."""
    png = os.path.join(work, name + ".png")
    run("import", "-window", "root", png, check=False)
    return png


def screenshot(work, name):
    """The whole screen as NAME.png in work, and its image."""
    png = shoot(work, name)
    ppm = os.path.join(work, name + ".ppm")
    run("convert", png, ppm)
    return png, read_ppm(ppm)


def keep_image(work, name, image):
    """An image taken with grab() as NAME.png in work."""
    ppm = os.path.join(work, name + ".ppm")
    with open(ppm, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (image.width, image.height) + image.pixels)
    png = os.path.join(work, name + ".png")
    run("convert", ppm, png)
    return png


def grab():
    """The whole screen's image, or None where it could not be taken."""
    done = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                          capture_output=True, timeout=PATIENCE)
    if done.returncode != 0 or not done.stdout.startswith(b"P6"):
        return None
    return parse_ppm(done.stdout)


def wait_for_screen(test, timeout=PATIENCE):
    """The first image of the screen test(image) holds for, or None where
    none did before the timeout."""
    shown = []

    def holds():
        image = grab()
        if image is not None and test(image):
            shown[:] = [image]
            return True
        return False

    return shown[0] if wait_until(holds, timeout, interval=0.2) else None


def settled_screen(timeout=PATIENCE, test=None):
    """The screen once it stops changing (two images in a row the same)
    and, with test, test(image) holds for it; the last image taken where
    that did not come before the timeout."""
    images = [None]

    def settled():
        image = grab()
        previous, images[0] = images[0], image
        return (image is not None and previous is not None and
                image.pixels == previous.pixels and (test is None or test(image)))

    wait_until(settled, timeout, interval=0.15)
    return images[0]


def settled_shot(work, name, timeout=PATIENCE):
    """The whole screen as NAME.png in work once it stops changing, and its
    image."""
    settled_screen(timeout)
    return screenshot(work, name)


def white_area(image):
    """The largest white rectangle found by the longest white run of any
    row, grown up and down while the same run stays white: the empty
    client area of the drawing window."""
    width, height, pixels = image

    def white(x, y):
        i = (y * width + x) * 3
        return pixels[i:i + 3] == b"\xff\xff\xff"

    best = (0, 0, 0, 0)  # length, y, x0, x1
    for y in range(0, height, 2):
        run_start = None
        for x in range(width + 1):
            if x < width and white(x, y):
                if run_start is None:
                    run_start = x
            elif run_start is not None:
                if x - run_start > best[0]:
                    best = (x - run_start, y, run_start, x)
                run_start = None
    length, y, x0, x1 = best
    if length < 100:
        return None

    def row_white(yy):
        return all(white(x, yy) for x in range(x0, x1, 3)) and white(x1 - 1, yy)

    top = y
    while top > 0 and row_white(top - 1):
        top -= 1
    bottom = y
    while bottom + 1 < height and row_white(bottom + 1):
        bottom += 1
    return x0, top, x1, bottom + 1


def empty_drawing_area(work, name="before"):
    """The white area of the empty drawing window on a screenshot NAME.png
    (printed), or None (said) where there is none. Waits for the screen to
    show one and stop changing."""
    settled_screen(test=lambda image: white_area(image) is not None)
    _, image = screenshot(work, name)
    area = white_area(image)
    if area is None:
        print("no empty drawing area on the screen")
    else:
        print("drawing area:", area)
    return area


def area_size(area):
    x0, y0, x1, y1 = area
    return "%dx%d" % (x1 - x0, y1 - y0)


def crop(work, shot_png, area, name):
    """The area of a screenshot as NAME.png in work."""
    out = os.path.join(work, name + ".png")
    run("convert", shot_png, "-crop", "%s+%d+%d" % (area_size(area), area[0], area[1]),
        "+repage", out)
    return out


def differing_pixels(a, b, diff_png):
    """How many pixels of two images differ (-1 where they cannot be
    compared); the difference is drawn in diff_png."""
    compared = run("compare", "-metric", "AE", a, b, diff_png, check=False)
    try:
        return int(float(compared.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1


# --- zoltcli -----------------------------------------------------------------

def render(zoltcli, drawing, png, *options):
    """zoltcli render of the drawing into png; whether it did (said where
    not)."""
    rendered = run(zoltcli, "render", drawing, png, *options, check=False)
    if rendered.returncode != 0:
        print("zoltcli render failed:", rendered.stderr)
        return False
    return True


def screen_against_render(zoltcli, work, area, saved, name, timeout=PATIENCE, options=()):
    """Pixels that differ between the drawing area on a screenshot NAME.png
    and `zoltcli render` of the saved drawing at the area's size (and the
    render options, such as a zoom) (NAME-render.png), or None where the
    render failed. The screen is looked at again until they agree or the
    timeout has passed: the program may still be painting what a closed
    dialog uncovered."""
    render_png = os.path.join(work, name + "-render.png")
    if not render(zoltcli, saved, render_png, "--size", area_size(area), *options):
        return None
    differing = []

    def agree():
        shot_png = shoot(work, name)
        screen_png = crop(work, shot_png, area, name + "-screen")
        differing[:] = [differing_pixels(screen_png, render_png,
                                         os.path.join(work, name + "-diff.png"))]
        return differing[0] == 0

    wait_until(agree, timeout, interval=0.2)
    return differing[0]


def dump(zoltcli, path, *options):
    """The objects `zoltcli dump` lists, one dictionary each."""
    dumped = run(zoltcli, "dump", path, *options)
    return [json.loads(line) for line in dumped.stdout.splitlines() if line.startswith("{")]


def strokes_of(zoltcli, path, *options):
    return [o for o in dump(zoltcli, path, *options) if o["type"] == "stroke"]


# --- drawing files, laid out byte by byte ------------------------------------

def real(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))
    fraction = round((2 * m - 1) * 2**39)
    b = bytes([e + 128]) + fraction.to_bytes(5, "little")
    if v < 0:
        b = b[:5] + bytes([b[5] | 0x80])
    return b


def word(w):
    return struct.pack("<H", w & 0xFFFF)


def base(selected, anchor, bounds):
    """What every object starts with: selected, anchor, centre, bounds."""
    l, t, r, b = bounds
    reals = (anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    return bytes([1 if selected else 0]) + b"".join(real(v) for v in reals)
