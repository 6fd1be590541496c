#!/usr/bin/env python3
"""Hold a panel button in the real zolt15 under Xvfb: open a drawing of one
selected stroke (drawn beforehand with `zoltcli edit --edition 15`), hold
the shrink button down for about a second, save with File > Save as, and
check with `zoltcli dump --edition 15` that the stroke shrank about its
centre. A screenshot is taken while the button is held: it must show the
button's red frame and the hint text below the drawing area (where it
stands and how much of it shows is printed). The screenshots are kept
with --keep.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_save_compare import (SKIP, TOOLS, run, save_as_dialog, screenshot,  # noqa: E402
                               wait_for_file, wait_for_window, xdo)

SHRINK = 5
HOLD_SECONDS = 1.0
FACE = b"\xc0\xc0\xc0"
WHITE = b"\xff\xff\xff"
RED = b"\xff\x00\x00"

# A stroke with the default brush, drawn in the 1.5 program's drawing area.
STROKE_SCRIPT = "".join(
    "%s %d %d %d\n" % ("down" if i == 0 else "up" if i == 20 else "move",
                       1000 + 40 * i, 400 + 10 * i, 300 + (i * i) // 4)
    for i in range(21))


def pixel(image, x, y):
    width, _, pixels = image
    i = (y * width + x) * 3
    return pixels[i:i + 3]


def client_origin(image):
    """The main window's client area starts below the menu bar, where the
    panel's first button begins (its face is grey, its top edge light)."""
    _, height, _ = image
    for y in range(height):
        if pixel(image, 10, y) == FACE:
            return 0, y - 1
    return None


def button_rect(size, b):
    column, row = b % 2, b // 2
    return size * column, size * row, size * (column + 1), size * (row + 1)


def count_pixels(image, rect, test):
    x0, y0, x1, y1 = rect
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(pixel(image, x, y)))


def strokes_of(zoltcli, path):
    dumped = run(zoltcli, "dump", path, "--edition", "15")
    return [json.loads(line) for line in dumped.stdout.splitlines()
            if line.startswith("{") and '"stroke"' in line]


def make_fixture(args, work):
    script = os.path.join(work, "stroke.txt")
    with open(script, "w") as f:
        f.write(STROKE_SCRIPT)
    source = os.path.join(work, "one.zld")
    made = run(args.zoltcli, "edit", "--edition", "15", args.empty, source, script, check=False)
    if made.returncode != 0:
        print("zoltcli edit could not draw the fixture:", made.stderr)
        return None
    return source


def ink_box(image, rect):
    """The bounding box of the dark pixels in rect, and how many there are."""
    x0, y0, x1, y1 = rect
    found = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if max(pixel(image, x, y)) < 96]
    if not found:
        return None, 0
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1), len(found)


def check_held(shot, origin, size):
    """The shrink button shows its red frame, and the hint is written below
    the drawing area."""
    ox, oy = origin
    bx0, by0, bx1, by1 = button_rect(size, SHRINK)
    red = count_pixels(shot, (ox + bx0, oy + by0, ox + bx1, oy + by1), lambda p: p == RED)
    print("red pixels in the shrink button:", red)
    if red < 4 * (size - 6):
        print("the pressed button shows no red frame")
        return False
    width, height, _ = shot
    # The drawing area ends 15 pixels above the client area's bottom.
    box, ink = ink_box(shot, (ox, height - 15, width, height))
    print("the hint's ink below the drawing area:", box, "(%d pixels)" % ink)
    if ink < 100:
        print("no hint text below the drawing area")
        return False
    return True


def inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-panel-")
    os.makedirs(work, exist_ok=True)
    source = make_fixture(args, work)
    if source is None:
        return 1
    original = strokes_of(args.zoltcli, source)
    if len(original) != 1 or not original[0]["selected"]:
        print("the fixture is not one selected stroke:", original)
        return 1
    saved = os.path.join(work, "shrunk.zld")
    if os.path.exists(saved):
        os.remove(saved)
    env = dict(os.environ, HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(work, "zolt15.log"), "w")
    app = subprocess.Popen([args.zolt15, source], cwd=work, env=env, stdout=log, stderr=log)
    try:
        window = wait_for_window("ZOLT")
        if window is None:
            print("the main window did not appear")
            return 1
        run("xdotool", "windowfocus", window, check=False)
        time.sleep(1.5)
        _, start = screenshot(work, "start")
        origin = client_origin(start)
        if origin is None:
            print("no button panel on the screen")
            return 1
        _, height, _ = start
        size = (height - origin[1]) // 13 - 3
        ox, oy = origin
        print("client origin:", origin, "button size:", size)
        if pixel(start, ox + 2 * size + 2, oy + size // 2) != WHITE:
            print("the drawing area does not start right of the panel")
            return 1

        bx0, by0, bx1, by1 = button_rect(size, SHRINK)
        xdo("mousemove", "--sync", ox + (bx0 + bx1) // 2, oy + (by0 + by1) // 2)
        time.sleep(0.3)
        pressed_at = time.time()
        xdo("mousedown", 1)
        time.sleep(0.5)
        _, held = screenshot(work, "held")
        time.sleep(max(0.0, HOLD_SECONDS - (time.time() - pressed_at)))
        xdo("mouseup", 1)
        print("held for %.2f s" % (time.time() - pressed_at))
        time.sleep(0.8)
        screenshot(work, "released")
        if not check_held(held, origin, size):
            return 1

        save_as_dialog(window, "a", saved)
        if not wait_for_file(saved):
            screenshot(work, "no-file")
            print("the drawing was not saved to", saved)
            return 1
        time.sleep(0.5)
        strokes = strokes_of(args.zoltcli, saved)
        if len(strokes) != 1:
            print("expected the one stroke, found", len(strokes))
            return 1
        before, after = original[0]["bounds"], strokes[0]["bounds"]
        print("bounds before:", before, "after:", after)
        widths = [b[2] - b[0] for b in (before, after)]
        heights = [b[3] - b[1] for b in (before, after)]
        if not (widths[1] < widths[0] and heights[1] < heights[0]):
            print("the stroke did not shrink")
            return 1
        # About a second at 200 ms a tick: a few ticks of 2 units each.
        if not 2 <= widths[0] - widths[1] <= 20:
            print("the width changed by", widths[0] - widths[1], "units")
            return 1
        for axis in (0, 1):
            moved = (after[axis] + after[axis + 2]) / 2 - (before[axis] + before[axis + 2]) / 2
            if abs(moved) > 1.5:
                print("the stroke's centre moved by", moved, "on axis", axis)
                return 1
        if not strokes[0]["selected"]:
            print("the shrunk stroke should stay selected")
            return 1
        return 0
    finally:
        app.terminate()
        try:
            app.wait(timeout=5)
        except subprocess.TimeoutExpired:
            app.kill()
        log.close()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zolt15", required=True)
    parser.add_argument("--zoltcli", required=True)
    parser.add_argument("--empty", required=True, help="an empty drawing")
    parser.add_argument("--keep", help="directory to keep the screenshots in")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    for name in ("zolt15", "zoltcli", "empty"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    if args.keep:
        args.keep = os.path.abspath(args.keep)
    if args.inner:
        return inner(args)
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return SKIP
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
               sys.executable, os.path.abspath(__file__), "--inner",
               "--zolt15", args.zolt15, "--zoltcli", args.zoltcli, "--empty", args.empty]
    if args.keep:
        command += ["--keep", args.keep]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
