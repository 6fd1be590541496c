#!/usr/bin/env python3
"""Edit a drawing in the real zolt under Xvfb: open a drawing of one
selected stroke, copy it and paste it twice with the accelerators, drag the
last copy with the pointer tool, undo the drag, drag it again, and save.
`zoltcli dump` of the saved file must show the copies 12 and 24 pixels on
and the second drag applied once. Screenshots are kept with --keep, one of
them taken while the drag frame is shown.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, arguments, keys,  # noqa: E402
                      menu, open_file, press_and_drag, remove, save_as, settled_shot, straight,
                      strokes_of, under_display, work_folder)


def drag(origin, start, end, work=None, shot=None):
    """A drag of 10 steps in the drawing area, held still (and shot once the
    screen stops changing, with shot) before it is let go."""
    def held():
        if shot:
            settled_shot(work, shot)

    points = [(origin[0] + x, origin[1] + y) for x, y in straight(start, end, 10)]
    press_and_drag(points, pause=0.03, held=held)


def inner(args):
    with work_folder(args.keep, "zolt-e2e-edit-") as work:
        source = os.path.join(work, "one.zld")
        shutil.copy(args.drawing, source)
        saved = os.path.join(work, "edited.zld")
        remove(saved)
        with Program([args.zolt], work, "zolt") as zolt:
            area = zolt.ready_area(work, "empty")
            if area is None:
                return 1
            origin = area[:2]
            frame = zolt.frame

            open_file(source, frame)
            original = strokes_of(args.zoltcli, source)
            if len(original) != 1 or not original[0]["selected"]:
                print("the fixture is not one selected stroke:", original)
                return 1
            left, top, right, bottom = original[0]["bounds"]

            # Copy, then Paste twice (Alt+C, Ins, Ins).
            keys(frame, "alt+c", "Insert", "Insert")
            settled_shot(work, "pasted")

            # The pointer tool; drag the last copy, undo, drag it again.
            menu(frame, "alt+t", "p")
            inside = ((left + right) // 2 + 24, (top + bottom) // 2 + 24)
            drag(origin, inside, (inside[0] + 40, inside[1] + 30), work, "dragging")
            keys(frame, "alt+BackSpace")
            drag(origin, inside, (inside[0] + 20, inside[1] + 10))
            settled_shot(work, "dragged")

            if not save_as(saved, frame, work):
                return 1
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
                print("only the dragged copy should be selected:",
                      [s["selected"] for s in strokes])
                return 1
            return 0


def main():
    parser = arguments()
    parser.add_argument("--drawing", required=True, type=os.path.abspath,
                        help="a drawing of one selected stroke")
    return under_display(__file__, parser.parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
