#!/usr/bin/env python3
"""The undo history in a real program under Xvfb (zolt, or zolt15 with
--edition 15): Edit > Preferences... sets the undo steps to 10 (kept in the
preferences file of the run's configuration folder), three strokes are
drawn, Ctrl+Z twice and Ctrl+Y once, File > Save as, and `zoltcli dump`
must find the first two strokes, the second one selected. The screenshots
are kept with --keep.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, arguments, dump, empty_drawing_area, keys, menu,  # noqa: E402
                      press_and_drag, remove, save_as, screenshot, under_display,
                      wait_for_dialog, wait_for_file, wait_gone, work_folder, xdo)


def set_undo_steps(frame, work, steps):
    """Edit > Preferences..., the steps typed into "Undo steps:", OK; whether
    the preferences file then holds them."""
    menu(frame, "alt+e", "e")
    dialog = wait_for_dialog("preferences")
    if dialog is None:
        screenshot(work, "no-preferences")
        print("the preferences dialog did not take the keyboard")
        return False
    xdo("key", "ctrl+a")
    xdo("type", str(steps))
    xdo("key", "Return")
    wait_gone(dialog)
    kept = os.path.join(work, "config", "zolt", "preferences.ini")
    if not wait_for_file(kept):
        print("no preferences file was written at", kept)
        return False
    with open(kept) as f:
        text = f.read()
    if "undoSteps=%d" % steps not in text:
        print("the preferences file does not hold the steps:", text)
        return False
    return True


def inner(args):
    program = args.zolt15 if args.edition == "15" else args.zolt
    name = "zolt15" if args.edition == "15" else "zolt"
    with work_folder(args.keep, "zolt-e2e-undo-") as work:
        saved = os.path.join(work, "undone.zld")
        remove(saved)
        with Program([program], work, name) as zolt:
            if not zolt.ready():
                return 1
            if not set_undo_steps(zolt.frame, work, 10):
                return 1
            area = empty_drawing_area(work)
            if area is None:
                return 1
            x0, y0, _, _ = area
            if args.edition == "15":
                # The 1.5 window fills the screen; its drawing area, right
                # of the panel, holds the brush's dotted capture outline, so
                # the widest white run is the strip below it.
                x0, y0 = 400, 200
            for row in range(3):
                y = y0 + 60 + 80 * row
                press_and_drag([(x0 + 80 + 6 * i, y + (i % 5)) for i in range(30)])
            screenshot(work, "three-strokes")
            keys(zolt.frame, "ctrl+z", "ctrl+z", "ctrl+y")
            screenshot(work, "after-keys")
            if not save_as(saved, zolt.frame, work):
                return 1
        options = ["--edition", "15"] if args.edition == "15" else []
        objects = dump(args.zoltcli, saved, *options)
        tops = [o["bounds"][1] for o in objects]
        print("saved:", [(o["type"], o["selected"], o["bounds"]) for o in objects])
        if len(objects) != 2 or not all(o["type"] == "stroke" for o in objects):
            print("expected the first two strokes, found", len(objects), "objects")
            return 1
        if not tops[0] < tops[1] or [o["selected"] for o in objects] != [False, True]:
            print("expected the first and second strokes, the second selected")
            return 1
        return 0


def main():
    parser = arguments(None)
    parser.add_argument("--zolt", type=os.path.abspath)
    parser.add_argument("--zolt15", type=os.path.abspath)
    parser.add_argument("--edition", choices=["20", "15"], default="20")
    return under_display(__file__, parser.parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
