#!/usr/bin/env python3
"""Type two text lines with the Text Line tool of the real zolt under Xvfb
(face and height chosen in Text Setup), save the drawing, open it again,
and compare the drawing area on the screen before and after with
`zoltcli render` of the saved file. The Text Setup dialog is kept as a
screenshot (text_setup.png).

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, area_size, arguments, click, crop,  # noqa: E402
                      differing_pixels, dump, empty_drawing_area, focus, menu, open_file,
                      read_ppm_of, remove, render, save_as, screen_against_render, screenshot,
                      settled_shot, under_display, wait_for_dialog, wait_gone, work_folder, xdo)

# Picked by name: the machine's first face depends on what is installed.
FACE = "DejaVu Sans"
HEIGHT = 28
FIRST_LINE = "Typed in zolt: caf\u00e9 \u20ac 5"
SECOND_LINE = "second line"


def choose_face_and_height(work, frame):
    """Objects > Text > Setup..., the face typed into the list, the height."""
    menu(frame, "alt+o", "t", "s")
    dialog = wait_for_dialog("ZOLT - setup text")
    if dialog is None:
        return False
    xdo("type", "--delay", "40", FACE)  # the list has the focus: type-ahead
    xdo("key", "Tab")
    xdo("key", "ctrl+a")
    xdo("type", str(HEIGHT))
    settled_shot(work, "text_setup")
    xdo("key", "Return")
    wait_gone(dialog)
    return True


def inner(args):
    with work_folder(args.keep, "zolt-e2e-text-") as work:
        saved = os.path.join(work, "text.zld")
        remove(saved)
        with Program([args.zolt], work, "zolt") as zolt:
            if not zolt.ready():
                return 1
            return type_save_reopen(args, work, zolt.frame, saved)


def type_save_reopen(args, work, frame, saved):
    area = empty_drawing_area(work)
    if area is None:
        return 1
    x0, y0, _, _ = area

    if not choose_face_and_height(work, frame):
        print("Text Setup did not open")
        return 1

    # Two lines: Enter ends the first, a click elsewhere the second;
    # Backspace takes back what the second one typed too much. The keys go
    # to the frame, which has the keyboard again once the dialog is gone.
    focus(frame)
    click((x0 + 60, y0 + 80))
    xdo("type", "--delay", "40", FIRST_LINE)
    xdo("key", "Return")
    xdo("type", "--delay", "40", SECOND_LINE + "xyz")
    for _ in range(3):
        xdo("key", "BackSpace")
    click((x0 + 300, y0 + 250))  # ends the second line; the next one is empty

    # The file dialog takes the focus, which ends typing and its caret;
    # nothing repaints the drawing: the screen shows what typing drew. It is
    # shot once it shows the drawing the file holds (or after the longest
    # wait): what uncovers it after the dialog may still be painting.
    if not save_as(saved, work=work):
        return 1
    screen_against_render(args.zoltcli, work, area, saved, "typed-wait")
    typed_png, _ = screenshot(work, "typed")

    texts = dump(args.zoltcli, saved)
    got = [(t.get("text"), t["font"]["faceName"]) for t in texts if t["type"] == "text"]
    want = [(FIRST_LINE, FACE), (SECOND_LINE, FACE)]
    if got != want:
        print("the saved text lines are", got, "not", want)
        return 1

    open_file(saved, frame)
    screen_against_render(args.zoltcli, work, area, saved, "reopened-wait")
    reopened_png, _ = screenshot(work, "reopened")

    screen_typed = crop(work, typed_png, area, "screen_typed")
    screen_reopened = crop(work, reopened_png, area, "screen_reopened")
    render_png = os.path.join(work, "render.png")
    if not render(args.zoltcli, saved, render_png, "--size", area_size(area)):
        return 1

    failed = False
    for name, a, b in (("reopened-render", screen_reopened, render_png),
                       ("typed-reopened", screen_typed, screen_reopened)):
        differing = differing_pixels(a, b, os.path.join(work, "diff-" + name + ".png"))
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


def main():
    return under_display(__file__, arguments().parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
