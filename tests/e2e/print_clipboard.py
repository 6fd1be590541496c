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
import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOOLS = ["xvfb-run", "xdotool", "xclip", "import", "convert", "compare", "display", "pdftoppm", "pdfinfo"]
HERE = os.path.dirname(os.path.abspath(__file__))


def run(*args, check=True, **kw):
    return subprocess.run([str(a) for a in args], check=check, capture_output=True, **kw)


def xdo(*args):
    return run("xdotool", *args, check=False)


def wait_for_window(name, timeout=20.0, interval=0.1):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        ids = found.stdout.split()
        if ids:
            return ids[-1].decode()
        time.sleep(interval)
    return None


def wait_until(test, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if test():
            return True
        time.sleep(0.2)
    return False


def screenshot(work, name):
    png = os.path.join(work, name + ".png")
    run("import", "-window", "root", png, check=False)
    return png


# The drawing file, written as the program writes it.

def real(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))
    fraction = round((2 * m - 1) * 2**39)
    b = bytes([e + 128]) + fraction.to_bytes(5, "little")
    return b[:5] + bytes([b[5] | 0x80]) if v < 0 else b


def word(w):
    return struct.pack("<H", w & 0xFFFF)


def stroke(marks, selected=False):
    xs = [m[0] for m in marks] + [m[2] for m in marks]
    ys = [m[1] for m in marks] + [m[3] for m in marks]
    l, t, r, b = min(xs), min(ys), max(xs), max(ys)
    out = word(100) + bytes([1 if selected else 0])
    out += b"".join(real(v) for v in (marks[0][0], marks[0][1], (l + r) / 2, (t + b) / 2,
                                      l, t, r, b))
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


class Program:
    """One zolt under the display, with its frame window."""

    def __init__(self, args, work, files, name):
        env = dict(os.environ, HOME=work)
        env.pop("QT_QPA_PLATFORM", None)
        self.log = open(os.path.join(work, name + ".log"), "w")
        self.process = subprocess.Popen([args.zolt] + files, cwd=work, env=env,
                                        stdout=self.log, stderr=self.log)
        self.frame = wait_for_window("ZOLT", timeout=60)

    def focus(self):
        run("xdotool", "windowfocus", "--sync", self.frame, check=False)
        time.sleep(0.3)

    def menu(self, popup, item):
        self.focus()
        xdo("key", "--clearmodifiers", "alt+" + popup)
        time.sleep(0.5)
        xdo("key", item)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


def start_print(program, work, pdf, shot=None):
    """File > Print, OK at 100 %, the PDF file's name; answers whether the
    file dialog took the name."""
    program.menu("f", "p")
    dialog = wait_for_window("ZOLT - print graphic", timeout=10)
    if dialog is None:
        screenshot(work, "no-print-graphic")
        print("PRINT_GRAPHIC did not appear")
        return False
    time.sleep(0.5)
    if shot:
        screenshot(work, shot)
    xdo("key", "Return")
    if wait_for_window("Print to file", timeout=10) is None:
        screenshot(work, "no-file-dialog")
        print("the PDF file dialog did not appear")
        return False
    time.sleep(1.0)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "10", pdf)
    time.sleep(0.3)
    xdo("key", "Return")
    return True


def raster(pdf, stem):
    run("pdftoppm", "-r", "50", "-png", "-singlefile", pdf, stem)
    return stem + ".png"


