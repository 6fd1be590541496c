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
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from draw_save_compare import (run, save_as_dialog, screenshot, wait_for_file, wait_for_window,
                               white_area, xdo)

SKIP = 77
TOOLS = ["xvfb-run", "xdotool", "import", "convert", "compare"]


def dump(args, path):
    out = run(args.zoltcli, "dump", path).stdout
    return [json.loads(line) for line in out.splitlines()]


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


def menu(frame, popup_key, *keys):
    run("xdotool", "windowfocus", "--sync", frame, check=False)
    time.sleep(0.3)
    xdo("key", "--clearmodifiers", popup_key)
    time.sleep(0.5)
    for key in keys:
        xdo("key", key)
        time.sleep(0.3)
    time.sleep(0.5)


def click(origin, point):
    xdo("mousemove", "--sync", origin[0] + point[0], origin[1] + point[1])
    time.sleep(0.2)
    xdo("click", 1)
    time.sleep(0.7)


def save(frame, path):
    if os.path.exists(path):
        os.remove(path)
    save_as_dialog(frame, "a", path)
    if not wait_for_file(path):
        raise RuntimeError("the drawing was not saved to " + path)
    time.sleep(0.5)


def same_as_render(args, work, area, saved, name):
    """Whether the drawing area on the screen is what zoltcli renders."""
    x0, y0, x1, y1 = area
    shot_png, _ = screenshot(work, name)
    size = "%dx%d" % (x1 - x0, y1 - y0)
    screen_png = os.path.join(work, name + "-area.png")
    run("convert", shot_png, "-crop", "%s+%d+%d" % (size, x0, y0), "+repage", screen_png)
    render_png = os.path.join(work, name + "-render.png")
    run(args.zoltcli, "render", saved, render_png, "--size", size)
    compared = run("compare", "-metric", "AE", screen_png, render_png,
                   os.path.join(work, name + "-diff.png"), check=False)
    differing = int(float(compared.stderr.split()[0]))
    print(name + ": pixels that differ from the render:", differing)
    return differing == 0


def dotted_line_shown(image, origin, mark):
    """Along the mark's nib, inside the black ribbon, the dotted line shows
    white (the complement of black) pixels between black ones."""
    width, _, pixels = image
    x1, y1, x2, y2 = (round(v) for v in mark[:4])
    steps = max(abs(x2 - x1), abs(y2 - y1))
    colours = set()
    for i in range(1, steps):
        x = origin[0] + round(x1 + (x2 - x1) * i / steps)
        y = origin[1] + round(y1 + (y2 - y1) * i / steps)
        at = (y * width + x) * 3
        colours.add(pixels[at:at + 3])
    print("colours along the nib:", sorted(c.hex() for c in colours))
    return b"\xff\xff\xff" in colours and b"\x00\x00\x00" in colours


def inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-")
    os.makedirs(work, exist_ok=True)
    saved = os.path.join(work, "strokes.zld")
    env = dict(os.environ, HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(work, "zolt.log"), "w")
    app = subprocess.Popen([args.zolt], cwd=work, env=env, stdout=log, stderr=log)
    try:
        frame = wait_for_window("ZOLT")
        if frame is None:
            print("the frame window did not appear")
            return 1
        run("xdotool", "windowfocus", frame, check=False)
        time.sleep(1.0)
        _, before = screenshot(work, "before")
        area = white_area(before)
        if area is None:
            print("no empty drawing area on the screen")
            return 1
        origin = area[:2]
        print("drawing area:", area)

        # A stroke with the default calligraphic brush.
        start = (origin[0] + 60, origin[1] + 60)
        xdo("mousemove", "--sync", *start)
        time.sleep(0.2)
        xdo("mousedown", 1)
        for i in range(1, 41):
            xdo("mousemove", "--sync", start[0] + 6 * i, start[1] + (i * i) // 16)
            time.sleep(0.02)
        xdo("mouseup", 1)
        time.sleep(0.5)
        save(frame, saved)
        drawn = dump(args, saved)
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
        click(origin, cut_at)
        save(frame, saved)
        parts = dump(args, saved)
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
        xdo("mousemove", "--sync", origin[0] + look_at[0], origin[1] + look_at[1])
        time.sleep(0.2)
        xdo("click", 1)
        dialog = wait_for_window("look at brush mark", timeout=10)
        if dialog is None:
            screenshot(work, "no-look")
            print("the look dialog did not appear")
            return 1
        time.sleep(1.0)
        _, shown = screenshot(work, "look")
        mark = mark_under(parts[1]["marks"], look_at)
        if mark is None or not look_line_matches(mark, values):
            print("zoltcli look does not name the mark under", look_at)
            return 1
        if not dotted_line_shown(shown, origin, mark):
            print("no dotted line over the mark; see", os.path.join(work, "look.png"))
            return 1
        run("xdotool", "windowfocus", "--sync", dialog, check=False)
        xdo("key", "Return")
        time.sleep(1.0)
        if wait_for_window("look at brush mark", timeout=1) is not None:
            print("the look dialog did not close")
            return 1
        if not same_as_render(args, work, area, saved, "after-look"):
            print("the dotted line stayed on the window")
            return 1

        # Join the two parts again: both must be selected.
        menu(frame, "alt+l", "s")
        menu(frame, "alt+t", "j")
        for part in parts:
            anchor = tuple(round(v) for v in part["anchor"])
            click(origin, anchor)
        save(frame, saved)
        joined = dump(args, saved)
        print("after the join:", [len(j["marks"]) for j in joined], "marks")
        if len(joined) != 1 or joined[0]["marks"] != marks:
            print("the join did not give back the drawn stroke")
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
    parser = argparse.ArgumentParser()
    parser.add_argument("--zolt", required=True)
    parser.add_argument("--zoltcli", required=True)
    parser.add_argument("--keep", help="directory to keep the screenshots in")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    args.zolt = os.path.abspath(args.zolt)
    args.zoltcli = os.path.abspath(args.zoltcli)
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
               "--zolt", args.zolt, "--zoltcli", args.zoltcli]
    if args.keep:
        command += ["--keep", args.keep]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
