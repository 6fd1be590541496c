#!/usr/bin/env python3
"""Plants forbidden includes and expects the build or scripts/check-layers to
refuse each one.

Compiler cases: a scratch source holding one include is compiled with the
exact command of one of the layer target's own sources (from the build's
compile_commands.json), and must fail because the header is not found; the
same include compiled with the flags of a target that may see the header
must succeed, so that the failure is the layer's and not the header's.

Script cases: a scratch copy of src/ with one include planted (or a folder
taken away or added) must make scripts/check-layers fail and name what it
found; the untouched copy must pass.

Configure case: a scratch copy of the project without one layer's folder
must fail to configure.

usage: planted_includes.py SOURCE_DIR BUILD_DIR
"""

import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SOURCE_DIR, BUILD_DIR = (os.path.realpath(p) for p in sys.argv[1:3])
SRC = os.path.join(SOURCE_DIR, "src")

# (target, planted text, the header it names, a target that may include it)
COMPILER_CASES = [
    # Spaces in the directive, a macro, angle brackets.
    ("zolt_editor", '#  include "shell15/Application15.h"', "shell15/Application15.h", "zolt_shell15"),
    ("zolt_editor", '#define PLANTED "shell20/Application20.h"\n#include PLANTED',
     "shell20/Application20.h", "zolt_shell20"),
    ("zolt_editor", "#include <shell15/Application15.h>", "shell15/Application15.h", "zolt_shell15"),
    # The editor sees neither the Qt adapter nor the filler.
    ("zolt_editor", '#include "qt/QtCanvas.h"', "qt/QtCanvas.h", "zolt_qt"),
    ("zolt_editor", '#include "raster/QuadFiller.h"', "raster/QuadFiller.h", "zolt_raster"),
    ("zolt_editor", '#include "platform/headless/ScriptedDesktop.h"',
     "platform/headless/ScriptedDesktop.h", "zolt_headless"),
    ("zolt_editor", '#include "shell20/Application20.h"', "shell20/Application20.h", "zolt_shell20"),
    # Each layer of the core against those above it and beside it.
    ("zolt_platform", '#include "model/Real48.h"', "model/Real48.h", "zolt_model"),
    ("zolt_platform", '#include "platform/headless/FakeWindow.h"',
     "platform/headless/FakeWindow.h", "zolt_headless"),
    ("zolt_model", '#include "io/DrawingFile.h"', "io/DrawingFile.h", "zolt_io"),
    ("zolt_model", '#include "brush/Stroke.h"', "brush/Stroke.h", "zolt_brush"),
    ("zolt_model", '#include "objects/Shape.h"', "objects/Shape.h", "zolt_objects"),
    ("zolt_brush", '#include "objects/Shape.h"', "objects/Shape.h", "zolt_objects"),
    ("zolt_objects", '#include "brush/Stroke.h"', "brush/Stroke.h", "zolt_brush"),
    ("zolt_brush", '#include "io/DrawingFile.h"', "io/DrawingFile.h", "zolt_io"),
    ("zolt_objects", '#include "resources/TextDialogs.h"', "resources/TextDialogs.h", "zolt_resources"),
    ("zolt_io", '#include "resources/BrushDialogs.h"', "resources/BrushDialogs.h", "zolt_resources"),
    ("zolt_resources", '#include "io/DrawingFile.h"', "io/DrawingFile.h", "zolt_io"),
    ("zolt_io", '#include "editor/DrawingEditor.h"', "editor/DrawingEditor.h", "zolt_editor"),
    ("zolt_resources", '#include "editor/DrawingEditor.h"', "editor/DrawingEditor.h", "zolt_editor"),
    # The editions include nothing of each other.
    ("zolt_shell20", '#include "shell15/Application15.h"', "shell15/Application15.h", "zolt_shell15"),
    ("zolt_shell15", '#include "shell20/Application20.h"', "shell20/Application20.h", "zolt_shell20"),
    # The filler stands on the platform alone; the headless platform too.
    ("zolt_raster", '#include "qt/QtQuadFill.h"', "qt/QtQuadFill.h", "zolt_qt"),
    ("zolt_raster", '#include "brush/MarkQuads.h"', "brush/MarkQuads.h", "zolt_brush"),
    ("zolt_headless", '#include "model/Real48.h"', "model/Real48.h", "zolt_model"),
    # The adapter implements the platform: it sees no editor and no shell.
    ("zolt_qt", '#include "editor/DrawingEditor.h"', "editor/DrawingEditor.h", "zolt_editor"),
    ("zolt_qt", '#include "shell20/Application20.h"', "shell20/Application20.h", "zolt_shell20"),
    # Qt only in the adapter.
    ("zolt_raster", "#include <QImage>", "QImage", "zolt_qt"),
    ("zolt_model", "#include <QString>", "QString", "zolt_qt"),
    ("zolt_editor", "#include <QtGui/QImage>", "QtGui/QImage", "zolt_qt"),
    ("zolt_shell15", "#include <QWidget>", "QWidget", "zolt_qt"),
]