def differing(a, b, diff):
    compared = run("compare", "-metric", "AE", a, b, diff, check=False)
    try:
        return int(float(compared.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1


def check_print(args, work, drawing):
    pdf = os.path.join(work, "printed.pdf")
    program = Program(args, work, [drawing], "print")
    try:
        if program.frame is None:
            print("the frame window did not appear")
            return 1
        time.sleep(1.0)
        # File > Printer Setup: the system's page setup, closed with Escape.
        program.menu("f", "r")
        if wait_for_window("Page Setup", timeout=10) is None:
            screenshot(work, "no-page-setup")
            print("the page setup dialog did not appear")
            return 1
        time.sleep(0.5)
        screenshot(work, "printer-setup")
        xdo("key", "Escape")
        if not wait_until(lambda: wait_for_window("Page Setup", timeout=0.1) is None, 10):
            print("the page setup dialog stayed")
            return 1
        if not start_print(program, work, pdf, shot="print-graphic"):
            return 1
        if not wait_until(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0):
            screenshot(work, "no-pdf")
            print("nothing was printed to", pdf)
            return 1
        time.sleep(0.5)
    finally:
        program.close()
    # The program prints on the paper of the locale: zoltcli on the same.
    info = run("pdfinfo", pdf, check=False).stdout.decode()
    page = "Letter" if "letter" in info.lower() else "A4"
    cli = os.path.join(work, "cli.pdf")
    made = run(args.zoltcli, "print", drawing, cli, "--page", page, check=False)
    if made.returncode != 0:
        print("zoltcli print failed:", made.stderr.decode())
        return 1
    count = differing(raster(pdf, os.path.join(work, "printed")),
                      raster(cli, os.path.join(work, "cli")), os.path.join(work, "print-diff.png"))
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
    program = Program(args, work, [drawing], "cancel")
    try:
        if program.frame is None:
            print("the frame window with the long drawing did not appear")
            return 1
        time.sleep(2.0)
        before = set(os.listdir(work))
        if not start_print(program, work, pdf):
            return 1
        # The file is there: the program asks before it prints over it.
        if wait_for_window("^ZOLT$", timeout=5) is not None:
            time.sleep(0.5)
            xdo("key", "y")
        cancel = wait_for_window("ZOLT - printing", timeout=20, interval=0.05)
        if cancel is None:
            screenshot(work, "no-cancel-dialog")
            print("CANCEL_PRINT did not appear")
            return 1
        screenshot(work, "cancel-print")
        xdo("key", "Escape")
        gone = wait_until(lambda: wait_for_window("ZOLT - printing", timeout=0.1) is None)
        time.sleep(1.0)
        if not gone:
            print("the cancel dialog stayed")
            return 1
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
    finally:
        program.close()


def check_clipboard(args, work, drawing):
    program = Program(args, work, [drawing], "clipboard")
    cover = None
    try:
        if program.frame is None:
            print("the frame window did not appear")
            return 1
        time.sleep(1.0)
        # Another window over part of the drawing window.
        patch = os.path.join(work, "cover.png")
        run("convert", "-size", "160x120", "xc:#ff00ff", patch)
        cover = subprocess.Popen(["display", "-geometry", "+120+150", patch],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        screenshot(work, "covered")
        program.menu("e", "w")
        time.sleep(1.0)
        clip = os.path.join(work, "clipboard.png")
        with open(clip, "wb") as f:
            got = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                                 stdout=f, stderr=subprocess.PIPE)
        if got.returncode != 0 or os.path.getsize(clip) == 0:
            print("nothing on the clipboard:", got.stderr.decode())
            return 1
        size = run("identify", "-format", "%wx%h", clip).stdout.decode().strip()
        render = os.path.join(work, "clipboard-render.png")
        made = run(args.zoltcli, "render", drawing, render, "--size", size, check=False)
        if made.returncode != 0:
            print("zoltcli render failed:", made.stderr.decode())
            return 1
        count = differing(clip, render, os.path.join(work, "clipboard-diff.png"))
        print("clipboard", size, "against zoltcli render, pixels that differ:", count)
        if count != 0:
            print("the clipboard is not the window's picture; see", work)
            return 1
        return 0
    finally:
        if cover:
            cover.terminate()
        program.close()


def inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-print-e2e-")
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        path = os.path.join(work, name)
        if os.path.isfile(path):
            os.remove(path)
    try:
        drawing = os.path.join(HERE, "..", "data", "every-kind.zld")
        for check in (lambda: check_print(args, work, drawing),
                      lambda: check_cancel(args, work),
                      lambda: check_clipboard(args, work, drawing)):
            if check() != 0:
                return 1
        return 0
    finally:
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
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
               os.path.abspath(__file__), "--inner", "--zolt", args.zolt, "--zoltcli", args.zoltcli]
    if args.keep:
        command += ["--keep", args.keep]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
