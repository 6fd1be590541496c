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
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOOLS = ["xvfb-run", "xdotool", "import", "convert", "compare"]


def run(*args, check=True, **kw):
    return subprocess.run(list(args), check=check, capture_output=True, text=True, **kw)


def read_ppm(path):
    """(width, height, bytes) of a binary PPM (P6, maxval 255)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def screenshot(work, name):
    png = os.path.join(work, name + ".png")
    run("import", "-window", "root", png)
    ppm = os.path.join(work, name + ".ppm")
    run("convert", png, ppm)
    return png, read_ppm(ppm)


def white_area(image):
    """The largest white rectangle found by the longest white run of any
    row, grown up and down while the same run stays white: the empty
    client area of the drawing window."""
    width, height, pixels = image

    def white(x, y):
        i = (y * width + x) * 3
        return pixels[i:i + 3] == b"\xff\xff\xff"

    best = (0, 0, 0, 0)  # length, y, x0, x1
    for y in range(0, height, 2):
        run_start = None
        for x in range(width + 1):
            if x < width and white(x, y):
                if run_start is None:
                    run_start = x
            elif run_start is not None:
                if x - run_start > best[0]:
                    best = (x - run_start, y, run_start, x)
                run_start = None
    length, y, x0, x1 = best
    if length < 100:
        return None

    def row_white(yy):
        return all(white(x, yy) for x in range(x0, x1, 3)) and white(x1 - 1, yy)

    top = y
    while top > 0 and row_white(top - 1):
        top -= 1
    bottom = y
    while bottom + 1 < height and row_white(bottom + 1):
        bottom += 1
    return x0, top, x1, bottom + 1


def xdo(*args):
    return run("xdotool", *[str(a) for a in args])


def wait_for_window(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        ids = found.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.2)
    return None


def wait_for_file(path, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            return True
        time.sleep(0.2)
    return False


def save_as_dialog(frame, mnemonic, path):
    """File menu, the item with this mnemonic, then the full name, Enter."""
    run("xdotool", "windowfocus", "--sync", frame, check=False)
    time.sleep(0.3)
    xdo("key", "--clearmodifiers", "alt+f")
    time.sleep(0.5)
    xdo("key", mnemonic)
    time.sleep(1.5)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "20", path)
    time.sleep(0.3)
    xdo("key", "Return")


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
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-")
    os.makedirs(work, exist_ok=True)
    saved = os.path.join(work, "stroke.zld")
    if os.path.exists(saved):
        os.remove(saved)
    env = dict(os.environ, HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    if args.lang:
        env["LANG"] = env["LC_ALL"] = args.lang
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

        # A calligraphic stroke with the default brush.
        start = (x0 + 60, y0 + 60)
        xdo("mousemove", "--sync", *start)
        time.sleep(0.2)
        xdo("mousedown", 1)
        for i in range(1, 41):
            xdo("mousemove", "--sync", start[0] + 5 * i, start[1] + (i * i) // 20)
            time.sleep(0.02)
        xdo("mouseup", 1)
        time.sleep(0.5)

        # File > Save as..., type the full name, Enter.
        save_as_dialog(frame, "a", saved)
        if not wait_for_file(saved):
            screenshot(work, "no-file")
            print("the drawing was not saved to", saved)
            return 1
        time.sleep(1.0)

        shot_png, _ = screenshot(work, "after")
        size = "%dx%d" % (x1 - x0, y1 - y0)
        screen_png = os.path.join(work, "screen.png")
        run("convert", shot_png, "-crop", "%s+%d+%d" % (size, x0, y0), "+repage", screen_png)
        render_png = os.path.join(work, "render.png")
        rendered = run(args.zoltcli, "render", saved, render_png, "--size", size, check=False)
        if rendered.returncode != 0:
            print("zoltcli render failed:", rendered.stderr)
            return 1
        diff_png = os.path.join(work, "diff.png")
        compared = run("compare", "-metric", "AE", screen_png, render_png, diff_png, check=False)
        differing = int(float(compared.stderr.split()[0]))
        print("pixels that differ:", differing, "of", (x1 - x0) * (y1 - y0))
        if differing != 0:
            print("screen and render differ; see", work)
            return 1
        _, _, marks = read_ppm_of(render_png, work)
        if b"\x00\x00\x00" not in marks:
            print("the render shows no stroke")
            return 1

        # The new stroke is still selected: File > Save as (PostScript format)...
        eps = os.path.join(work, "stroke.eps")
        if os.path.exists(eps):
            os.remove(eps)
        save_as_dialog(frame, "c", eps)
        if not wait_for_file(eps):
            screenshot(work, "no-eps")
            print("the PostScript file was not written to", eps)
            return 1
        time.sleep(0.5)
        return check_eps(args, work, saved, eps)
    finally:
        app.terminate()
        try:
            app.wait(timeout=5)
        except subprocess.TimeoutExpired:
            app.kill()
        log.close()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def read_ppm_of(png, work):
    ppm = os.path.join(work, os.path.basename(png) + ".ppm")
    run("convert", png, ppm)
    return read_ppm(ppm)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zolt", required=True)
    parser.add_argument("--zoltcli", required=True)
    parser.add_argument("--keep", help="directory to keep the screenshots in")
    parser.add_argument("--lang", help="the locale to run the program in")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    args.zolt = os.path.abspath(args.zolt)
    args.zoltcli = os.path.abspath(args.zoltcli)
    if args.keep:
        args.keep = os.path.abspath(args.keep)
    if args.inner:
        return inner(args)
    missing = [t for t in TOOLS + ["gs"] if shutil.which(t) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return SKIP
    if args.lang and not locale_installed(args.lang):
        print("skipped: the locale", args.lang, "is not installed (scripts/setup makes it)")
        return SKIP
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
               sys.executable, os.path.abspath(__file__), "--inner",
               "--zolt", args.zolt, "--zoltcli", args.zoltcli]
    if args.keep:
        command += ["--keep", args.keep]
    if args.lang:
        command += ["--lang", args.lang]
    return subprocess.run(command).returncode


def locale_installed(name):
    listed = run("locale", "-a", check=False).stdout.split()
    wanted = name.lower().replace("utf-8", "utf8")
    return any(n.lower().replace("utf-8", "utf8") == wanted for n in listed)


if __name__ == "__main__":
    sys.exit(main())
