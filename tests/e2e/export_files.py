#!/usr/bin/env python3
"""File > Export as SVG, PNG and PDF in the real zolt and zolt15 under Xvfb.

Each export goes through the file dialog (the drawing's name with the new
extension is offered) and ZOLT - export; what it writes is what zoltcli
svg, png and pdf write of the same drawing (the SVG the same text, the PNG
the same pixels at the scale typed, the PDF the same page rasterised).
An export leaves the drawing unchanged: File > Exit then ends the program
without asking to save.

Exit codes: 0 pass, 1 fail, 77 skipped (a tool is missing).
"""
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolt_e2e import (Program, arguments, differing_pixels, focus, open_popup,  # noqa: E402
                      remove_files_in, run, shoot, under_display, wait_for_dialog, wait_for_file,
                      wait_gone, wait_until, work_folder, xdo)

TOOLS = ["Xvfb", "xdotool", "import", "compare", "pdftoppm"]
HERE = os.path.dirname(os.path.abspath(__file__))


def export(program, work, mnemonic, path, dialog_keys):
    """File menu, the export's item, the name typed over the one offered,
    then EXPORT played with the keys; whether both dialogs came."""
    focus(program.frame)
    before = open_popup("alt+f")
    xdo("key", mnemonic)
    dialog = wait_for_dialog("", besides=before | {program.frame})
    if dialog is None:
        shoot(work, "no-file-dialog")
        print("no file dialog for", path)
        return False
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "10", path)
    xdo("key", "Return")
    options = wait_for_dialog("ZOLT - export")
    if options is None:
        shoot(work, "no-export-dialog")
        print("ZOLT - export did not appear for", path)
        return False
    shoot(work, "export-" + os.path.basename(path))
    for key in dialog_keys:
        xdo("key", key)
    xdo("key", "Return")
    wait_gone(options)
    return True


def raster(pdf, stem):
    run("pdftoppm", "-r", "72", "-png", "-singlefile", pdf, stem)
    return stem + ".png"


def check_edition(args, work, program_path, drawing, name):
    copy = os.path.join(work, name + ".ZLD")
    shutil.copyfile(drawing, copy)
    made = {ext: os.path.join(work, name + "-made." + ext) for ext in ("svg", "png", "pdf")}
    with Program([program_path, copy], work, name, timeout=60) as program:
        if not program.ready():
            return 1
        # SVG as it stands; PNG at 200 % (Tab to the scale); PDF.
        steps = (("v", "svg", []), ("g", "png", ["Tab", "ctrl+a", "2", "0", "0"]),
                 ("d", "pdf", []))
        for mnemonic, ext, keys in steps:
            if not export(program, work, mnemonic, made[ext], keys):
                return 1
            if not wait_for_file(made[ext]):
                shoot(work, "no-" + ext)
                print(name, "wrote no", ext)
                return 1
        # Nothing changed: Exit asks nothing.
        focus(program.frame)
        open_popup("alt+f")
        xdo("key", "e")
        if not wait_until(lambda: program.process.poll() is not None, timeout=10):
            shoot(work, name + "-exit")
            print(name, "did not end at Exit: the exports marked the drawing changed?")
            return 1
    cli = {ext: os.path.join(work, name + "-cli." + ext) for ext in ("svg", "png", "pdf")}
    for ext, options in (("svg", []), ("png", ["--scale", "2"]), ("pdf", [])):
        done = run(args.zoltcli, ext, copy, cli[ext], *options, check=False)
        if done.returncode != 0:
            print("zoltcli", ext, "failed:", done.stderr)
            return 1
    with open(made["svg"]) as a, open(cli["svg"]) as b:
        if a.read() != b.read():
            print(name, "wrote another SVG than zoltcli svg; see", work)
            return 1
    pixels = differing_pixels(made["png"], cli["png"], os.path.join(work, name + "-png-diff.png"))
    pages = differing_pixels(raster(made["pdf"], made["pdf"]), raster(cli["pdf"], cli["pdf"]),
                             os.path.join(work, name + "-pdf-diff.png"))
    print(name, "PNG and PDF against zoltcli, pixels that differ:", pixels, pages)
    if pixels != 0 or pages != 0:
        print("the exports are not zoltcli's; see", work)
        return 1
    return 0


def inner(args):
    with work_folder(args.keep, "zolt-export-e2e-") as work:
        # A kept folder holds the last run's files, which would be asked about.
        remove_files_in(work)
        data = os.path.join(HERE, "..", "data")
        if check_edition(args, work, args.zolt, os.path.join(data, "every-kind.zld"), "zolt"):
            return 1
        if check_edition(args, work, args.zolt15, os.path.join(data, "two-marks.zld"), "zolt15"):
            return 1
        return 0


def main():
    parser = arguments()
    parser.add_argument("--zolt15", required=True, type=os.path.abspath)
    return under_display(__file__, parser.parse_args(), inner, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
