#!/usr/bin/env python3
"""Print and copy to the clipboard in the real zolt under Xvfb, where no
printer is set up.

1. File > Printer Setup shows the system's page setup. A drawing printed
   through File > Print (PRINT_GRAPHIC at 100 %, then the
   PDF file dialog) is the page `zoltcli print` makes of it.
2. A long print (a drawing of many strokes) cancelled in CANCEL_PRINT
   leaves the PDF file that was there as it was, and no temporary file.
3. Edit > Copy to Windows Clipboard, with another window lying over the
   drawing window, puts the window's picture on the clipboard: read back
   with xclip it is `zoltcli render` of the drawing at the window's size,
   handles and all.

Screenshots of the dialogs are kept with --keep.

Exit codes: 0 pass, 1 fail, 77 skipped (a tool is missing).
"""
import math
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (Program, arguments, base, differing_pixels, menu, real,  # noqa: E402
                      remove_files_in, render, run, settled_screen, shoot, under_display,
                      wait_for_dialog, wait_for_file, wait_for_screen, wait_gone, wait_until,
                      window_name, word, work_folder, xdo)

TOOLS = ["Xvfb", "xdotool", "xclip", "import", "convert", "compare", "display", "pdftoppm",
         "pdfinfo"]
HERE = os.path.dirname(os.path.abspath(__file__))


# The drawing file, written as the program writes it.

def stroke(marks, selected=False):
    xs = [m[0] for m in marks] + [m[2] for m in marks]
    ys = [m[1] for m in marks] + [m[3] for m in marks]
    out = word(100) + base(selected, marks[0][:2], (min(xs), min(ys), max(xs), max(ys)))
    out += bytes([1, 0]) + word(50) + word(len(marks)) + word(len(marks)) + word(50)
    for x1, y1, x2, y2, red, green, blue in marks:
        out += word(101) + real(x1) + real(y1) + real(x2) + real(y2) + bytes([red, green, blue])
    return out


def long_drawing(path, strokes=8000, marks=150):
    parts = []
    for s in range(strokes):
        x0, y0 = 10 + (s * 13) % 300, 10 + (s * 7) % 400
        parts.append(stroke([(x0 + 2 * i, y0 + 10 * math.sin(i / 5), x0 + 2 * i + 3,
                              y0 + 10 * math.sin(i / 5) + 12, (s * 37) % 256, (i * 5) % 256, 128)
                             for i in range(marks)]))
    with open(path, "wb") as f:
        f.write(b"".join(parts) + word(0))


def zolt(args, work, drawing, name):
    """One zolt with the drawing under the display, and its frame window."""
    return Program([args.zolt, drawing], work, name, timeout=60)


def settled_shoot(work, name):
    """The screen as NAME.png once it stops changing."""
    settled_screen()
    return shoot(work, name)


def start_print(program, work, pdf, shot=None):
    """File > Print, OK at 100 %, the PDF file's name; answers whether the
    file dialog took the name."""
    menu(program.frame, "alt+f", "p")
    dialog = wait_for_dialog("ZOLT - print graphic")
    if dialog is None:
        shoot(work, "no-print-graphic")
        print("PRINT_GRAPHIC did not appear")
        return False
    if shot:
        settled_shoot(work, shot)
    xdo("key", "Return")
    if wait_for_dialog("Print to file") is None:
        shoot(work, "no-file-dialog")
        print("the PDF file dialog did not appear")
        return False
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "10", pdf)
    xdo("key", "Return")
    return True


def raster(pdf, stem):
    run("pdftoppm", "-r", "50", "-png", "-singlefile", pdf, stem)
    return stem + ".png"


def check_print(args, work, drawing):
    pdf = os.path.join(work, "printed.pdf")
    with zolt(args, work, drawing, "print") as program:
        if not program.ready():
            return 1
        # File > Printer Setup: the system's page setup, closed with Escape.
        menu(program.frame, "alt+f", "r")
        setup = wait_for_dialog("Page Setup")
        if setup is None:
            shoot(work, "no-page-setup")
            print("the page setup dialog did not appear")
            return 1
        settled_shoot(work, "printer-setup")
        xdo("key", "Escape")
        if not wait_gone(setup):
            print("the page setup dialog stayed")
            return 1
        if not start_print(program, work, pdf, shot="print-graphic"):
            return 1
        if not wait_for_file(pdf):
            shoot(work, "no-pdf")
            print("nothing was printed to", pdf)
            return 1
    # The program prints on the paper of the locale: zoltcli on the same.
    info = run("pdfinfo", pdf, check=False).stdout
    page = "Letter" if "letter" in info.lower() else "A4"
    cli = os.path.join(work, "cli.pdf")
    made = run(args.zoltcli, "print", drawing, cli, "--page", page, check=False)
    if made.returncode != 0:
        print("zoltcli print failed:", made.stderr)
        return 1
    count = differing_pixels(raster(pdf, os.path.join(work, "printed")),
                             raster(cli, os.path.join(work, "cli")),
                             os.path.join(work, "print-diff.png"))
    print("printed page against zoltcli print, pixels that differ:", count)
    if count != 0:
        print("the printed page is not zoltcli's; see", work)
        return 1
    return 0


