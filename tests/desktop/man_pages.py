#!/usr/bin/env python3
"""The man pages say what the programs' --help says.

  - zoltcli.1 has one subsection under COMMANDS for each command that
    zoltcli --help lists, and no other;
  - every option of a command's usage line and of its own --help, and every
    action of edit --help, is described in that command's subsection;
  - the options zolt --help and zolt15 --help list are in their pages;
  - groff finds nothing to warn about in any page.

Exit codes: 0 pass, 1 fail.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys


def run(*args):
    r = subprocess.run([str(a) for a in args], capture_output=True, text=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    return r.stdout


def plain(roff):
    """The words of roff source without font escapes and with \\- as -."""
    text = re.sub(r"\\f[BIRP]", "", roff)
    return text.replace("\\-", "-").replace("\\(em", "-")


def sections(roff, heading):
    """The .SS subsections under .SH heading, by their first word."""
    out, name, in_heading = {}, None, False
    for line in roff.splitlines():
        if line.startswith(".SH "):
            in_heading = line[4:].strip().strip('"') == heading
            name = None
        elif in_heading and line.startswith(".SS "):
            name = line[4:].split()[0]
            out[name] = ""
        elif name:
            out[name] += line + "\n"
    return out


def options(text):
    return set(re.findall(r"(?<![\w-])--[a-z][a-z0-9-]*", text))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zoltcli", required=True)
    ap.add_argument("--zolt", required=True)
    ap.add_argument("--zolt15", required=True)
    ap.add_argument("--man", required=True)
    args = ap.parse_args()
    failures = []

    def read(name):
        with open(os.path.join(args.man, name), encoding="utf-8") as f:
            return f.read()

    page = read("zoltcli.1")
    commands = sections(page, "COMMANDS")
    usage = {}
    for line in run(args.zoltcli, "--help").splitlines()[1:]:
        words = line.split()
        if len(words) >= 2 and words[0] == "zoltcli":
            usage[words[1]] = line
    if not usage:
        failures.append("zoltcli --help lists no commands")
    if set(usage) != set(commands):
        failures.append(f"commands: --help lists {sorted(usage)}, the man page {sorted(commands)}")

    # What each command's own help says, beyond its usage line.
    for name in usage:
        usage[name] += run(args.zoltcli, name, "--help")
    edit_help = run(args.zoltcli, "edit", "--help")
    for name, text in usage.items():
        described = plain(commands.get(name, ""))
        for option in sorted(options(text) - options(described)):
            failures.append(f"{name}: {option} is not in the man page")
    actions = re.findall(r"^  ([a-z]+)\b", edit_help.split("Actions:", 1)[-1], re.M)
    if not actions:
        failures.append("edit --help lists no actions")
    edit_page = plain(commands.get("edit", ""))
    for action in actions:
        if not re.search(r"^\.T[PQ]\n\.B[IR]? " + action + r"\b", edit_page, re.M):
            failures.append(f"edit: action {action} is not in the man page")

    for program, name in ((args.zolt, "zolt.1"), (args.zolt15, "zolt15.1")):
        missing = options(run(program, "--help")) - options(plain(read(name)))
        if missing:
            failures.append(f"{name}: {sorted(missing)} not described")

    if shutil.which("groff"):
        for name in ("zolt.1", "zolt15.1", "zoltcli.1"):
            r = subprocess.run(["groff", "-man", "-ww", "-z", os.path.join(args.man, name)],
                               capture_output=True, text=True)
            if r.returncode != 0 or r.stderr:
                failures.append(f"groff {name}: {r.stderr.strip()}")

    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
