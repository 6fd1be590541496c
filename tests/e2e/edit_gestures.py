#!/usr/bin/env python3
"""Edit a drawing in the real zolt under Xvfb: open a drawing of one
selected stroke, copy it and paste it twice with the accelerators, drag the
last copy with the pointer tool, undo the drag, drag it again, and save.
`zoltcli dump` of the saved file must show the copies 12 and 24 pixels on
and the second drag applied once. Screenshots are kept with --keep, one of
them taken while the drag frame is shown.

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
                               wait_for_file, wait_for_window, white_area, xdo)


def open_dialog(frame, path):
    run("xdotool", "windowfocus", "--sync", frame, check=False)
    time.sleep(0.3)
    xdo("key", "--clearmodifiers", "alt+f")
    time.sleep(0.5)
    xdo("key", "o")
    time.sleep(1.5)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "20", path)
    time.sleep(0.3)
    xdo("key", "Return")
    time.sleep(1.0)


def key(frame, *names):
    # Without a window manager the keyboard goes where xdotool puts it.
    run("xdotool", "windowfocus", "--sync", frame, check=False)
    time.sleep(0.3)
    for name in names:
        xdo("key", "--clearmodifiers", name)
        time.sleep(0.4)


def drag(origin, start, end, work=None, shot=None):
    x0, y0 = origin
    xdo("mousemove", "--sync", x0 + start[0], y0 + start[1])
    time.sleep(0.2)
    xdo("mousedown", 1)
    steps = 10
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        xdo("mousemove", "--sync", x0 + x, y0 + y)
        time.sleep(0.03)
    time.sleep(0.3)
    if shot:
        screenshot(work, shot)
    xdo("mouseup", 1)
    time.sleep(0.6)


def strokes_of(zoltcli, path):
    dumped = run(zoltcli, "dump", path)
    return [json.loads(line) for line in dumped.stdout.splitlines()
            if line.startswith("{") and '"stroke"' in line]


def inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-edit-")
    os.makedirs(work, exist_ok=True)
    source = os.path.join(work, "one.zld")
    shutil.copy(args.drawing, source)
    saved = os.path.join(work, "edited.zld")
    if os.path.exists(saved):
        os.remove(saved)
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
        _, empty = screenshot(work, "empty")
        area = white_area(empty)
        if area is None:
            print("no empty drawing area on the screen")
            return 1
        origin = area[:2]
        print("drawing area:", area)

        open_dialog(frame, source)
        original = strokes_of(args.zoltcli, source)
        if len(original) != 1 or not original[0]["selected"]:
            print("the fixture is not one selected stroke:", original)
            return 1
        left, top, right, bottom = original[0]["bounds"]

        # Copy, then Paste twice (Alt+C, Ins, Ins).
        key(frame, "alt+c", "Insert", "Insert")
        screenshot(work, "pasted")

        # The pointer tool; drag the last copy, undo, drag it again.
        key(frame, "alt+t", "p")
        inside = ((left + right) // 2 + 24, (top + bottom) // 2 + 24)
        drag(origin, inside, (inside[0] + 40, inside[1] + 30), work, "dragging")
        key(frame, "alt+BackSpace")
        drag(origin, inside, (inside[0] + 20, inside[1] + 10))
        screenshot(work, "dragged")

        save_as_dialog(frame, "a", saved)
        if not wait_for_file(saved):
            screenshot(work, "no-file")
            print("the drawing was not saved to", saved)
            return 1
        time.sleep(0.5)
        strokes = strokes_of(args.zoltcli, saved)
        if len(strokes) != 3:
            print("expected the stroke and two copies, found", len(strokes))
            return 1
        offsets = [(s["marks"][0][0] - original[0]["marks"][0][0],
                    s["marks"][0][1] - original[0]["marks"][0][1]) for s in strokes]
        print("mark offsets:", offsets)
        if offsets != [(0, 0), (12, 12), (44, 34)]:
            print("expected the copies at +12 and +24, the last one dragged by (20, 10)")
            return 1
        if [s["selected"] for s in strokes] != [False, False, True]:
            print("only the dragged copy should be selected:", [s["selected"] for s in strokes])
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
    parser.add_argument("--zolt", required=True)
    parser.add_argument("--zoltcli", required=True)
    parser.add_argument("--drawing", required=True, help="a drawing of one selected stroke")
    parser.add_argument("--keep", help="directory to keep the screenshots in")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    for name in ("zolt", "zoltcli", "drawing"):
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
               "--zolt", args.zolt, "--zoltcli", args.zoltcli, "--drawing", args.drawing]
    if args.keep:
        command += ["--keep", args.keep]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