def check_cancel(args, work):
    drawing = os.path.join(work, "long.zld")
    long_drawing(drawing)
    pdf = os.path.join(work, "long.pdf")
    with open(pdf, "w") as f:
        f.write("the earlier print")
    with zolt(args, work, drawing, "cancel") as program:
        if not program.ready(missing="the frame window with the long drawing did not appear"):
            return 1
        before = set(os.listdir(work))
        if not start_print(program, work, pdf):
            return 1
        # The file is there: the program asks before it prints over it.
        asked = wait_for_dialog("^ZOLT$|ZOLT - printing", besides=(program.frame,))
        if asked is not None and window_name(asked) == "ZOLT":
            xdo("key", "y")
        cancel = wait_for_dialog("ZOLT - printing")
        if cancel is None:
            shoot(work, "no-cancel-dialog")
            print("CANCEL_PRINT did not appear")
            return 1
        shoot(work, "cancel-print")
        xdo("key", "Escape")
        if not wait_gone(cancel):
            print("the cancel dialog stayed")
            return 1
        # What the print wrote beside the file goes once the dialog has.
        wait_until(lambda: not set(os.listdir(work)) - before - {"cancel-print.png"})
        with open(pdf) as f:
            kept = f.read()
        if kept != "the earlier print":
            print("the cancelled print changed", pdf)
            return 1
        left = sorted(set(os.listdir(work)) - before - {"cancel-print.png"})
        if left:
            print("files left beside the print:", left)
            return 1
        if program.process.poll() is not None:
            print("the program ended")
            return 1
        print("the cancelled print left", pdf, "as it was")
        return 0


def check_clipboard(args, work, drawing):
    with zolt(args, work, drawing, "clipboard") as program:
        if not program.ready():
            return 1
        # Another window over part of the drawing window.
        patch = os.path.join(work, "cover.png")
        run("convert", "-size", "160x120", "xc:#ff00ff", patch)
        cover = subprocess.Popen(["display", "-geometry", "+120+150", patch],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if wait_for_screen(lambda image: image.at(200, 210) == (255, 0, 255)) is None:
                print("the covering window did not show")
            settled_shoot(work, "covered")
            menu(program.frame, "alt+e", "w")
            return check_clipboard_picture(args, work, drawing)
        finally:
            cover.terminate()


def check_clipboard_picture(args, work, drawing):
    clip = os.path.join(work, "clipboard.png")
    got = []

    def read_back():
        with open(clip, "wb") as f:
            got[:] = [subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                                     stdout=f, stderr=subprocess.PIPE, timeout=30)]
        return got[0].returncode == 0 and os.path.getsize(clip) > 0

    # The program takes the clipboard once it has copied the window.
    wait_until(read_back, interval=0.2)
    got = got[0]
    if got.returncode != 0 or os.path.getsize(clip) == 0:
        print("nothing on the clipboard:", got.stderr.decode())
        return 1
    size = run("identify", "-format", "%wx%h", clip).stdout.strip()
    rendered = os.path.join(work, "clipboard-render.png")
    if not render(args.zoltcli, drawing, rendered, "--size", size):
        return 1
    count = differing_pixels(clip, rendered, os.path.join(work, "clipboard-diff.png"))
    print("clipboard", size, "against zoltcli render, pixels that differ:", count)
    if count != 0:
        print("the clipboard is not the window's picture; see", work)
        return 1
    return 0


def inner(args):
    with work_folder(args.keep, "zolt-print-e2e-") as work:
        remove_files_in(work)
        drawing = os.path.join(HERE, "..", "data", "every-kind.zld")
        for check in (lambda: check_print(args, work, drawing),
                      lambda: check_cancel(args, work),
                      lambda: check_clipboard(args, work, drawing)):
            if check() != 0:
                return 1
        return 0


def main():
    return under_display(__file__, arguments().parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
