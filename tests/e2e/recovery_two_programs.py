#!/usr/bin/env python3
"""Two zolt programs at once keep their own recovery copies; the copy of
one killed with SIGKILL is offered to the next start only.

A and B run side by side (B's frame moved below A's), each draws a stroke;
once the delay has passed there are two copies, both of live programs.
A is killed: its copy is no longer alive, B's still is. C starts: it offers
A's copy ("ZOLT - recover drawings") and recovers it, which makes the copy
C's; B's copy is left exactly as it was. D starts while B and C run: it
offers nothing.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import json
import os
import shutil
import signal
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (TOOLS, Program, arguments, press_and_drag, run,  # noqa: E402
                      straight, under_display, wait_for_dialog, wait_for_window, wait_gone,
                      wait_until, work_folder, xdo)

B_OFFSET = 520  # B's frame stands this far below A's


def copies_in(zoltcli, folder):
    listed = run(zoltcli, "recover", "--list", folder, check=False)
    return [json.loads(line) for line in listed.stdout.splitlines() if line.startswith("{")]


def draw_stroke(y):
    press_and_drag(straight((150, y), (300, y + 40), 6))


def inner(args):
    failures = []
    with work_folder(args.keep, "zolt-recovery-two-") as work:
        state = os.path.join(work, "state")
        shutil.rmtree(state, ignore_errors=True)
        folder = os.path.join(state, "zolt", "recovery")
        a = Program([args.zolt], work, "a", state=state)
        b = Program([args.zolt], work, "b", state=state, last=True)
        programs = [a, b]
        try:
            if a.frame is None or b.frame is None:
                print("a frame window did not appear")
                return 1
            xdo("windowmove", "--sync", b.frame, 0, B_OFFSET)
            a.settle()
            draw_stroke(200)
            b.settle()
            draw_stroke(B_OFFSET + 200)
            if not wait_until(lambda: len(copies_in(args.zoltcli, folder)) == 2, timeout=10):
                failures.append("two programs did not leave two copies: %s" %
                                copies_in(args.zoltcli, folder))
                return 1
            both = copies_in(args.zoltcli, folder)
            if not all(c["alive"] for c in both) or len({c["file"] for c in both}) != 2:
                failures.append("the copies of two live programs: %s" % both)

            os.kill(a.process.pid, signal.SIGKILL)
            a.process.wait()
            after = {c["file"]: c for c in copies_in(args.zoltcli, folder)}
            dead = [f for f, c in after.items() if not c["alive"]]
            live = [f for f, c in after.items() if c["alive"]]
            if len(dead) != 1 or len(live) != 1:
                failures.append("after A was killed: %s" % after)
                return 1
            with open(live[0], "rb") as f:
                b_copy = f.read()
            b_time = os.stat(live[0]).st_mtime_ns

            c = Program([args.zolt], work, "c", state=state, last=True)
            programs.append(c)
            dialog = wait_for_dialog("recover drawings")
            if dialog is None:
                failures.append("C did not offer A's copy")
                return 1
            xdo("key", "Return")
            wait_gone(dialog)
            owned = {c["file"]: c for c in copies_in(args.zoltcli, folder)}
            if set(owned) != {dead[0], live[0]} or not all(c["alive"] for c in owned.values()):
                failures.append("after C recovered: %s" % owned)
            with open(live[0], "rb") as f:
                if f.read() != b_copy or os.stat(live[0]).st_mtime_ns != b_time:
                    failures.append("B's copy was touched")

            d = Program([args.zolt], work, "d", state=state, last=True)
            programs.append(d)
            if wait_for_window("recover drawings", timeout=3) is not None:
                failures.append("D offered a copy of a program that runs")
        finally:
            for program in programs:
                program.close()
    for failure in failures:
        print("FAIL:", failure)
    print("pass" if not failures else "fail")
    return 1 if failures else 0


def main():
    args = arguments("zolt").parse_args()
    return under_display(__file__, args, inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
