#!/usr/bin/env python3
"""Draw a stroke in the real zolt under Xvfb, save it through the file
dialog with the keyboard, and compare the window's drawing area on the
screen with `zoltcli render` of the saved file. Then export the stroke with
"Save as (PostScript format)..." and check that the file reads as
PostScript and says what `zoltcli eps` of the saved drawing says.

With --lang the program runs in that locale (a German one writes numbers
with a decimal comma; the files must not).

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick,
or the locale asked for is not installed).
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, arguments, file_dialog,  # noqa: E402
                      press_and_drag, read_ppm_of, remove, run, save_as, screen_against_render,
                      screenshot, under_display, wait_for_file, work_folder)


def eps_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1").split("\r\n")


def check_eps(args, work, saved, eps):
    """The exported file is PostScript with plain numbers, and the same
    file `zoltcli eps` makes of the saved drawing (but for its title and
    date)."""
    lines = eps_lines(eps)
    scale = [line for line in lines if line.endswith(" scale")]
    if len(scale) != 1 or not re.fullmatch(r"\d+\.\d{4} \d+\.\d{4} scale", scale[0]):
        print("the scale line is not plain numbers:", scale)
        return 1
    measured = run("gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", eps,
                   check=False)
    if measured.returncode != 0 or "Error" in measured.stdout + measured.stderr:
        print("Ghostscript cannot read the export:", measured.stdout, measured.stderr)
        return 1
    other = os.path.join(work, "cli.eps")
    made = run(args.zoltcli, "eps", saved, other, check=False)
    if made.returncode != 0:
        print("zoltcli eps failed:", made.stderr)
        return 1

    def comparable(lines):
        return [line for line in lines
                if not line.startswith(("%%Title:", "%%CreationDate:"))]

    if comparable(lines) != comparable(eps_lines(other)):
        print("the program's export differs from zoltcli eps; see", work)
        return 1
    return 0


def inner(args):
    with work_folder(args.keep, "zolt-e2e-") as work:
        saved = os.path.join(work, "stroke.zld")
        eps = os.path.join(work, "stroke.eps")
        remove(saved, eps)
        with Program([args.zolt], work, "zolt", lang=args.lang) as zolt:
            area = zolt.ready_area(work)
            if area is None:
                return 1
            x0, y0, x1, y1 = area

            # A calligraphic stroke with the default brush.
            press_and_drag([(x0 + 60 + 5 * i, y0 + 60 + (i * i) // 20) for i in range(41)])

            # File > Save as..., type the full name, Enter.
            if not save_as(saved, zolt.frame, work):
                return 1
            differing = screen_against_render(args.zoltcli, work, area, saved, "after")
            if differing is None:
                return 1
            print("pixels that differ:", differing, "of", (x1 - x0) * (y1 - y0))
            if differing != 0:
                print("screen and render differ; see", work)
                return 1
            _, _, marks = read_ppm_of(os.path.join(work, "after-render.png"), work)
            if b"\x00\x00\x00" not in marks:
                print("the render shows no stroke")
                return 1

            # The new stroke is still selected: File > Save as (PostScript format)...
            file_dialog("c", eps, zolt.frame)
            if not wait_for_file(eps):
                screenshot(work, "no-eps")
                print("the PostScript file was not written to", eps)
                return 1
            return check_eps(args, work, saved, eps)


def locale_missing(args):
    """Why the check cannot run in the locale asked for, if it cannot."""
    if not args.lang:
        return None
    listed = run("locale", "-a", check=False).stdout.split()
    wanted = args.lang.lower().replace("utf-8", "utf8")
    if any(n.lower().replace("utf-8", "utf8") == wanted for n in listed):
        return None
    return "the locale %s is not installed (scripts/setup makes it)" % args.lang


def main():
    parser = arguments()
    parser.add_argument("--lang", help="the locale to run the program in")
    return under_display(__file__, parser.parse_args(), inner, TOOLS + ["gs"],
                         ready=locale_missing)


if __name__ == "__main__":
    sys.exit(main())
