"""What the checks that drive the real programs share: running a program
under the display, finding its windows, screenshots and the drawing area on
them, the keyboard's way through menus and the file dialog, comparing the
screen with `zoltcli render`, drawing files laid out byte by byte, and the
outer run that checks the tools and runs the check again under xvfb-run.

Imported by the scripts beside it (and by tests/desktop through its path).
"""
import argparse
import contextlib
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from typing import NamedTuple

SKIP = 77
TOOLS = ["xvfb-run", "xdotool", "import", "convert", "compare"]
SCREEN = "-screen 0 1280x1024x24"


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
    command = ["xvfb-run", "-a", "-s", SCREEN, sys.executable, os.path.abspath(script),
               *sys.argv[1:], "--inner"]
    return subprocess.run(command).returncode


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


# --- programs and windows ----------------------------------------------------

def xdo(*args, check=True):
    return run("xdotool", *args, check=check)


def wait_for_window(name, timeout=20.0, interval=0.2, last=False):
    """The id of a visible window whose name matches (the first one found,
    or the last), or None."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        ids = run("xdotool", "search", "--onlyvisible", "--name", name, check=False).stdout.split()
        if ids:
            return ids[-1] if last else ids[0]
        time.sleep(interval)
    return None


def wait_until(test, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if test():
            return True
        time.sleep(0.2)
    return False


def wait_for_file(path, timeout=10.0):
    return wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, timeout)


class Program:
    """One run of a program under the display in the work folder (its
    home too), its output in NAME.log there, and its frame window "ZOLT"
    (None where it did not appear). Ended when the with block ends."""

    def __init__(self, command, work, name, lang=None, timeout=20.0, last=False):
        env = dict(os.environ, HOME=work)
        env.pop("QT_QPA_PLATFORM", None)
        if lang:
            env["LANG"] = env["LC_ALL"] = lang
        self.log = open(os.path.join(work, name + ".log"), "w")
        self.process = subprocess.Popen(command, cwd=work, env=env, stdout=self.log,
                                        stderr=self.log)
        self.frame = wait_for_window("ZOLT", timeout, last=last)

    def settle(self, seconds=1.0):
        """Give the frame the keyboard and time to draw itself."""
        run("xdotool", "windowfocus", self.frame, check=False)
        time.sleep(seconds)

    def ready(self, seconds=1.0, missing="the frame window did not appear"):
        """Whether the frame appeared (said where not); settled if it did."""
        if self.frame is None:
            print(missing)
            return False
        self.settle(seconds)
        return True

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


# --- the keyboard and the pointer --------------------------------------------

def focus(frame):
    # Without a window manager the keyboard goes where xdotool puts it.
    run("xdotool", "windowfocus", "--sync", frame, check=False)
    time.sleep(0.3)


def keys(frame, *names, pause=0.4):
    focus(frame)
    for name in names:
        xdo("key", "--clearmodifiers", name)
        time.sleep(pause)


def menu(frame, popup_key, *items):
    """The menu of popup_key (alt+f, ...), then its items by their keys."""
    focus(frame)
    xdo("key", "--clearmodifiers", popup_key)
    time.sleep(0.5)
    for item in items:
        xdo("key", item)
        time.sleep(0.3)
    time.sleep(0.5)


def file_dialog(mnemonic, path, frame=None):
    """File menu, the item with this mnemonic (a Save as, c Save as
    PostScript, o Open), then the full name typed over the dialog's, Enter.
    With frame, the frame is given the keyboard first."""
    if frame is not None:
        focus(frame)
    xdo("key", "--clearmodifiers", "alt+f")
    time.sleep(0.5)
    xdo("key", mnemonic)
    time.sleep(1.5)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "20", path)
    time.sleep(0.3)
    xdo("key", "Return")


def save_as(path, frame=None, work=None, settle=0.5):
    """File > Save as... to path; whether the file was written (said where
    not, with a screenshot no-file.png in work when it is given)."""
    file_dialog("a", path, frame)
    if not wait_for_file(path):
        if work:
            screenshot(work, "no-file")
        print("the drawing was not saved to", path)
        return False
    time.sleep(settle)
    return True


def straight(start, end, steps):
    """The points of a straight drag from start to end in steps."""
    return [start] + [(start[0] + (end[0] - start[0]) * i // steps,
                       start[1] + (end[1] - start[1]) * i // steps) for i in range(1, steps + 1)]


def press_and_drag(points, pause=0.02, held=None, settle=0.5):
    """The first button pressed at the first point, moved through the
    others, held (held() is called then) and released."""
    xdo("mousemove", "--sync", *points[0])
    time.sleep(0.2)
    xdo("mousedown", 1)
    for point in points[1:]:
        xdo("mousemove", "--sync", *point)
        time.sleep(pause)
    if held:
        held()
    xdo("mouseup", 1)
    time.sleep(settle)


def click(point, settle=0.7):
    xdo("mousemove", "--sync", *point)
    time.sleep(0.2)
    xdo("click", 1)
    time.sleep(settle)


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
        data = f.read()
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
    (printed), or None (said) where there is none."""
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


def screen_against_render(zoltcli, work, area, saved, name):
    """Pixels that differ between the drawing area on a screenshot NAME.png
    and `zoltcli render` of the saved drawing at the area's size
    (NAME-render.png), or None where the render failed."""
    shot_png, _ = screenshot(work, name)
    screen_png = crop(work, shot_png, area, name + "-screen")
    render_png = os.path.join(work, name + "-render.png")
    if not render(zoltcli, saved, render_png, "--size", area_size(area)):
        return None
    return differing_pixels(screen_png, render_png, os.path.join(work, name + "-diff.png"))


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
