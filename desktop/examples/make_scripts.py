#!/usr/bin/env python3
"""Writes the pointer scripts of the example drawings (zoltcli replay).

The scripts are kept in the tree; run this again only to change a path:

    python3 desktop/examples/make_scripts.py

Each script is one or more strokes: a press, moves at the given spacing and
time steps, a release. Coordinates are client pixels of a 360 x 150 window.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def stroke(points, ticks):
    lines = []
    for i, ((x, y), t) in enumerate(zip(points, ticks)):
        word = "down" if i == 0 else "move"
        lines.append(f"{word} {t} {round(x)} {round(y)}")
    x, y = points[-1]
    lines.append(f"up {ticks[-1] + 10} {round(x)} {round(y)}")
    return lines


def steady(points, step_ms=15, start=1000):
    return [start + i * step_ms for i in range(len(points))]


def resample(curve, spacing, samples=4000):
    """Points along curve(u), u from 0 to 1, about spacing pixels apart."""
    pts = [curve(0.0)]
    for i in range(1, samples + 1):
        p = curve(i / samples)
        if math.dist(p, pts[-1]) >= spacing:
            pts.append(p)
    return pts


def wave(spacing=5.0):
    """Three loops across the window, as a pen writes a row of l's."""
    turns = 3 * 2 * math.pi

    def curve(u):
        t = turns * u
        return (40 + 280 * u - 32 * math.sin(t), 112 - 45 * (1 - math.cos(t)) / 2 - 12 * math.sin(t / 2))

    return resample(curve, spacing)


def speeding_line():
    """Left to right, first slowly (long pauses), then fast."""
    pts, ticks = [], []
    x, t = 30.0, 1000
    i = 0
    while x <= 330:
        pts.append((x, 75 + 30 * math.sin(x / 40)))
        ticks.append(t)
        frac = (x - 30) / 300
        t += round(250 - 240 * frac)  # 250 ms a sample at the start, 10 at the end
        x += 6
        i += 1
    return pts, ticks


def widening_steps():
    """Samples further and further apart."""
    pts = []
    x = 30.0
    step = 3.0
    while x <= 330:
        pts.append((x, 75 + 35 * math.sin((x - 30) / 48)))
        x += step
        step = min(step * 1.12, 40.0)
    return pts


def curling():
    """Straight at first, then curling ever tighter: two turns of a spiral
    whose heading grows as the path length to the power 1.5."""
    length, turn = 520.0, 4 * math.pi
    pts = []
    x, y, s = 110.0, 130.0, 0.0
    while s <= length:
        pts.append((x, y))
        heading = -turn * (s / length) ** 1.5
        x += 4 * math.cos(heading)
        y += 4 * math.sin(heading)
        s += 4
    return pts


def oval():
    """A circle and a half: the slope runs through every value twice."""
    pts = []
    cx, cy, r = 180.0, 75.0, 58.0
    n = 110
    for i in range(n + 1):
        a = 1.5 * 2 * math.pi * i / n
        pts.append((cx + r * math.cos(a) * 2.2, cy + r * math.sin(a)))
    return pts


def pen_stroke(points, ticks, pressures, tilt):
    """A stroke of a pen on a tablet: each point with its pressure and the
    pen's tilt (degrees towards the right and towards the user)."""
    lines = []
    for i, ((x, y), t, p) in enumerate(zip(points, ticks, pressures)):
        word = "down" if i == 0 else "move"
        lines.append(f"{word} {t} {round(x)} {round(y)} {p:.3f} {tilt[0]} {tilt[1]}")
    x, y = points[-1]
    lines.append(f"up {ticks[-1] + 10} {round(x)} {round(y)} 0")
    return lines


def swash():
    """An S across the window, pressed hardest in its middle."""
    def curve(u):
        return (40 + 280 * u, 75 - 40 * math.sin(2 * math.pi * u))

    pts = resample(curve, 5.0)
    pressures = [0.1 + 0.9 * math.sin(math.pi * i / (len(pts) - 1)) for i in range(len(pts))]
    return pts, pressures


def trembling():
    """A straight line drawn by a trembling hand, as a tablet samples it
    240 times a second: a 9 Hz tremor, a slow sway and a jitter of its own
    (a fixed-seed generator, so the line is the same on every run)."""
    state = 2929
    pts, ticks = [], []
    for i in range(0, 481):
        t = round(i * 1000 / 240)
        s = t / 1000
        state = (state * 1103515245 + 12345) % 2**31
        jitter = (state / 2**31) * 4 - 2
        pts.append((40 + 0.14 * t, 75 + 3 * math.sin(2 * math.pi * 9 * s)
                    + 4 * math.sin(2 * math.pi * 2 * s + 1) + jitter))
        ticks.append(1000 + t)
    return pts, ticks


def write(name, body, comment):
    with open(os.path.join(HERE, name + ".replay"), "w") as f:
        f.write(f"# {comment}\n# Written by make_scripts.py.\n")
        f.write("\n".join(body) + "\n")


def main():
    w = wave()
    write("wave", stroke(w, steady(w)), "A wave with a loop in its middle.")
    p, t = speeding_line()
    write("speeding", stroke(p, t), "Slow at the left, fast at the right.")
    p = widening_steps()
    write("widening", stroke(p, steady(p, 20)), "Samples further apart towards the right.")
    p = curling()
    write("curling", stroke(p, steady(p)), "Straight, then curling ever tighter.")
    p = oval()
    write("oval", stroke(p, steady(p)), "An oval and a half: every slope twice.")
    p, pressures = swash()
    write("swash", pen_stroke(p, steady(p), pressures, (30, 20)),
          "A pen's S, pressed hardest in its middle, leaning right and towards the user.")
    p, t = trembling()
    write("trembling", stroke(p, t), "A straight line by a trembling hand, 240 samples a second.")


if __name__ == "__main__":
    main()
