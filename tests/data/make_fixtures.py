#!/usr/bin/env python3
"""Writes the drawing-file byte fixtures of tests/io, laid out by hand."""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def real(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))  # |v| = m * 2**e, 0.5 <= m < 1
    fraction = round((2 * m - 1) * 2**39)
    assert fraction < 2**39
    b = bytes([e + 128]) + fraction.to_bytes(5, "little")
    if v < 0:
        b = b[:5] + bytes([b[5] | 0x80])
    return b


def word(w):
    return struct.pack("<H", w & 0xFFFF)


def colour(r, g, b):
    return bytes([r, g, b, 0])


def base(selected, *reals):
    return bytes([1 if selected else 0]) + b"".join(real(v) for v in reals)


def mark(x1, y1, x2, y2, r, g, b):
    return word(101) + real(x1) + real(y1) + real(x2) + real(y2) + bytes([r, g, b])


def stroke(selected, anchor, marks, capacity, step=1, frame=0):
    xs = [m[0] for m in marks] + [m[2] for m in marks]
    ys = [m[1] for m in marks] + [m[3] for m in marks]
    if marks:
        l, t, r, b = min(xs), min(ys), max(xs), max(ys)
    else:
        l, t, r, b = 1e10, 1e10, -1e10, -1e10
    body = base(selected, anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    body += bytes([step, frame])
    out = word(100) + body + word(50) + word(len(marks)) + word(capacity) + word(50)
    for m in marks:
        out += mark(*m)
    return out


def font(height, width, esc, orient, weight, italic, underline, strike, charset, outp, clip,
         quality, pitch, face):
    out = struct.pack("<hhhhh", height, width, esc, orient, weight)
    out += bytes([italic, underline, strike, charset, outp, clip, quality, pitch])
    return out + face.encode("latin-1").ljust(32, b"\0")


def text_line(selected, anchor, corners, truetype, col, text, fnt):
    xs = [c[0] for c in corners]
    ys = [c[1] for c in corners]
    l, t, r, b = min(xs), min(ys), max(xs), max(ys)
    body = base(selected, anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    body += bytes([1 if truetype else 0]) + colour(*col)
    for x, y in corners:
        body += word(0) + real(x) + real(y)
    body += text.ljust(151, b"\0")
    body += fnt
    assert len(body) == 311
    return word(102) + body


def shape(kind, anchor, first, second, size, line_colour, filled, fill_colour, selected=True):
    w = size / 2
    l, t, r, b = first[0] - w, first[1] - w, second[0] + w, second[1] + w
    body = base(selected, anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    body += real(first[0]) + real(first[1]) + real(second[0]) + real(second[1]) + real(size)
    body += colour(*line_colour) + bytes([1 if filled else 0]) + colour(*fill_colour)
    assert len(body) == 88
    return word(kind) + body


def line(anchor, start, end, size, col, selected):
    w = size / 2
    l, r = min(start[0], end[0]) - w, max(start[0], end[0]) + w
    t, b = min(start[1], end[1]) - w, max(start[1], end[1]) + w
    body = base(selected, anchor[0], anchor[1], (l + r) / 2, (t + b) / 2, l, t, r, b)
    body += real(start[0]) + real(start[1]) + real(end[0]) + real(end[1]) + real(size)
    body += colour(*col)
    assert len(body) == 83
    return word(106) + body


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


END = word(0)

write("empty.zld", END)

two = stroke(True, (100, 110), [(90, 100, 110, 120, 255, 0, 0), (95, 105, 115, 125, 0, 0, 255)], 50)
write("two-marks.zld", two + END)
assert len(two + END) == 121

corners = [(10, 20), (1210, 20), (1210, 36), (10, 36)]
write("text150.zld",
      text_line(True, (10, 20), corners, False, (1, 2, 3), b"A" * 150,
                font(16, 7, 0, 0, 400, 0, 0, 0, 0, 1, 2, 1, 34, "Courier")) + END)

every = stroke(True, (10, 20), [(10, 20, 30, 40, 255, 0, 0), (12.5, 22.25, 33, 44.125, 0, 128, 255),
                                (15, 25, 35, 45, 1, 2, 3)], 50, step=3, frame=1)
every += stroke(False, (0, 0), [], 50)
every += text_line(True, (100, 120), [(100, 120), (180, 120), (180, 140), (100, 140)], True,
                   (9, 8, 7), b"Gr\xfc\xdfe \x80 \"quoted\"",
                   font(20, 8, -450, 0, 700, 1, 0, 0, 0, 0, 0, 0, 34, "DejaVu Sans"))
for kind in (103, 104, 105):
    every += shape(kind, (200, 210), (200, 210), (260.5, 300), 6, (0, 0, 255), kind == 104,
                   (255, 255, 0))
every += line((300, 50), (300, 50), (250, 10), 4, (0, 255, 0), False)
write("every-kind.zld", every + END)
