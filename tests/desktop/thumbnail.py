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
import math
import os
import struct
import subprocess
import sys
import tempfile
import zlib

STROKE, COLLECTION, RECT = 100, 50, 103


def real(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))
    fraction = round((2 * m - 1) * 2**39)
    b = bytes([e + 128]) + fraction.to_bytes(5, "little")
    if v < 0:
        b = b[:5] + bytes([b[5] | 0x80])
    return b


def word(w):
    return struct.pack("<H", w & 0xFFFF)


def base(selected, anchor, bounds):
    l, t, r, b = bounds
    reals = (anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    return bytes([1 if selected else 0]) + b"".join(real(v) for v in reals)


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


def read_png(path):
    """8-bit RGB or RGBA, not interlaced, as Qt writes it: (width, height, rows)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert depth == 8 and colour_type in (2, 6) and interlace == 0, header
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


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
            if pic and (pic[:2] != (64, 64) or any(p != white for row in pic[2] for p in row)):
                t.fail(f"{name}: not a white 64 x 64 square but {pic[:2]}")

        wide = drawing(empty_stroke(), rectangle((100, 50), (300, 150), red))
        pic = t.picture("wide", wide, 128)
        if pic:
            w, h, rows = pic
            if w != 128 or not 56 <= h <= 72:
                t.fail(f"wide: {w} x {h}, expected 128 across and about 64 down")
            elif rows[h // 2][w // 2] != red or rows[0][0] != white:
                t.fail(f"wide: centre {rows[h // 2][w // 2]}, corner {rows[0][0]}")

        pic = t.picture("small", drawing(rectangle((10, 10), (30, 30), red)), 200)
        if pic and pic[:2] != (200, 200):
            t.fail(f"small: {pic[:2]}, expected 200 x 200")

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
