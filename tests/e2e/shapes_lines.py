#!/usr/bin/env python3
"""Shapes and lines as the real programs paint them.

  render   Paint drawings of shapes and lines written byte by byte with
           `zoltcli render` and check the fill, the outline widths, the
           rounded corners and the line width pixel by pixel; then compare
           the render of tests/data/every-kind.zld with its golden image
           (named by the render's parameters; the actual image is saved
           beside the golden when they differ, --update writes the golden).
  gui      Draw a rectangle, an ellipse and a line with the tools of the
           real zolt under Xvfb, save the drawing through the file dialog,
           open it again in a new zolt, and compare the drawing area on the
           screen with `zoltcli render` of the saved file each time.

Exit codes: 0 pass, 1 fail, 77 skipped (gui: no Xvfb, xdotool or ImageMagick).
"""
import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "data"))


def run(*args, check=True, **kw):
    return subprocess.run([str(a) for a in args], check=check, capture_output=True, text=True,
                          **kw)


# --- drawing files, laid out byte by byte ---------------------------------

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


def colour(c):
    return bytes([c[0], c[1], c[2], 0])


def base(selected, anchor, bounds):
    l, t, r, b = bounds
    reals = (anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    return bytes([1 if selected else 0]) + b"".join(real(v) for v in reals)


RECT, ROUND_RECT, ELLIPSE, LINE = 103, 104, 105, 106


def shape(kind, first, second, size, line_colour, fill=None, selected=False):
    w = max(size, 0) / 2
    bounds = (first[0] - w, first[1] - w, second[0] + w, second[1] + w)
    body = base(selected, first, bounds)
    body += b"".join(real(v) for v in (*first, *second, size))
    body += colour(line_colour) + bytes([1 if fill else 0]) + colour(fill or (255, 255, 255))
    return word(kind) + body


def line(start, end, size, line_colour, selected=False):
    w = max(size, 0) / 2
    bounds = (min(start[0], end[0]) - w, min(start[1], end[1]) - w,
              max(start[0], end[0]) + w, max(start[1], end[1]) + w)
    body = base(selected, start, bounds)
    body += b"".join(real(v) for v in (*start, *end, size)) + colour(line_colour)
    return word(LINE) + body


# --- images ----------------------------------------------------------------

class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def count_row(self, y, x0, x1, rgb):
        return sum(1 for x in range(x0, x1) if self.at(x, y) == rgb)

    def count_column(self, x, y0, y1, rgb):
        return sum(1 for y in range(y0, y1) if self.at(x, y) == rgb)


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
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line_bytes = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line_bytes[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line_bytes[i] = (line_bytes[i] + a) & 255
            elif kind == 2:
                line_bytes[i] = (line_bytes[i] + b) & 255
            elif kind == 3:
                line_bytes[i] = (line_bytes[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line_bytes[i] = (line_bytes[i] + pred) & 255
        rows.append(bytes(line_bytes))
        previous = line_bytes
    pixels = bytearray()
    for row in rows:
        for x in range(width):
            pixels += row[x * channels:x * channels + 3]
    return Image(width, height, bytes(pixels))


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos + 1:pos + 1 + width * height * 3])


def render(zoltcli, drawing, png, *options):
    done = run(zoltcli, "render", drawing, png, *options, check=False)
    if done.returncode != 0:
        raise RuntimeError("zoltcli render failed: " + done.stderr)
    return read_png(png)


# --- render checks ---------------------------------------------------------

WHITE, RED, BLUE, GREEN, YELLOW = (255, 255, 255), (255, 0, 0), (0, 0, 255), (0, 128, 0), (255, 255, 0)
BLACK, CYAN, MAGENTA = (0, 0, 0), (0, 255, 255), (255, 0, 255)

CHECK_DRAWING = b"".join([
    shape(RECT, (20, 20), (80, 60), 4, RED, fill=BLUE),
    shape(RECT, (100, 20), (160, 60), 7, RED),
    shape(RECT, (180, 20), (240, 60), 1, RED),
    # Only a file holds a size below 0: it paints as 0, a one-pixel pen.
    shape(RECT, (260, 20), (300, 60), -5, RED),
    # Corner ellipses round((100 + 50) / 2 * 0.2) = 15 wide and high.
    shape(ROUND_RECT, (20, 90), (120, 140), 1, GREEN, fill=YELLOW),
    shape(ELLIPSE, (140, 90), (220, 150), 3, BLACK, fill=CYAN),
    line((20, 170), (300, 170), 6, MAGENTA),
    word(0),
])

# (what, x, y, expected colour)
PIXELS = [
    ("filled rectangle inside", 50, 40, BLUE),
    ("filled rectangle outline", 20, 40, RED),
    ("filled rectangle corner", 20, 20, RED),
    ("hollow rectangle inside", 130, 40, WHITE),
    ("rounded corner cut off", 20, 90, WHITE),
    ("rounded corner, 3 down", 20, 93, WHITE),
    ("rounded rectangle, 10 down the left edge", 20, 100, GREEN),
    ("rounded rectangle, middle of the top edge", 70, 90, GREEN),
    ("rounded rectangle inside", 70, 115, YELLOW),
    ("ellipse's box corner", 140, 90, WHITE),
    ("ellipse inside", 180, 120, CYAN),
    ("ellipse's left end", 140, 120, BLACK),
    ("ellipse's top end", 180, 90, BLACK),
    ("beside the line", 160, 160, WHITE),
]

# (what, row or column, fixed coordinate, from, to, colour, pixels expected)
WIDTHS = [
    ("left edge of size 4", "row", 40, 10, 30, RED, 4),
    ("right edge of size 4", "row", 40, 70, 90, RED, 4),
    ("left edge of size 7", "row", 40, 90, 110, RED, 7),
    ("left edge of size 1", "row", 40, 170, 190, RED, 1),
    ("left edge of size -5", "row", 40, 250, 270, RED, 1),
    ("line of size 6", "column", 160, 160, 180, MAGENTA, 6),
    ("ellipse's left end, size 3", "row", 120, 130, 150, BLACK, 3),
]


def golden_name(drawing, size, scroll, background):
    stem = os.path.splitext(os.path.basename(drawing))[0]
    return "%s_%dx%d_scroll%d,%d_bg%d.png" % (stem, size[0], size[1], scroll[0], scroll[1],
                                             background)


def same_pixels(a, b):
    return a.width == b.width and a.height == b.height and a.pixels == b.pixels


def render_checks(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-render-")
    os.makedirs(work, exist_ok=True)
    failures = []
    try:
        drawing = os.path.join(work, "checks.zld")
        with open(drawing, "wb") as f:
            f.write(CHECK_DRAWING)
        image = render(args.zoltcli, drawing, os.path.join(work, "checks.png"), "--size",
                       "320x200")
        for what, x, y, expected in PIXELS:
            if image.at(x, y) != expected:
                failures.append("%s (%d, %d): %s, not %s" % (what, x, y, image.at(x, y), expected))
        for what, kind, fixed, lo, hi, rgb, expected in WIDTHS:
            counted = (image.count_row(fixed, lo, hi, rgb) if kind == "row" else
                       image.count_column(fixed, lo, hi, rgb))
            if counted != expected:
                failures.append("%s: %d pixels wide, not %d" % (what, counted, expected))

        # The golden image of every kind, in a window of the default size.
        size, scroll, background = (640, 480), (0, 0), 0
        every = os.path.join(DATA, "every-kind.zld")
        golden = os.path.join(DATA, "render", golden_name(every, size, scroll, background))
        actual_png = os.path.join(work, "every-kind.png")
        actual = render(args.zoltcli, every, actual_png, "--size", "%dx%d" % size, "--scroll",
                        "%d,%d" % scroll, "--background", background)
        if args.update:
            os.makedirs(os.path.dirname(golden), exist_ok=True)
            shutil.copyfile(actual_png, golden)
            print("wrote", golden)
        elif not os.path.exists(golden):
            failures.append("no golden image " + golden)
        elif not same_pixels(read_png(golden), actual):
            beside = golden[:-len(".png")] + ".actual.png"
            shutil.copyfile(actual_png, beside)
            failures.append("every-kind.zld renders differently from %s; the render is in %s" %
                            (golden, beside))
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print(f)
    return 1 if failures else 0


# --- the real program under Xvfb -------------------------------------------

GUI_TOOLS = ["xvfb-run", "xdotool", "import", "convert", "compare"]


def xdo(*args):
    return run("xdotool", *args)


def screenshot(work, name):
    png = os.path.join(work, name + ".png")
    run("import", "-window", "root", png)
    ppm = os.path.join(work, name + ".ppm")
    run("convert", png, ppm)
    return png, read_ppm(ppm)


def white_area(image):
    """The largest white rectangle around the longest white run of a row:
    the drawing area of the one drawing window."""
    best = (0, 0, 0, 0)
    for y in range(0, image.height, 2):
        start = None
        for x in range(image.width + 1):
            if x < image.width and image.at(x, y) == WHITE:
                if start is None:
                    start = x
            elif start is not None:
                if x - start > best[0]:
                    best = (x - start, y, start, x)
                start = None
    length, y, x0, x1 = best
    if length < 100:
        return None

    def row_white(yy):
        return all(image.at(x, yy) == WHITE for x in range(x0, x1, 3)) and \
            image.at(x1 - 1, yy) == WHITE

    top, bottom = y, y
    while top > 0 and row_white(top - 1):
        top -= 1
    while bottom + 1 < image.height and row_white(bottom + 1):
        bottom += 1
    return x0, top, x1, bottom + 1


def wait_for_window(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    return None


def wait_for_file(path, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            return True
        time.sleep(0.2)
    return False


class Zolt:
    """One run of the real program, its window found and focused."""

    def __init__(self, args, work, name, *files):
        env = dict(os.environ, HOME=work)
        env.pop("QT_QPA_PLATFORM", None)
        self.log = open(os.path.join(work, name + ".log"), "w")
        self.process = subprocess.Popen([args.zolt, *files], cwd=work, env=env, stdout=self.log,
                                        stderr=self.log)
        self.frame = wait_for_window("ZOLT")
        if self.frame is not None:
            run("xdotool", "windowfocus", self.frame, check=False)
            time.sleep(1.0)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


def choose_tool(letter):
    xdo("key", "--clearmodifiers", "alt+t")
    time.sleep(0.4)
    xdo("key", letter)
    time.sleep(0.4)


def drag(frm, to, steps=12):
    xdo("mousemove", "--sync", *frm)
    time.sleep(0.2)
    xdo("mousedown", "1")
    for i in range(1, steps + 1):
        xdo("mousemove", "--sync", frm[0] + (to[0] - frm[0]) * i // steps,
            frm[1] + (to[1] - frm[1]) * i // steps)
        time.sleep(0.02)
    xdo("mouseup", "1")
    time.sleep(0.4)


def compare_with_render(args, work, name, area, saved):
    """Pixels that differ between the drawing area on the screen and the
    render of the saved file (or None when the render failed)."""
    x0, y0, x1, y1 = area
    shot_png, _ = screenshot(work, name)
    size = "%dx%d" % (x1 - x0, y1 - y0)
    screen_png = os.path.join(work, name + "-screen.png")
    run("convert", shot_png, "-crop", "%s+%d+%d" % (size, x0, y0), "+repage", screen_png)
    render_png = os.path.join(work, name + "-render.png")
    rendered = run(args.zoltcli, "render", saved, render_png, "--size", size, check=False)
    if rendered.returncode != 0:
        print("zoltcli render failed:", rendered.stderr)
        return None
    compared = run("compare", "-metric", "AE", screen_png, render_png,
                   os.path.join(work, name + "-diff.png"), check=False)
    return int(float(compared.stderr.split()[0]))


def gui_inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-shapes-")
    os.makedirs(work, exist_ok=True)
    saved = os.path.join(work, "shapes.zld")
    if os.path.exists(saved):
        os.remove(saved)
    zolt = Zolt(args, work, "draw")
    try:
        if zolt.frame is None:
            print("the frame window did not appear")
            return 1
        _, before = screenshot(work, "before")
        area = white_area(before)
        if area is None:
            print("no empty drawing area on the screen")
            return 1
        x0, y0, _, _ = area
        print("drawing area:", area)

        choose_tool("r")
        drag((x0 + 40, y0 + 40), (x0 + 160, y0 + 110))
        choose_tool("e")
        # Up and to the left: the ellipse's corners come out ordered.
        drag((x0 + 330, y0 + 150), (x0 + 200, y0 + 50))
        choose_tool("l")
        drag((x0 + 60, y0 + 200), (x0 + 300, y0 + 260))
        # A click with the line tool adds nothing.
        xdo("mousemove", "--sync", x0 + 400, y0 + 100)
        xdo("click", "1")
        time.sleep(0.4)

        xdo("key", "--clearmodifiers", "alt+f")
        time.sleep(0.5)
        xdo("key", "a")
        time.sleep(1.5)
        xdo("key", "ctrl+a")
        xdo("type", "--delay", "20", saved)
        time.sleep(0.3)
        xdo("key", "Return")
        if not wait_for_file(saved):
            screenshot(work, "no-file")
            print("the drawing was not saved to", saved)
            return 1
        time.sleep(1.0)

        dumped = run(args.zoltcli, "dump", saved).stdout.splitlines()
        types = [d.split('"')[3] for d in dumped if d.startswith('{"type"')]
        if types != ["rectangle", "ellipse", "line"]:
            print("the saved drawing holds", types, "not a rectangle, an ellipse and a line")
            return 1
        differing = compare_with_render(args, work, "drawn", area, saved)
        print("pixels that differ after drawing:", differing)
        if differing != 0:
            print("screen and render differ after drawing; see", work)
            return 1
    finally:
        zolt.close()

    reopened = Zolt(args, work, "reopened", saved)
    try:
        if reopened.frame is None:
            print("the reopened frame window did not appear")
            return 1
        # The new program opens its window where the first one was; the
        # drawing fills the area now, so it is checked, not searched for.
        _, shown = screenshot(work, "reopened-whole")
        x0, y0, x1, y1 = area
        if not (shown.at(x0, y0) == WHITE and shown.at(x1 - 1, y1 - 1) == WHITE and
                shown.at(x0 - 1, y0) != WHITE and shown.at(x1, y1 - 1) != WHITE):
            print("the reopened drawing window is not where the first one was")
            return 1
        differing = compare_with_render(args, work, "reopened", area, saved)
        print("pixels that differ after reopening:", differing)
        if differing != 0:
            print("screen and render differ after reopening; see", work)
            return 1
        render_image = read_png(os.path.join(work, "reopened-render.png"))
        if BLACK not in {render_image.at(x, y) for x in range(0, render_image.width, 2)
                         for y in range(0, render_image.height, 2)}:
            print("the render shows none of the objects")
            return 1
        return 0
    finally:
        reopened.close()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["render", "gui"])
    parser.add_argument("--zolt")
    parser.add_argument("--zoltcli", required=True)
    parser.add_argument("--keep", help="directory to keep the images in")
    parser.add_argument("--update", action="store_true", help="render: write the golden image")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    args.zoltcli = os.path.abspath(args.zoltcli)
    if args.zolt:
        args.zolt = os.path.abspath(args.zolt)
    if args.keep:
        args.keep = os.path.abspath(args.keep)
    if args.mode == "render":
        return render_checks(args)
    if args.inner:
        return gui_inner(args)
    missing = [t for t in GUI_TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return SKIP
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
               os.path.abspath(__file__), "gui", "--inner", "--zolt", args.zolt, "--zoltcli",
               args.zoltcli]
    if args.keep:
        command += ["--keep", args.keep]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