# (what is planted, the file it goes in relative to src/ or None, its text,
# what the script's report must name)
SCRIPT_CASES = [
    ("a quoted path up and over", "editor/Planted.cpp",
     '#include "../shell15/Application15.h"\n', "editor/Planted.cpp:1"),
    ("spaces and a path up from a subfolder", "editor/tools/Planted.h",
     '#pragma once\n  #  include "../../shell20/Application20.h"\n', "editor/tools/Planted.h:2"),
    ("a core layer reaching a higher one", "model/Planted.cpp",
     '#include "io/DrawingFile.h"\n#include "../io/DrawingFile.h"\n', "model/Planted.cpp:2"),
    ("a macro include", "editor/Planted.cpp",
     '#define PLANTED "shell15/Application15.h"\n#include PLANTED\n', "editor/Planted.cpp:2"),
    ("a macro include over two lines", "io/Planted.cpp",
     "#include \\\n  PLANTED\n", "io/Planted.cpp:1"),
    ("a subfolder found beside the file", "platform/Planted.cpp",
     '#include "headless/FakeWindow.h"\n', "platform/Planted.cpp:1"),
    ("a name found nowhere", "brush/Planted.cpp", '#include "Nowhere.h"\n', "brush/Planted.cpp:1"),
    ("a path naming no file", "objects/Planted.cpp",
     '#include "objects/Nowhere.h"\n', "objects/Planted.cpp:1"),
    ("an absolute path", "editor/Planted.cpp",
     '#include "/usr/include/stdio.h"\n', "editor/Planted.cpp:1"),
    ("angle brackets up and over", "editor/Planted.cpp",
     "#include <../shell15/Application15.h>\n", "editor/Planted.cpp:1"),
]

failures = []


def fail(message):
    failures.append(message)


# --- the compiler --------------------------------------------------------

def load_commands():
    with open(os.path.join(BUILD_DIR, "compile_commands.json")) as f:
        entries = json.load(f)
    commands = {}
    for entry in entries:
        args = shlex.split(entry["command"])
        output = args[args.index("-o") + 1]
        marker = "/CMakeFiles/"
        if marker not in "/" + output:
            continue
        target = ("/" + output).split(marker)[1].split(".dir/")[0]
        if target not in commands and entry["file"].startswith(SRC + "/"):
            commands[target] = (entry["directory"], args, entry["file"])
    return commands


def compile_text(commands, target, text, scratch):
    directory, args, source = commands[target]
    descriptor, planted = tempfile.mkstemp(prefix=target + "-", suffix=".cpp", dir=scratch)
    with os.fdopen(descriptor, "w") as f:
        f.write(text + "\n")
    run = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD"):
            continue
        run.append(planted if arg == source else arg)
    run.append("-fsyntax-only")
    result = subprocess.run(run, cwd=directory, capture_output=True, text=True)
    return result.returncode == 0, result.stderr


