#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks it as a desktop sees it.

  - every file in its place (programs, manual and its pictures, examples,
    desktop entries, MIME type, icons, thumbnailer, metainfo, man pages);
  - the desktop entries pass desktop-file-validate, the metainfo
    appstreamcli validate --no-net;
  - with the prefix's MIME database built by update-mime-database,
    xdg-mime query filetype calls a drawing application/x-zolt-drawing,
    by its name and, without an extension, by its leading bytes;
  - the thumbnailer's Exec line, run as a file manager runs it, writes a PNG
    of the asked size;
  - the installed manual's pictures are there, its links within the page
    and the pages of its sections (manual-zolt15.html) lead to places it
    has, and the installed zolt answers --version.

Exit codes: 0 pass, 1 fail, 77 skipped (a desktop tool is missing).
"""
import argparse
import configparser
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
TOOLS = ["desktop-file-validate", "appstreamcli", "update-mime-database", "xdg-mime"]
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def run(args, **kw):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, **kw)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


class Check:
    def __init__(self):
        self.failures = []

    def expect(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok


def expected_files():
    files = ["bin/zolt", "bin/zolt15", "bin/zoltcli",
             "share/zolt/manual.html", "share/zolt/manual-zolt15.html",
             "share/applications/org.example.zolt.desktop",
             "share/applications/org.example.zolt15.desktop",
             "share/mime/packages/zolt.xml",
             "share/thumbnailers/zolt.thumbnailer",
             "share/metainfo/org.example.zolt.metainfo.xml",
             "share/man/man1/zolt.1", "share/man/man1/zolt15.1", "share/man/man1/zoltcli.1",
             "share/doc/zolt/README.md",
             "share/icons/hicolor/scalable/apps/zolt.svg",
             "share/icons/hicolor/scalable/mimetypes/application-x-zolt-drawing.svg"]
    for size in ICON_SIZES:
        files.append(f"share/icons/hicolor/{size}x{size}/apps/zolt.png")
        files.append(f"share/icons/hicolor/{size}x{size}/mimetypes/application-x-zolt-drawing.png")
    return files


def check_icons(check, prefix):
    for size in ICON_SIZES:
        for kind in ("apps/zolt", "mimetypes/application-x-zolt-drawing"):
            path = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/{kind}.png")
            if os.path.isfile(path):
                check.expect(png_size(path) == (size, size), f"{path} is not {size}x{size}")


def check_manual(check, prefix):
    share = os.path.join(prefix, "share/zolt")
    with open(os.path.join(share, "manual.html"), encoding="utf-8") as f:
        html = f.read()
    pictures = re.findall(r'<img[^>]*\ssrc="([^"]+)"', html)
    check.expect(pictures, "the manual shows no pictures")
    for src in pictures:
        check.expect(not os.path.isabs(src) and "://" not in src, f"picture {src} is not relative")
        check.expect(os.path.isfile(os.path.join(share, src)), f"picture {src} is not installed")
    anchors = set(re.findall(r'\sid="([^"]+)"', html))
    for target in re.findall(r'\shref="#([^"]*)"', html):
        check.expect(target in anchors, f"the manual links to #{target}, which it does not have")
    # A section's own page takes a browser on to the section.
    for name in sorted(os.listdir(share)):
        if not (name.startswith("manual-") and name.endswith(".html")):
            continue
        with open(os.path.join(share, name), encoding="utf-8") as f:
            page = f.read()
        section = name[len("manual-"):-len(".html")]
        check.expect(f'url=manual.html#{section}"' in page, f"{name} does not lead to #{section}")
        check.expect(section in anchors, f"{name} leads to #{section}, which the manual does not have")
    examples = os.path.join(share, "examples")
    check.expect(os.path.isdir(examples) and any(n.endswith(".zld") for n in os.listdir(examples)),
                 "no example drawings in share/zolt/examples")


def check_validators(check, prefix):
    apps = os.path.join(prefix, "share/applications")
    for name in sorted(os.listdir(apps)):
        r = run(["desktop-file-validate", os.path.join(apps, name)])
        check.expect(r.returncode == 0 and "error" not in r.stdout,
                     f"desktop-file-validate {name}: {r.stdout}{r.stderr}")
    metainfo = os.path.join(prefix, "share/metainfo/org.example.zolt.metainfo.xml")
    r = run(["appstreamcli", "validate", "--no-net", metainfo])
    check.expect(r.returncode == 0, f"appstreamcli validate: {r.stdout}{r.stderr}")


def check_desktop_entries(check, prefix):
    """The Exec lines: zolt opens many files, zolt15 one."""
    for name, exec_line in (("org.example.zolt.desktop", "zolt %F"),
                            ("org.example.zolt15.desktop", "zolt15 %f")):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(prefix, "share/applications", name))
        section = entry["Desktop Entry"]
        check.expect(section.get("Exec") == exec_line, f"{name}: Exec is {section.get('Exec')}")
        check.expect("application/x-zolt-drawing" in section.get("MimeType", "").split(";"),
                     f"{name}: no drawing MIME type")
        check.expect({"Graphics", "VectorGraphics"} <= set(section.get("Categories", "").split(";")),
                     f"{name}: categories {section.get('Categories')}")


def check_file_type(check, prefix, drawing, work):
    mime = os.path.join(prefix, "share/mime")
    r = run(["update-mime-database", mime])
    if not check.expect(r.returncode == 0, f"update-mime-database: {r.stderr}"):
        return
    env = dict(os.environ, XDG_DATA_DIRS=os.path.join(prefix, "share"),
               XDG_DATA_HOME=os.path.join(work, "data-home"))
    env.pop("XDG_CURRENT_DESKTOP", None)
    named = os.path.join(work, "named.ZLD")
    bare = os.path.join(work, "no-extension")
    shutil.copy(drawing, named)
    shutil.copy(drawing, bare)
    for path in (named, bare):
        r = run(["xdg-mime", "query", "filetype", path], env=env)
        check.expect(r.stdout.strip() == "application/x-zolt-drawing",
                     f"xdg-mime query filetype {os.path.basename(path)}: {r.stdout.strip()!r} "
                     f"{r.stderr.strip()}")


def check_thumbnailer(check, prefix, drawing, work):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, "share/thumbnailers/zolt.thumbnailer"))
    section = entry["Thumbnailer Entry"]
    check.expect(section.get("TryExec") == "zoltcli", "thumbnailer TryExec")
    check.expect(section.get("MimeType") == "application/x-zolt-drawing;", "thumbnailer MimeType")
    out = os.path.join(work, "thumbnail.png")
    fields = {"%i": drawing, "%o": out, "%s": "128"}
    args = [fields.get(a, a) for a in shlex.split(section.get("Exec", ""))]
    env = dict(os.environ, PATH=os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"])
    r = run(args, env=env)
    if check.expect(r.returncode == 0 and os.path.isfile(out), f"thumbnailer {args}: {r.stderr}"):
        size = png_size(out)
        check.expect(size is not None and max(size) == 128, f"thumbnail size {size}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--prefix", required=True)
    args = ap.parse_args()
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + " ".join(missing))
        return SKIP

    shutil.rmtree(args.prefix, ignore_errors=True)
    r = run(["cmake", "--install", args.build, "--prefix", args.prefix])
    if r.returncode != 0:
        print(r.stdout + r.stderr)
        return 1
    check = Check()
    for rel in expected_files():
        check.expect(os.path.isfile(os.path.join(args.prefix, rel)), f"{rel} is not installed")
    if check.failures:
        print("\n".join(check.failures))
        return 1
    drawing = os.path.join(args.source, "tests/data/every-kind.zld")
    with tempfile.TemporaryDirectory() as work:
        check_icons(check, args.prefix)
        check_manual(check, args.prefix)
        check_validators(check, args.prefix)
        check_desktop_entries(check, args.prefix)
        check_file_type(check, args.prefix, drawing, work)
        check_thumbnailer(check, args.prefix, drawing, work)
        r = run([os.path.join(args.prefix, "bin/zolt"), "--version"])
        check.expect(r.returncode == 0 and r.stdout.startswith("zolt "),
                     f"zolt --version: {r.stdout}{r.stderr}")
    for f in check.failures:
        print("FAIL: " + f)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
