#!/usr/bin/env python3
"""Type two text lines with the Text Line tool of the real zolt under Xvfb
(face and height chosen in Text Setup), save the drawing, open it again,
and compare the drawing area on the screen before and after with
`zoltcli render` of the saved file. The Text Setup dialog is kept as a
screenshot (text_setup.png).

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
from draw_save_compare import (SKIP, TOOLS, read_ppm_of, run, screenshot,  # noqa: E402
                               wait_for_file, wait_for_window, white_area, xdo)

# Picked by name: the machine's first face depends on what is installed.
FACE = "DejaVu Sans"
HEIGHT = 28
FIRST_LINE = "Typed in zolt: caf\u00e9 \u20ac 5"
SECOND_LINE = "second line"


def crop(work, shot_png, area, name):
    x0, y0, x1, y1 = area
    out = os.path.join(work, name + ".png")
    run("convert", shot_png, "-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0), "+repage",
        out)
    return out


def differing_pixels(a, b, work, name):
    compared = run("compare", "-metric", "AE", a, b, os.path.join(work, name + ".png"),
                   check=False)
    return int(float(compared.stderr.split()[0]))


def choose_face_and_height(work):
    """Objects > Text > Setup..., the face typed into the list, the height."""
    xdo("key", "--clearmodifiers", "alt+o")
    time.sleep(0.4)
    xdo("key", "t")
    time.sleep(0.4)
    xdo("key", "s")
    if wait_for_window("ZOLT - setup text", timeout=10) is None:
        return False
    time.sleep(0.5)
    xdo("type", "--delay", "40", FACE)  # the list has the focus: type-ahead
    time.sleep(0.3)
    xdo("key", "Tab")
    xdo("key", "ctrl+a")
    xdo("type", str(HEIGHT))
    time.sleep(0.5)
    screenshot(work, "text_setup")
    xdo("key", "Return")
    time.sleep(0.5)
    return True


def save_as(path):
    xdo("key", "--clearmodifiers", "alt+f")
    time.sleep(0.5)
    xdo("key", "a")
    time.sleep(1.5)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "20", path)
    time.sleep(0.3)
    xdo("key", "Return")


def open_file(path):
    xdo("key", "--clearmodifiers", "alt+f")
    time.sleep(0.5)
    xdo("key", "o")
    time.sleep(1.5)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "20", path)
    time.sleep(0.3)
    xdo("key", "Return")


def inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-text-")
    os.makedirs(work, exist_ok=True)
    saved = os.path.join(work, "text.zld")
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
        _, before = screenshot(work, "before")
        area = white_area(before)
        if area is None:
            print("no empty drawing area on the screen")
            return 1
        x0, y0, x1, y1 = area
        print("drawing area:", area)

        if not choose_face_and_height(work):
            print("Text Setup did not open")
            return 1

        # Two lines: Enter ends the first, a click elsewhere the second;
        # Backspace takes back what the second one typed too much.
        xdo("mousemove", "--sync", x0 + 60, y0 + 80)
        xdo("click", 1)
        time.sleep(0.3)
        xdo("type", "--delay", "40", FIRST_LINE)
        xdo("key", "Return")
        xdo("type", "--delay", "40", SECOND_LINE + "xyz")
        for _ in range(3):
            xdo("key", "BackSpace")
            time.sleep(0.1)
        xdo("mousemove", "--sync", x0 + 300, y0 + 250)
        xdo("click", 1)  # ends the second line; the next one is empty
        time.sleep(0.5)

        # The file dialog takes the focus, which ends typing and its caret;
        # nothing repaints the drawing: the screen shows what typing drew.
        save_as(saved)
        if not wait_for_file(saved):
            screenshot(work, "no-file")
            print("the drawing was not saved to", saved)
            return 1
        time.sleep(1.0)
        typed_png, _ = screenshot(work, "typed")

        dumped = run(args.zoltcli, "dump", saved, check=False)
        texts = [json.loads(line) for line in dumped.stdout.splitlines() if line.strip()]
        got = [(t.get("text"), t["font"]["faceName"]) for t in texts if t["type"] == "text"]
        want = [(FIRST_LINE, FACE), (SECOND_LINE, FACE)]
        if got != want:
            print("the saved text lines are", got, "not", want)
            return 1

        open_file(saved)
        time.sleep(1.5)
        reopened_png, _ = screenshot(work, "reopened")

        screen_typed = crop(work, typed_png, area, "screen_typed")
        screen_reopened = crop(work, reopened_png, area, "screen_reopened")
        size = "%dx%d" % (x1 - x0, y1 - y0)
        render_png = os.path.join(work, "render.png")
        rendered = run(args.zoltcli, "render", saved, render_png, "--size", size, check=False)
        if rendered.returncode != 0:
            print("zoltcli render failed:", rendered.stderr)
            return 1

        failed = False
        for name, a, b in (("reopened-render", screen_reopened, render_png),
                           ("typed-reopened", screen_typed, screen_reopened)):
            differing = differing_pixels(a, b, work, "diff-" + name)
            print(name, "pixels that differ:", differing)
            if differing != 0:
                failed = True
        _, _, pixels = read_ppm_of(render_png, work)
        if b"\x00\x00\x00" not in pixels:
            print("the render shows no text")
            failed = True
        if failed:
            print("see", work)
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
