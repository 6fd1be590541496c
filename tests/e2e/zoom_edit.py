#!/usr/bin/env python3
"""Zoom in the real zolt under Xvfb and edit there: Ctrl and the wheel
zoom the empty window to 200 % about its top left pixel, a brush stroke is
drawn and saved, and the screen must match `zoltcli render --zoom 2` of the
saved drawing; Ctrl++ and Ctrl+- zoom in and out again, the pointer tool
deselects the stroke with a click beside it, selects it with a click on it
and drags it by (40, 20) screen pixels, and the drawing is saved once more.
`zoltcli dump` must show the stroke half as wide as the screen path it was
drawn over, and moved by exactly (20, 10) drawing units.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, arguments, click, focus,  # noqa: E402
                      keys, menu, press_and_drag, remove, save_as, screen_against_render,
                      settled_shot, straight, strokes_of, under_display, work_folder, xdo)


def centres(stroke):
    """The x of each mark's centre."""
    return [(m[0] + m[2]) / 2 for m in stroke["marks"]]


def inner(args):
    with work_folder(args.keep, "zolt-e2e-zoom-") as work:
        drawn = os.path.join(work, "drawn.zld")
        dragged = os.path.join(work, "dragged.zld")
        remove(drawn, dragged)
        with Program([args.zolt], work, "zolt") as zolt:
            area = zolt.ready_area(work, "empty")
            if area is None:
                return 1
            origin = area[:2]
            frame = zolt.frame

            # Two notches away from the user with Ctrl, the pointer on the
            # window's top left pixel: drawing (0, 0) stays there.
            focus(frame)
            xdo("mousemove", "--sync", *origin)
            xdo("keydown", "ctrl")
            xdo("click", "4")
            xdo("click", "4")
            xdo("keyup", "ctrl")
            settled_shot(work, "zoomed")

            # A brush stroke 200 screen pixels long: 100 drawing units.
            start, end = (100, 120), (300, 120)
            press_and_drag([(origin[0] + x, origin[1] + y) for x, y in straight(start, end, 25)])
            if not save_as(drawn, frame, work):
                return 1
            differing = screen_against_render(args.zoltcli, work, area, drawn, "drawn",
                                              options=("--zoom", "2"))
            print("pixels differing from zoltcli render --zoom 2:", differing)
            if differing != 0:
                return 1

            # In a step and out again with the keys (about the window's
            # centre, back to the view it had), then drag the stroke.
            keys(frame, "ctrl+plus", "ctrl+minus")
            settled_shot(work, "rezoomed")
            menu(frame, "alt+t", "p")
            # A click beside it deselects the stroke, a click on it selects
            # it again.
            click((origin[0] + 200, origin[1] + 300))
            settled_shot(work, "deselected")
            grab = (origin[0] + 200, origin[1] + 120)
            click(grab)
            settled_shot(work, "selected")
            press_and_drag(straight(grab, (grab[0] + 40, grab[1] + 20), 10), pause=0.03)
            settled_shot(work, "dragged")
            if not save_as(dragged, frame, work):
                return 1

        before = strokes_of(args.zoltcli, drawn)
        after = strokes_of(args.zoltcli, dragged)
        if len(before) != 1 or len(after) != 1:
            print("expected one stroke in each file:", len(before), len(after))
            return 1
        xs = centres(before[0])
        width = max(xs) - min(xs)
        print("marks from x = %.1f to %.1f" % (min(xs), max(xs)))
        if not 60 <= width <= 101:
            print("the stroke should span about 100 drawing units, not", width)
            return 1
        moved = {(round(b[0] - a[0], 6), round(b[1] - a[1], 6))
                 for a, b in zip(before[0]["marks"], after[0]["marks"])}
        print("marks moved by:", moved)
        if moved != {(20, 10)}:
            print("expected every mark moved by (20, 10)")
            return 1
        return 0


def main():
    return under_display(__file__, arguments().parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
