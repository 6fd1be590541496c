#!/usr/bin/env python3
"""Cut, look at and join strokes in the real zolt under Xvfb.

Draw a stroke, save it, and check with `zoltcli dump`:
- Tools > Cut Stroke and a click on the stroke leave two strokes whose marks
  together are the drawn stroke's;
- Tools > Look at Brush Mark and a click on a stroke show the look dialog
  with the mark's line drawn dotted over the ribbon (screenshot look.png);
  once the dialog is closed the window shows what `zoltcli render` of the
  file shows, so the line is gone;
- Selectors > Select All, Tools > Join Strokes and clicks at the two
  strokes' anchors give one stroke with the drawn stroke's marks again.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, arguments, click, dump, empty_drawing_area,  # noqa: E402
                      menu, press_and_drag, remove, run, save_as, screen_against_render, screenshot,
                      under_display, wait_for_screen, wait_for_window, wait_gone, work_folder, xdo)


def look(args, path, x, y):
    """The look's values at the drawing point, or None where no mark is."""
    done = run(args.zoltcli, "look", path, str(x), str(y), check=False)
    return json.loads(done.stdout) if done.returncode == 0 else None


def point_on(args, path, stroke, fraction):
    """A drawing point on the stroke, near the mark at this fraction of its
    length, where the look finds a mark."""
    marks = stroke["marks"]
    middle = marks[int(len(marks) * fraction)]
    cx = round((middle[0] + middle[2]) / 2)
    cy = round((middle[1] + middle[3]) / 2)
    for radius in range(0, 4):
        for dx in range(-radius, radius + 1):
            for dy in range(-radius, radius + 1):
                if look(args, path, cx + dx, cy + dy) is not None:
                    return cx + dx, cy + dy
    return None


def save(frame, path):
    remove(path)
    if not save_as(path, frame):
        raise RuntimeError("the drawing was not saved to " + path)


def same_as_render(args, work, area, saved, name):
    """Whether the drawing area on the screen is what zoltcli renders."""
    differing = screen_against_render(args.zoltcli, work, area, saved, name)
    print(name + ": pixels that differ from the render:", differing)
    return differing == 0


def dotted_line_shown(image, origin, mark, quiet=False):
    """Along the mark's nib, inside the black ribbon, the dotted line shows
    white (the complement of black) pixels between black ones (the colours
    found are printed unless quiet)."""
    width, _, pixels = image
    x1, y1, x2, y2 = (round(v) for v in mark[:4])
    steps = max(abs(x2 - x1), abs(y2 - y1))
    colours = set()
    for i in range(1, steps):
        x = origin[0] + round(x1 + (x2 - x1) * i / steps)
        y = origin[1] + round(y1 + (y2 - y1) * i / steps)
        at = (y * width + x) * 3
        colours.add(pixels[at:at + 3])
    if not quiet:
        print("colours along the nib:", sorted(c.hex() for c in colours))
    return b"\xff\xff\xff" in colours and b"\x00\x00\x00" in colours


def inner(args):
    with work_folder(args.keep, "zolt-e2e-") as work:
        saved = os.path.join(work, "strokes.zld")
        with Program([args.zolt], work, "zolt") as zolt:
            if not zolt.ready():
                return 1
            return cut_look_join(args, work, zolt.frame, saved)


