#!/usr/bin/env python3
"""Press the edit keys in the real zolt under Xvfb on a loaded drawing, save
it through the file dialog, and compare the file with what `zoltcli edit`
saves after the same keys.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb or xdotool).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_save_compare import SKIP, run, wait_for_file, wait_for_window, xdo  # noqa: E402

TOOLS = ["xvfb-run", "xdotool"]

# Copy, paste twice, delete the second copy, undo the delete: the pastes
# step on, and undo brings the copy back selected.
KEYS = ["alt+c", "Insert", "Insert", "Delete", "alt+BackSpace"]
SCRIPT = "key alt+c\nkey Insert\nkey Insert\nkey Delete\nkey alt+backspace\n"


def inner(args):
    work = args.keep or tempfile.mkdtemp(prefix="zolt-e2e-keys-")
    os.makedirs(work, exist_ok=True)
    drawing = os.path.join(work, "in.zld")
    shutil.copyfile(args.drawing, drawing)
    saved = os.path.join(work, "gui.zld")
    expected = os.path.join(work, "edit.zld")
    for path in (saved, expected):
        if os.path.exists(path):
            os.remove(path)

    script = os.path.join(work, "keys.txt")
    with open(script, "w") as f:
        f.write(SCRIPT)
    edited = run(args.zoltcli, "edit", drawing, expected, script, check=False)
    if edited.returncode != 0:
        print("zoltcli edit failed:", edited.stderr)
        return 1

    env = dict(os.environ, HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(work, "zolt.log"), "w")
    app = subprocess.Popen([args.zolt, drawing], cwd=work, env=env, stdout=log, stderr=log)
    try:
        frame = wait_for_window("ZOLT")
        if frame is None:
            print("the frame window did not appear")
            return 1
        run("xdotool", "windowfocus", frame, check=False)
        time.sleep(1.0)
        for key in KEYS:
            xdo("key", "--clearmodifiers", key)
            time.sleep(0.3)

        # File > Save as..., type the full name, Enter.
        xdo("key", "--clearmodifiers", "alt+f")
        time.sleep(0.5)
        xdo("key", "a")
        time.sleep(1.5)
        xdo("key", "ctrl+a")
        xdo("type", "--delay", "20", saved)
        time.sleep(0.3)
        xdo("key", "Return")
        if not wait_for_file(saved):
            print("the drawing was not saved to", saved)
            return 1
        time.sleep(0.5)
        with open(saved, "rb") as f:
            gui = f.read()
        with open(expected, "rb") as f:
            headless = f.read()
        if gui != headless:
            print("the program and zoltcli edit saved different drawings; see", work)
            print(run(args.zoltcli, "dump", saved, check=False).stdout)
            print(run(args.zoltcli, "dump", expected, check=False).stdout)
            return 1
        return 0
    finally:
        app.terminate()
        try:
            app.wait(timeout=5)
        except subprocess.TimeoutExpired:
            app.kill()
        log.close()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zolt", required=True)
    parser.add_argument("--zoltcli", required=True)
    parser.add_argument("--drawing", required=True, help="a drawing with a selected stroke")
    parser.add_argument("--keep", help="directory to keep the files in")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    for name in ("zolt", "zoltcli", "drawing", "keep"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    if args.inner:
        return inner(args)
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return SKIP
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
               sys.executable, os.path.abspath(__file__), "--inner",
               "--zolt", args.zolt, "--zoltcli", args.zoltcli, "--drawing", args.drawing]
    if args.keep:
        command += ["--keep", args.keep]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
