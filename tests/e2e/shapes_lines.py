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
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, WHITE, Program, arguments, base, click, dump,  # noqa: E402
                      empty_drawing_area, menu, press_and_drag, read_png, real, remove, run,
                      save_as, screen_against_render, screenshot, straight, under_display,
                      wait_for_screen, word, work_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "data"))


# --- drawing files, laid out byte by byte ---------------------------------

def colour(c):
    return bytes([c[0], c[1], c[2], 0])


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


def render(zoltcli, drawing, png, *options):
    done = run(zoltcli, "render", drawing, png, *options, check=False)
    if done.returncode != 0:
        raise RuntimeError("zoltcli render failed: " + done.stderr)
    return read_png(png)


# --- render checks ---------------------------------------------------------

RED, BLUE, GREEN, YELLOW = (255, 0, 0), (0, 0, 255), (0, 128, 0), (255, 255, 0)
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


def render_checks(args):
    failures = []
    with work_folder(args.keep, "zolt-render-") as work:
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
        elif read_png(golden) != actual:
            beside = golden[:-len(".png")] + ".actual.png"
            shutil.copyfile(actual_png, beside)
            failures.append("every-kind.zld renders differently from %s; the render is in %s" %
                            (golden, beside))
    for f in failures:
        print(f)
    return 1 if failures else 0


# --- the real program under Xvfb -------------------------------------------

def choose_tool(frame, letter):
    menu(frame, "alt+t", letter)


def drag(frm, to, steps=12):
    press_and_drag(straight(frm, to, steps))


def gui_inner(args):
    with work_folder(args.keep, "zolt-e2e-shapes-") as work:
        saved = os.path.join(work, "shapes.zld")
        remove(saved)
        with Program([args.zolt], work, "draw") as zolt:
            if not zolt.ready():
                return 1
            area = draw_and_save(args, work, zolt.frame, saved)
            if area is None:
                return 1
        with Program([args.zolt, saved], work, "reopened") as reopened:
            if not reopened.ready(missing="the reopened frame window did not appear"):
                return 1
            return check_reopened(args, work, area, saved)


def draw_and_save(args, work, frame, saved):
    """The drawing area where a rectangle, an ellipse and a line were drawn
    and saved, the screen showing what zoltcli renders; None where not."""
    area = empty_drawing_area(work)
    if area is None:
        return None
    x0, y0, _, _ = area

    choose_tool(frame, "r")
    drag((x0 + 40, y0 + 40), (x0 + 160, y0 + 110))
    choose_tool(frame, "e")
    # Up and to the left: the ellipse's corners come out ordered.
    drag((x0 + 330, y0 + 150), (x0 + 200, y0 + 50))
    choose_tool(frame, "l")
    drag((x0 + 60, y0 + 200), (x0 + 300, y0 + 260))
    # A click with the line tool adds nothing.
    click((x0 + 400, y0 + 100))

    if not save_as(saved, work=work):
        return None
    types = [o["type"] for o in dump(args.zoltcli, saved)]
    if types != ["rectangle", "ellipse", "line"]:
        print("the saved drawing holds", types, "not a rectangle, an ellipse and a line")
        return None
    differing = screen_against_render(args.zoltcli, work, area, saved, "drawn")
    print("pixels that differ after drawing:", differing)
    if differing != 0:
        print("screen and render differ after drawing; see", work)
        return None
    return area


def check_reopened(args, work, area, saved):
    # The new program opens its window where the first one was; the
    # drawing fills the area now, so it is checked, not searched for.
    x0, y0, x1, y1 = area

    def where_it_was(shown):
        return (shown.at(x0, y0) == WHITE and shown.at(x1 - 1, y1 - 1) == WHITE and
                shown.at(x0 - 1, y0) != WHITE and shown.at(x1, y1 - 1) != WHITE)

    wait_for_screen(where_it_was)
    _, shown = screenshot(work, "reopened-whole")
    if not where_it_was(shown):
        print("the reopened drawing window is not where the first one was")
        return 1
    differing = screen_against_render(args.zoltcli, work, area, saved, "reopened")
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


def main():
    parser = arguments(None, keep="directory to keep the images in")
    parser.add_argument("mode", choices=["render", "gui"])
    parser.add_argument("--zolt", type=os.path.abspath)
    parser.add_argument("--update", action="store_true", help="render: write the golden image")
    args = parser.parse_args()
    if args.mode == "render":
        return render_checks(args)
    return under_display(__file__, args, gui_inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