def cut_look_join(args, work, frame, saved):
    area = empty_drawing_area(work)
    if area is None:
        return 1
    origin = area[:2]

    def at(point):
        return origin[0] + point[0], origin[1] + point[1]

    # A stroke with the default calligraphic brush.
    press_and_drag([at((60 + 6 * i, 60 + (i * i) // 16)) for i in range(41)])
    save(frame, saved)
    drawn = dump(args.zoltcli, saved)
    if len(drawn) != 1:
        print("expected one stroke, found", len(drawn))
        return 1
    marks = drawn[0]["marks"]
    print("marks drawn:", len(marks))
    beside = run(args.zoltcli, "look", saved, "700", "400", check=False)
    if beside.returncode != 1 or beside.stdout:
        print("zoltcli look beside the stroke answered", beside.returncode, beside.stdout)
        return 1

    # Cut it in the middle.
    cut_at = point_on(args, saved, drawn[0], 0.5)
    if cut_at is None:
        print("no point on the stroke to cut at")
        return 1
    # Tools: "Cu&t Stroke" shares its mnemonic with "&Text Line", so the
    # second t reaches it; Return chooses it.
    menu(frame, "alt+t", "t", "t", "Return")
    click(at(cut_at))
    save(frame, saved)
    parts = dump(args.zoltcli, saved)
    print("after the cut:", [len(p["marks"]) for p in parts], "marks")
    if len(parts) != 2 or parts[0]["marks"] + parts[1]["marks"] != marks:
        print("the cut did not leave two strokes holding the drawn marks")
        return 1
    if not same_as_render(args, work, area, saved, "cut"):
        return 1

    # Look at a mark of the second part.
    look_at = point_on(args, saved, parts[1], 0.5)
    if look_at is None:
        print("no point on the second part to look at")
        return 1
    values = look(args, saved, *look_at)
    print("zoltcli look at", look_at, ":", values)
    menu(frame, "alt+t", "k")
    click(at(look_at))
    dialog = wait_for_window("look at brush mark")
    if dialog is None:
        screenshot(work, "no-look")
        print("the look dialog did not appear")
        return 1
    mark = mark_under(parts[1]["marks"], look_at)
    if mark is None or not look_line_matches(mark, values):
        print("zoltcli look does not name the mark under", look_at)
        return 1
    # The line is drawn once the dialog shows: the screen is looked at
    # until it shows it (or the wait gives up).
    wait_for_screen(lambda image: dotted_line_shown(image, origin, mark, quiet=True))
    _, shown = screenshot(work, "look")
    if not dotted_line_shown(shown, origin, mark):
        print("no dotted line over the mark; see", os.path.join(work, "look.png"))
        return 1
    run("xdotool", "windowfocus", "--sync", dialog, check=False)
    xdo("key", "Return")
    if not wait_gone(dialog):
        print("the look dialog did not close")
        return 1
    if not same_as_render(args, work, area, saved, "after-look"):
        print("the dotted line stayed on the window")
        return 1

    # Join the two parts again: both must be selected.
    menu(frame, "alt+l", "s")
    menu(frame, "alt+t", "j")
    for part in parts:
        click(at(tuple(round(v) for v in part["anchor"])))
    save(frame, saved)
    joined = dump(args.zoltcli, saved)
    print("after the join:", [len(j["marks"]) for j in joined], "marks")
    if len(joined) != 1 or joined[0]["marks"] != marks:
        print("the join did not give back the drawn stroke")
        return 1
    return 0


def quad_holds(quad, pixel):
    """The program's hit test: the pixel's centre winds round the quad."""
    px, py = 2 * pixel[0] + 1, 2 * pixel[1] + 1
    winding = 0
    for (ax, ay), (bx, by) in zip(quad, quad[1:] + quad[:1]):
        ax, ay, bx, by = 2 * ax, 2 * ay, 2 * bx, 2 * by
        side = (bx - ax) * (py - ay) - (px - ax) * (by - ay)
        if ay < py:
            if by > py and side > 0:
                winding += 1
        elif by < py and side < 0:
            winding -= 1
    return winding != 0


def mark_under(marks, pixel):
    """The mark the look shows at the pixel: the later mark of the first
    quadrilateral holding it."""
    for previous, mark in zip(marks, marks[1:]):
        quad = [(round(previous[2]), round(previous[3])), (round(mark[2]), round(mark[3])),
                (round(mark[0]), round(mark[1])), (round(previous[0]), round(previous[1]))]
        if quad_holds(quad, pixel):
            return mark
    return None


def look_line_matches(mark, values):
    """Whether the look's values are the mark's size and colour."""
    size = round(((mark[2] - mark[0]) ** 2 + (mark[3] - mark[1]) ** 2) ** 0.5)
    return (size == values["size"] and
            [mark[4], mark[5], mark[6]] == [values["red"], values["green"], values["blue"]])


def main():
    return under_display(__file__, arguments().parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
