#!/usr/bin/env python3
"""cpack -G DEB of the build: the package's files under /usr and the
libraries it depends on, computed by dpkg-shlibdeps. Installing it is left
to scripts/package, which changes the machine.

Exit codes: 0 pass, 1 fail, 77 skipped (cpack, dpkg-deb or dpkg-shlibdeps missing).
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys

SKIP = 77
FILES = ["./usr/bin/zolt", "./usr/bin/zolt15", "./usr/bin/zoltcli",
         "./usr/share/zolt/manual.html", "./usr/share/zolt/examples/shapes.zld",
         "./usr/share/applications/org.example.zolt.desktop",
         "./usr/share/mime/packages/zolt.xml", "./usr/share/thumbnailers/zolt.thumbnailer",
         "./usr/share/metainfo/org.example.zolt.metainfo.xml",
         "./usr/share/icons/hicolor/48x48/apps/zolt.png", "./usr/share/man/man1/zoltcli.1"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    if not all(shutil.which(t) for t in ("cpack", "dpkg-deb", "dpkg-shlibdeps")):
        print("skipped: cpack, dpkg-deb or dpkg-shlibdeps missing")
        return SKIP
    shutil.rmtree(args.out, ignore_errors=True)
    r = subprocess.run(["cpack", "--config", os.path.join(args.build, "CPackConfig.cmake"),
                        "-G", "DEB", "-B", args.out], capture_output=True, text=True)
    debs = glob.glob(os.path.join(args.out, "zolt_*.deb"))
    if r.returncode != 0 or len(debs) != 1:
        print(r.stdout + r.stderr)
        return 1
    failures = []
    listing = subprocess.run(["dpkg-deb", "-c", debs[0]], capture_output=True, text=True).stdout
    paths = {line.split()[-1] for line in listing.splitlines() if line.split()}
    failures += [f"{f} is not in the package" for f in FILES if f not in paths]
    strays = [p for p in paths if not p.startswith("./usr/")]
    failures += [f"{p} lies outside /usr" for p in strays if p != "./"]
    depends = subprocess.run(["dpkg-deb", "-f", debs[0], "Depends"], capture_output=True,
                             text=True).stdout
    for library in ("libqt6widgets6", "libqt6gui6", "libstdc++6"):
        if library not in depends:
            failures.append(f"Depends has no {library}: {depends.strip()}")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
