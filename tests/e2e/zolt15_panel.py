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
import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, WHITE, Program, arguments, keep_image, remove, run,  # noqa: E402
                      save_as, screenshot, settled_shot, strokes_of, under_display,
                      wait_for_screen, work_folder, xdo)

SHRINK = 5
HOLD_SECONDS = 1.0
FACE = (0xc0, 0xc0, 0xc0)
RED = (0xff, 0x00, 0x00)

# A stroke with the default brush, drawn in the 1.5 program's drawing area.
STROKE_SCRIPT = "".join(
    "%s %d %d %d\n" % ("down" if i == 0 else "up" if i == 20 else "move",
                       1000 + 40 * i, 400 + 10 * i, 300 + (i * i) // 4)
    for i in range(21))


def client_origin(image):
    """The main window's client area starts below the menu bar, where the
    panel's first button begins (its face is grey, its top edge light)."""
    for y in range(image.height):
        if image.at(10, y) == FACE:
            return 0, y - 1
    return None


def button_rect(size, b):
    column, row = b % 2, b // 2
    return size * column, size * row, size * (column + 1), size * (row + 1)


def count_pixels(image, rect, test):
    x0, y0, x1, y1 = rect
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(image.at(x, y)))


def strokes_15(zoltcli, path):
    return strokes_of(zoltcli, path, "--edition", "15")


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
    found = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if max(image.at(x, y)) < 96]
    if not found:
        return None, 0
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1), len(found)


def check_held(shot, origin, size, quiet=False):
    """The shrink button shows its red frame, and the hint is written below
    the drawing area (what was found is printed unless quiet)."""
    say = (lambda *_: None) if quiet else print
    ox, oy = origin
    bx0, by0, bx1, by1 = button_rect(size, SHRINK)
    red = count_pixels(shot, (ox + bx0, oy + by0, ox + bx1, oy + by1), lambda p: p == RED)
    say("red pixels in the shrink button:", red)
    if red < 4 * (size - 6):
        say("the pressed button shows no red frame")
        return False
    width, height, _ = shot
    # The drawing area ends 15 pixels above the client area's bottom.
    box, ink = ink_box(shot, (ox, height - 15, width, height))
    say("the hint's ink below the drawing area:", box, "(%d pixels)" % ink)
    if ink < 100:
        say("no hint text below the drawing area")
        return False
    return True


def inner(args):
    with work_folder(args.keep, "zolt-e2e-panel-") as work:
        source = make_fixture(args, work)
        if source is None:
            return 1
        original = strokes_15(args.zoltcli, source)
        if len(original) != 1 or not original[0]["selected"]:
            print("the fixture is not one selected stroke:", original)
            return 1
        saved = os.path.join(work, "shrunk.zld")
        remove(saved)
        with Program([args.zolt15, source], work, "zolt15") as zolt15:
            if not zolt15.ready(missing="the main window did not appear"):
                return 1
            if not hold_shrink(work):
                return 1
            if not save_as(saved, zolt15.frame, work):
                return 1
            return check_shrunk(original[0], strokes_15(args.zoltcli, saved))


def hold_shrink(work):
    """Hold the shrink button for about a second; whether it showed itself
    pressed and the hint while held."""
    wait_for_screen(lambda image: client_origin(image) is not None)
    _, start = screenshot(work, "start")
    origin = client_origin(start)
    if origin is None:
        print("no button panel on the screen")
        return False
    size = (start.height - origin[1]) // 13 - 3
    ox, oy = origin
    print("client origin:", origin, "button size:", size)
    if start.at(ox + 2 * size + 2, oy + size // 2) != WHITE:
        print("the drawing area does not start right of the panel")
        return False

    bx0, by0, bx1, by1 = button_rect(size, SHRINK)
    xdo("mousemove", "--sync", ox + (bx0 + bx1) // 2, oy + (by0 + by1) // 2)
    pressed_at = time.time()
    xdo("mousedown", 1)
    # The screen is looked at while the button is held, until it shows the
    # button pressed and the hint or the hold is over; the last look counts.
    shots = []

    def shows_pressed(image):
        shots[:] = [image]
        return check_held(image, origin, size, quiet=True)

    wait_for_screen(shows_pressed, timeout=HOLD_SECONDS)
    time.sleep(max(0.0, HOLD_SECONDS - (time.time() - pressed_at)))
    xdo("mouseup", 1)
    print("held for %.2f s" % (time.time() - pressed_at))
    if not shots:
        print("no screenshot while the button was held")
        return False
    held = shots[-1]
    keep_image(work, "held", held)
    settled_shot(work, "released")
    return check_held(held, origin, size)


def check_shrunk(original, strokes):
    """0 where the one stroke shrank a little about its centre and stayed
    selected, else 1."""
    if len(strokes) != 1:
        print("expected the one stroke, found", len(strokes))
        return 1
    before, after = original["bounds"], strokes[0]["bounds"]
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


def main():
    parser = arguments("zolt15")
    parser.add_argument("--empty", required=True, type=os.path.abspath, help="an empty drawing")
    return under_display(__file__, parser.parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
