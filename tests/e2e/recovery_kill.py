#!/usr/bin/env python3
"""Kill the real program with SIGKILL while scripted input draws, start it
again and recover, many times over (zolt or zolt15, under an Xvfb of its
own).

The first run opens a drawing of some 200,000 brush marks (made beforehand
with `zoltcli edit`: one long stroke, copied and pasted), so that writing a
copy takes a while. Each run then draws brush strokes at a hand's pace and
is killed at a random moment: in the middle of a stroke, between strokes,
or just after the delay of quiet that starts a copy, while it is being
written. After each kill the copy left is read with `zoltcli recover` (it
must load) and must hold every stroke finished more than the delay before
the kill, plus a second for the tick, the write and a busy machine, and no
stroke that was not begun. The next run offers it ("ZOLT - recover
drawings"), Recover takes it, and the drawing goes on from there. At the
end a run is left with File > Exit, answering No to saving: no copy may be
left.

The work lost at each kill (the strokes the copy lacks and how long before
the kill the first of them was finished) is printed, with the worst and the
mean over the run.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import argparse
import json
import os
import random
import shutil
import signal
import sys
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, click, run, strokes_of, under_display,  # noqa: E402
                      visible_windows, wait_for_dialog, wait_for_window, wait_gone, wait_until,
                      work_folder, xdo)

DELAY = 2.0  # seconds after a change before its copy (the preference's default)
SLACK = 1.0  # the 100 ms tick, the write, a machine busy with other checks

# Where strokes are drawn: inside the drawing window (2.0) or the drawing
# area right of the panel (1.5), in screen pixels.
AREAS = {"20": (60, 120, 640, 460), "15": (420, 120, 980, 640)}


def parse():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True, type=os.path.abspath)
    p.add_argument("--edition", required=True, choices=["20", "15"])
    p.add_argument("--zoltcli", required=True, type=os.path.abspath)
    p.add_argument("--empty", required=True, type=os.path.abspath)
    p.add_argument("--kills", type=int, default=20)
    p.add_argument("--seed", type=int)
    p.add_argument("--keep", type=os.path.abspath)
    p.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    return p.parse_args()


def edition_options(args):
    return ["--edition", "15"] if args.edition == "15" else []


def make_start_drawing(args, work):
    """One stroke of 2,000 marks, copied and pasted 99 times."""
    lines = ["down 1000 450 200"]
    for i in range(1, 2001):
        lines.append("move %d %d %d" % (1000 + 10 * i, 450 + (i % 400), 200 + i // 8))
    lines.append("up 21020 %d %d" % (450 + 2000 % 400, 200 + 2000 // 8))
    lines.append("command 203")
    lines += ["command 205"] * 99
    script = os.path.join(work, "start.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    start = os.path.join(work, "start.zld")
    made = run(args.zoltcli, "edit", *edition_options(args), args.empty, start, script,
               check=False)
    if made.returncode != 0:
        print("zoltcli edit could not make the start drawing:", made.stderr)
        return None
    return start


def copies_in(args, folder):
    listed = run(args.zoltcli, "recover", "--list", folder, check=False)
    return [json.loads(line) for line in listed.stdout.splitlines() if line.startswith("{")]


def strokes_in_copy(args, work, copy):
    """The strokes of the copy, or None where it did not load."""
    out = os.path.join(work, "recovered.zld")
    done = run(args.zoltcli, "recover", copy, out, check=False)
    if done.returncode != 0:
        print("the copy", copy, "did not load:", done.stderr)
        return None
    return len(strokes_of(args.zoltcli, out, *edition_options(args)))


class Hand:
    """Draws strokes until the program is killed, noting when each
    release was sent."""

    def __init__(self, area, rng):
        self.area, self.rng = area, rng
        self.killed = threading.Event()
        self.kill_time = None
        self.ups = []  # (time the release began, time it was sent)
        self.down = False

    def kill(self, process):
        self.kill_time = time.time()
        os.kill(process.pid, signal.SIGKILL)
        self.killed.set()

    def stroke(self):
        x0, y0, x1, y1 = self.area
        x, y = self.rng.randrange(x0, x1 - 60), self.rng.randrange(y0, y1 - 30)
        xdo("mousemove", "--sync", x, y)
        if self.killed.is_set():
            return
        xdo("mousedown", 1)
        self.down = True
        for i in range(1, 5):
            time.sleep(0.02)
            xdo("mousemove", x + 12 * i, y + (i * i))
        began = time.time()
        xdo("mouseup", 1)
        self.down = False
        self.ups.append((began, time.time()))

    def copied_for_sure(self):
        """How many of the strokes a copy must hold: those finished at least
        the delay (and the slack) before the kill, whatever came after."""
        ups = [(began, sent) for began, sent in self.ups if began < self.kill_time]
        return sum(1 for _, sent in ups if self.kill_time - sent >= DELAY + SLACK)

    def pause(self, seconds):
        self.killed.wait(seconds)


def draw_until_killed(program, hand, rng, during_write):
    """Strokes at a hand's pace; the kill comes from a timer at a random
    moment, or (during_write) just after the quiet that starts a copy."""
    if not during_write:
        timer = threading.Timer(rng.uniform(0.3, 5.0), hand.kill, (program.process,))
        timer.start()
        while not hand.killed.is_set():
            hand.stroke()
            hand.pause(rng.choice([0.05, 0.2, 0.5, 1.0, 2.5]))
        timer.join()
    else:
        for _ in range(rng.randint(1, 3)):
            hand.stroke()
            hand.pause(rng.uniform(0.05, 0.4))
        # The copy begins at the first tick after the delay (every 100 ms)
        # and takes a few tens of milliseconds for this drawing.
        hand.pause(DELAY + rng.uniform(0.0, 0.15))
        hand.kill(program.process)
    program.process.wait()
    if hand.down:
        xdo("mouseup", 1, check=False)


def recover_at_start(program):
    """Recover in the dialog the run shows first; whether it came. The
    program's frame is the window left then."""
    dialog = wait_for_dialog("recover drawings")
    if dialog is None:
        print("no recovery dialog appeared")
        return False
    xdo("key", "Return")
    if not wait_gone(dialog):
        return False
    program.frame = wait_for_window("ZOLT", besides={dialog})
    return program.frame is not None