def compiler_cases(scratch):
    commands = load_commands()
    cases = [c for c in COMPILER_CASES if c[0] in commands and c[3] in commands]
    for target, _, _, allowed in COMPILER_CASES:
        for needed in (target, allowed):
            if needed not in commands and needed != "zolt_qt":
                fail(f"no compile command of {needed} in compile_commands.json")
    for _, _, header, _ in cases:
        if "/" in header and header.split("/")[0].islower() and not os.path.isfile(
                os.path.join(SRC, header)):
            fail(f"{header}: the planted header itself is missing from src/")

    def one(case):
        target, text, header, allowed = case
        seen_ok, seen_errors = compile_text(commands, allowed, text, scratch)
        refused_ok, refused_errors = compile_text(commands, target, text, scratch)
        return case, seen_ok, seen_errors, refused_ok, refused_errors

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for case, seen_ok, seen_errors, refused_ok, refused_errors in pool.map(one, cases):
            target, text, header, allowed = case
            shown = text.replace("\n", " / ")
            if not seen_ok:
                fail(f"{allowed} should compile {shown!r}:\n{seen_errors}")
            if refused_ok:
                fail(f"{target} compiled {shown!r}: the layer sees a header it must not")
            elif f"{header}: No such file or directory" not in refused_errors:
                fail(f"{target} refused {shown!r} for another reason than the missing "
                     f"header:\n{refused_errors}")
    return len(cases)


# --- scripts/check-layers ------------------------------------------------

def copy_tree(scratch, name):
    tree = os.path.join(scratch, name)
    shutil.copytree(SRC, os.path.join(tree, "src"), symlinks=True)
    return tree


def check_layers(tree):
    result = subprocess.run(
        [sys.executable, os.path.join(SOURCE_DIR, "scripts", "check-layers"), tree],
        capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def script_cases(scratch):
    tree = copy_tree(scratch, "clean")
    status, output = check_layers(tree)
    if status != 0:
        fail(f"check-layers refuses the untouched tree:\n{output}")

    def expect_refusal(what, tree, named):
        status, output = check_layers(tree)
        if status == 0:
            fail(f"check-layers passed {what}:\n{output}")
        elif named not in output:
            fail(f"check-layers refused {what} without naming {named}:\n{output}")

    for number, (what, path, text, named) in enumerate(SCRIPT_CASES):
        tree = copy_tree(scratch, f"plant{number}")
        with open(os.path.join(tree, "src", path), "w") as f:
            f.write(text)
        expect_refusal(what, tree, named)

    for layer in ("resources", "platform/headless", "raster"):
        tree = copy_tree(scratch, "without-" + layer.replace("/", "-"))
        shutil.rmtree(os.path.join(tree, "src", layer))
        expect_refusal(f"a tree without src/{layer}", tree, f"src/{layer}")

    tree = copy_tree(scratch, "extra")
    os.makedirs(os.path.join(tree, "src", "extra"))
    with open(os.path.join(tree, "src", "extra", "Extra.cpp"), "w") as f:
        f.write('#include "editor/DrawingEditor.h"\n')
    expect_refusal("a folder the build does not know", tree, "src/extra")

    status, output = check_layers(os.path.join(scratch, "nowhere"))
    if status == 0:
        fail(f"check-layers passed a tree that is not there:\n{output}")
    return len(SCRIPT_CASES) + 6


# --- configuring ---------------------------------------------------------

def configure_case(scratch):
    """A project without one layer's folder does not configure."""
    tree = os.path.join(scratch, "project")
    os.makedirs(tree)
    for entry in ("CMakeLists.txt", "src", "app", "desktop"):
        source = os.path.join(SOURCE_DIR, entry)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(tree, entry), symlinks=True)
        else:
            shutil.copy(source, tree)
    shutil.rmtree(os.path.join(tree, "src", "raster"))
    result = subprocess.run(
        ["cmake", "-S", tree, "-B", os.path.join(tree, "build"), "-DZOLT_BUILD_QT=OFF",
         "-DZOLT_BUILD_TESTS=OFF", "-DZOLT_BUILD_BENCH=OFF"],
        capture_output=True, text=True)
    if result.returncode == 0:
        fail("a project without src/raster configured")
    elif "src/raster" not in result.stderr:
        fail(f"a project without src/raster failed to configure for another reason:\n"
             f"{result.stderr}")
    return 1


def main():
    with tempfile.TemporaryDirectory(prefix="zolt-planted-") as scratch:
        compiled = compiler_cases(scratch)
        scripted = script_cases(scratch)
        configured = configure_case(scratch)
    for message in failures:
        print("FAILED: " + message)
    print(f"{compiled} planted includes compiled, {scripted} trees checked, "
          f"{configured} project configured: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
