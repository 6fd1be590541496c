#!/usr/bin/env python3
"""Run `zolt --help` and `zolt --version` where there is no display: both
answer on standard output and exit 0 without starting the GUI.

Exit codes: 0 pass, 1 fail.
"""
import argparse
import os
import subprocess
import sys


def run_without_display(zolt, *args):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return subprocess.run([zolt, *args], env=env, capture_output=True, text=True, timeout=20)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zolt", required=True)
    args = parser.parse_args()

    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    for option in ("--help", "-h"):
        done = run_without_display(args.zolt, option)
        expect(done.returncode == 0, f"{option}: exit code {done.returncode}")
        expect(done.stderr == "", f"{option}: wrote to standard error: {done.stderr!r}")
        lines = done.stdout.splitlines()
        expect(lines and lines[0] == "Usage: zolt [OPTION]... [FILE]...",
               f"{option}: first line {lines[:1]}")
        for text in ("FILE", "--help", "--version"):
            expect(text in done.stdout, f"{option}: {text!r} is not listed")

    for option in ("--version",):
        done = run_without_display(args.zolt, option)
        expect(done.returncode == 0, f"{option}: exit code {done.returncode}")
        expect(done.stderr == "", f"{option}: wrote to standard error: {done.stderr!r}")
        expect(done.stdout == "zolt 2.0\n", f"{option}: printed {done.stdout!r}")

    # Named anywhere among the files, the option still answers first.
    done = run_without_display(args.zolt, "drawing.zld", "--version")
    expect(done.returncode == 0 and done.stdout == "zolt 2.0\n",
           f"file then --version: exit code {done.returncode}, printed {done.stdout!r}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