def inner(args):
    rng = random.Random(args.seed if args.seed is not None else time.time_ns())
    area = AREAS[args.edition]
    failures, losses = [], []
    with work_folder(args.keep, "zolt-recovery-kill-") as work:
        start = make_start_drawing(args, work)
        if start is None:
            return 1
        base = len(strokes_of(args.zoltcli, start, *edition_options(args)))
        state = os.path.join(work, "state")
        shutil.rmtree(state, ignore_errors=True)  # nothing of a run kept before
        folder = os.path.join(state, "zolt", "recovery")
        drawing = base  # the strokes of the drawing each run goes on with
        for k in range(args.kills):
            offered = bool(copies_in(args, folder))
            command = [args.program] + ([] if offered else [start])
            program = Program(command, work, "run%02d" % k, state=state)
            try:
                if program.frame is None:
                    failures.append("run %d: the window did not appear" % k)
                    break
                if offered and not recover_at_start(program):
                    failures.append("run %d: the copy was not offered" % k)
                    break
                program.settle()
                hand = Hand(area, rng)
                during_write = k % 4 == 3
                draw_until_killed(program, hand, rng, during_write)
            finally:
                program.close()

            copies = copies_in(args, folder)
            old_enough = hand.copied_for_sure()
            begun = sum(1 for began, _ in hand.ups if began < hand.kill_time)
            if not copies:
                # Killed before the first copy of the run: only a run that
                # changed nothing long enough ago may leave none.
                if old_enough > 0:
                    failures.append("run %d: no copy, %d strokes old enough" % (k, old_enough))
                lost = begun
                recovered = base
            elif len(copies) != 1 or copies[0]["alive"]:
                failures.append("run %d: copies left: %s" % (k, copies))
                break
            else:
                recovered = strokes_in_copy(args, work, copies[0]["file"])
                if recovered is None:
                    failures.append("run %d: the copy did not load" % k)
                    break
                if not drawing + old_enough <= recovered <= drawing + begun:
                    failures.append("run %d: the copy holds %d strokes, expected %d to %d" %
                                    (k, recovered, drawing + old_enough, drawing + begun))
                lost = drawing + begun - recovered
            first_lost = begun - lost
            seconds = (hand.kill_time - hand.ups[first_lost][1]
                       if lost > 0 and 0 <= first_lost < len(hand.ups) else 0.0)
            losses.append((lost, max(seconds, 0.0)))
            print("kill %2d%s: %d strokes drawn, %d lost, the first of them %.2f s before the kill"
                  % (k, " (after the quiet)" if during_write else "", begun, lost,
                     max(seconds, 0.0)))
            drawing = recovered if copies else base

        # A clean Exit, answering No to saving, leaves no copy.
        if not failures:
            offered = bool(copies_in(args, folder))
            program = Program([args.program] + ([] if offered else [start]), work, "exit",
                              state=state)
            try:
                if offered and not recover_at_start(program):
                    failures.append("the last copy was not offered")
                else:
                    program.settle()
                    before = visible_windows()
                    click((18, 8))  # File
                    wait_until(lambda: visible_windows() - before)
                    xdo("key", "e")  # Exit
                    question = wait_for_dialog("", besides=before)
                    if question is not None:
                        xdo("key", "n")
                    if not wait_until(lambda: program.process.poll() is not None):
                        failures.append("Exit did not end the program")
            finally:
                program.close()
            if copies_in(args, folder):
                failures.append("a clean Exit left copies: %s" % copies_in(args, folder))

    if losses:
        print("work lost over %d kills: at most %d strokes and %.2f s, on average %.2f strokes "
              "and %.2f s" % (len(losses), max(n for n, _ in losses), max(s for _, s in losses),
                              sum(n for n, _ in losses) / len(losses),
                              sum(s for _, s in losses) / len(losses)))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures or len(losses) < args.kills else 0


def main():
    args = parse()
    return under_display(__file__, args, inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
