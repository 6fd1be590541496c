#!/usr/bin/env python3
"""Press the edit keys in the real zolt under Xvfb on a loaded drawing, save
it through the file dialog, and compare the file with what `zoltcli edit`
saves after the same keys.

Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb, xdotool or ImageMagick).
"""
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (Program, arguments, keys, remove, run, save_as, under_display,  # noqa: E402
                      work_folder)

TOOLS = ["Xvfb", "xdotool", "import"]

# Copy, paste twice, delete the second copy, undo the delete: the pastes
# step on, and undo brings the copy back selected.
KEYS = ["alt+c", "Insert", "Insert", "Delete", "alt+BackSpace"]
SCRIPT = "key alt+c\nkey Insert\nkey Insert\nkey Delete\nkey alt+backspace\n"


def inner(args):
    with work_folder(args.keep, "zolt-e2e-keys-") as work:
        drawing = os.path.join(work, "in.zld")
        shutil.copyfile(args.drawing, drawing)
        saved = os.path.join(work, "gui.zld")
        expected = os.path.join(work, "edit.zld")
        remove(saved, expected)

        script = os.path.join(work, "keys.txt")
        with open(script, "w") as f:
            f.write(SCRIPT)
        edited = run(args.zoltcli, "edit", drawing, expected, script, check=False)
        if edited.returncode != 0:
            print("zoltcli edit failed:", edited.stderr)
            return 1

        with Program([args.zolt, drawing], work, "zolt") as zolt:
            if not zolt.ready():
                return 1
            keys(zolt.frame, *KEYS)

            # File > Save as..., type the full name, Enter.
            if not save_as(saved, zolt.frame):
                return 1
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


def main():
    parser = arguments(keep="directory to keep the files in")
    parser.add_argument("--drawing", required=True, type=os.path.abspath,
                        help="a drawing with a selected stroke")
    return under_display(__file__, parser.parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
