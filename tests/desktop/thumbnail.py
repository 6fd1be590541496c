#!/usr/bin/env python3
"""zoltcli thumbnail: drawings written byte by byte, thumbnails read back.

  - an empty drawing, and one holding only a stroke without marks (whose
    bounds are the inverted +-1e10 of an empty stroke), give a white square;
  - a 200 x 100 rectangle, with such a stroke beside it, fills the thumbnail
    across with its proportions kept: the stroke is left out of the extent;
  - a small rectangle is enlarged to the size asked for;
  - selected objects are shown without handles: the thumbnail of a drawing
    with everything selected is the one with nothing selected;
  - bad arguments are usage errors (1); a file that cannot be read is a file
    error (2) and writes nothing.

Exit codes: 0 pass, 1 fail.
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from zolt_e2e import base, read_png, real, word  # noqa: E402

STROKE, COLLECTION, RECT = 100, 50, 103


def rectangle(first, second, fill, selected=False, size=2):
    w = size / 2
    bounds = (first[0] - w, first[1] - w, second[0] + w, second[1] + w)
    body = base(selected, first, bounds) + b"".join(real(v) for v in (*first, *second, size))
    body += bytes([0, 0, 0, 0]) + bytes([1]) + bytes([*fill, 0])
    return word(RECT) + body


def empty_stroke(selected=False):
    """A stroke without marks keeps the bounds of nothing: +1e10 .. -1e10."""
    body = base(selected, (0, 0), (1e10, 1e10, -1e10, -1e10)) + bytes([1, 0])
    return word(STROKE) + body + word(COLLECTION) + word(0) + word(50) + word(50)


def drawing(*objects):
    return b"".join(objects) + word(0)


class Thumbnails:
    def __init__(self, zoltcli, work):
        self.zoltcli, self.work, self.failures = zoltcli, work, []

    def run(self, name, content, *args):
        path = os.path.join(self.work, name + ".zld")
        if content is not None:
            with open(path, "wb") as f:
                f.write(content)
        out = os.path.join(self.work, name + ".png")
        r = subprocess.run([self.zoltcli, "thumbnail", path, out, *map(str, args)],
                           capture_output=True, text=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return r.returncode, out

    def picture(self, name, content, size):
        code, out = self.run(name, content, size)
        if code != 0 or not os.path.isfile(out):
            self.fail(f"{name}: exit {code}, no picture")
            return None
        return read_png(out)

    def fail(self, what):
        self.failures.append(what)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zoltcli", required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        t = Thumbnails(args.zoltcli, work)
        white = (255, 255, 255)
        red = (220, 20, 20)

        for name, content in (("empty", drawing()), ("markless", drawing(empty_stroke()))):
            pic = t.picture(name, content, 64)
            if pic and ((pic.width, pic.height) != (64, 64) or set(pic.pixels) != {255}):
                t.fail(f"{name}: not a white 64 x 64 square but {pic.width} x {pic.height}")

        wide = drawing(empty_stroke(), rectangle((100, 50), (300, 150), red))
        pic = t.picture("wide", wide, 128)
        if pic:
            w, h = pic.width, pic.height
            if w != 128 or not 56 <= h <= 72:
                t.fail(f"wide: {w} x {h}, expected 128 across and about 64 down")
            elif pic.at(w // 2, h // 2) != red or pic.at(0, 0) != white:
                t.fail(f"wide: centre {pic.at(w // 2, h // 2)}, corner {pic.at(0, 0)}")

        pic = t.picture("small", drawing(rectangle((10, 10), (30, 30), red)), 200)
        if pic and (pic.width, pic.height) != (200, 200):
            t.fail(f"small: {pic.width} x {pic.height}, expected 200 x 200")

        plain = t.picture("unselected", drawing(rectangle((0, 0), (200, 200), red)), 96)
        chosen = t.picture("selected", drawing(rectangle((0, 0), (200, 200), red, True)), 96)
        if plain and chosen and plain != chosen:
            t.fail("selected: the thumbnail shows the selection")

        for bad in ([], ["64", "extra"], ["0"], ["4097"], ["12x"], ["-5"]):
            code, _ = t.run("usage", drawing(), *bad)
            if code != 1:
                t.fail(f"arguments {bad}: exit {code}, expected 1")
        code, out = t.run("missing", None, 64)
        if code != 2 or os.path.exists(out):
            t.fail(f"missing file: exit {code}, picture written: {os.path.exists(out)}")
        code, out = t.run("truncated", wide[:40], 64)
        if code != 2 or os.path.exists(out):
            t.fail(f"truncated file: exit {code}, picture written: {os.path.exists(out)}")

    for f in t.failures:
        print("FAIL: " + f)
    return 1 if t.failures else 0


if __name__ == "__main__":
    sys.exit(main())
