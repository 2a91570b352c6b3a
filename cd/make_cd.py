#!/usr/bin/env python3
"""Assembles the product CD: its folder tree and its ISO 9660 image.

    make_cd.py --source DIR --licence FILE --autorun EXE --setup EXE
               --publisher EXE --uninstaller EXE [--check SETUPCHECK] --out DIR

The tree (OUT/tree) and the image (OUT/Norvane.iso) depend on their inputs
only: every file and folder carries one fixed time (the product's release
date), setup.zip is made by Info-ZIP zip without extra fields and with
the members in a fixed order, and xorriso is given the same time for the
volume and every file. So building twice gives the same bytes.

Texts are kept in UTF-8 in the source tree and written the way the programs
read them: the script and the language files in their ANSI code page with
CR LF (Chinese.dat in GBK, English.dat in 1252), the licence and the readme
pages as rich text whose GBK bytes are escaped, so that they show in Chinese
under any code page, and the installed readme and licence as GBK text.
"""

import argparse
import os
import shutil
import subprocess
import sys

RELEASE_TIME = 1086048000  # 2004-06-01 00:00:00 UTC
VOLUME_ID = "NORVANE_2004"

# The language files, their source and their code page.
LANGUAGES = (("Chinese.dat", "Chinese.txt", "gbk"), ("English.dat", "English.txt", "cp1252"))


def crlf(text):
    lines = text.replace("\r\n", "\n").split("\n")
    # The installer never reads a last line without its line break.
    if lines and lines[-1] == "":
        lines.pop()
    return "".join(line + "\r\n" for line in lines)


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def encoded(text, codepage, source):
    """The text in the code page the programs read it in; a character the
    code page lacks stops the build with the file and the line."""
    try:
        return text.encode(codepage)
    except UnicodeEncodeError as error:
        line = text.count("\n", 0, error.start) + 1
        raise ValueError(f"{source}, line {line}: {text[error.start]!r} has no {codepage} code") from None


def rich_text(text):
    """Plain UTF-8 text as RTF with GBK bytes escaped, in a font of the GB2312
    character set, so that a rich edit box shows it whatever the code page."""
    out = [r"{\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil\fcharset134 \'cb\'ce\'cc\'e5;}}\f0\fs18 "]
    for line in text.replace("\r\n", "\n").rstrip("\n").split("\n"):
        for ch in line:
            if ch in "\\{}":
                out.append("\\" + ch)
            elif ord(ch) < 0x80:
                out.append(ch)
            else:
                out.append("".join("\\'%02x" % b for b in encoded(ch, "gbk", "a rich text page")))
        out.append("\\par\r\n")
    out.append("}\r\n")
    return "".join(out).encode("ascii")


def stamp_tree(top, epoch):
    for folder, dirs, files in os.walk(top):
        for name in files:
            os.utime(os.path.join(folder, name), (epoch, epoch), follow_symlinks=False)
    for folder, dirs, files in os.walk(top, topdown=False):
        os.utime(folder, (epoch, epoch))


def make_zip(zip_path, staging, members, epoch):
    """setup.zip by Info-ZIP zip: members in the order given, no extra fields
    (-X: no Unix times or owners), no folder entries (-D), times in UTC."""
    for name in members:
        os.chmod(os.path.join(staging, name), 0o644)
        os.utime(os.path.join(staging, name), (epoch, epoch))
    if os.path.exists(zip_path):
        os.remove(zip_path)
    env = dict(os.environ, TZ="UTC")
    subprocess.run(["zip", "-q", "-X", "-D", "-9", zip_path, *members], cwd=staging, env=env, check=True)


def make_iso(iso_path, tree, epoch):
    """ISO 9660 with Joliet and Rock Ridge names, every date the given time."""
    if os.path.exists(iso_path):
        os.remove(iso_path)
    env = dict(os.environ, SOURCE_DATE_EPOCH=str(epoch), TZ="UTC")
    subprocess.run(
        ["xorriso", "-as", "mkisofs", "-quiet", "-o", iso_path, "-V", VOLUME_ID, "-J", "-joliet-long", "-r",
         "-iso-level", "3", tree],
        env=env, check=True)


def check_script(checker, install):
    """The script checker on Install\\: its warnings are printed and the build
    goes on; an error (exit code 2, or 3 when it could not check) stops it."""
    if not os.path.exists(checker):
        print(f"make_cd: {checker} is not built, so the script is not checked "
              "(cmake --build --preset native --target setupcheck)", file=sys.stderr)
        return
    result = subprocess.run([checker, install])
    if result.returncode >= 2:
        raise ValueError(f"setupcheck found errors in {install} (exit code {result.returncode})")


def build(args):
    epoch = RELEASE_TIME
    product = os.path.join(args.source, "product")
    out = os.path.abspath(args.out)
    tree = os.path.join(out, "tree")
    install = os.path.join(tree, "Install")
    staging = os.path.join(out, "setup-zip")
    # Nothing of an earlier build stays to be taken for this one's.
    for folder in (tree, staging):
        shutil.rmtree(folder, ignore_errors=True)
    if os.path.exists(os.path.join(out, "Norvane.iso")):
        os.remove(os.path.join(out, "Norvane.iso"))
    os.makedirs(install)
    os.makedirs(staging)

    # The archive: the programs and the texts the installation leaves behind.
    readme = read_text(os.path.join(product, "Readme.txt"))
    licence = read_text(args.licence)
    shutil.copyfile(args.publisher, os.path.join(staging, "publisher.exe"))
    shutil.copyfile(args.uninstaller, os.path.join(staging, "uninstall.exe"))
    members = ["publisher.exe", "uninstall.exe"]
    write_bytes(os.path.join(staging, "readme.txt"), encoded(crlf(readme), "gbk", "Readme.txt"))
    write_bytes(os.path.join(staging, "license.txt"), encoded(crlf(licence), "gbk", args.licence))
    members += ["readme.txt", "license.txt"]
    make_zip(os.path.join(install, "setup.zip"), staging, members, epoch)

    # The CD's root: the launcher and what makes the system start it.
    shutil.copyfile(args.autorun, os.path.join(tree, "Autorun.exe"))
    write_bytes(os.path.join(tree, "autorun.inf"),
                encoded(crlf(read_text(os.path.join(args.source, "autorun.inf"))), "ascii", "autorun.inf"))

    # Install\: the installer, its script, its languages and its pages' texts.
    shutil.copyfile(args.setup, os.path.join(install, "Setup.exe"))
    write_bytes(os.path.join(install, "Setup.ini"),
                encoded(crlf(read_text(os.path.join(product, "Setup.ini"))), "ascii", "Setup.ini"))
    for target, source, codepage in LANGUAGES:
        text = read_text(os.path.join(product, "language", source))
        write_bytes(os.path.join(install, target), encoded(crlf(text), codepage, source))
    write_bytes(os.path.join(install, "License.rtf"), rich_text(licence))
    write_bytes(os.path.join(install, "Readme.rtf"), rich_text(readme))

    if args.check:
        check_script(args.check, install)

    for folder, dirs, files in os.walk(tree):
        for name in files:
            os.chmod(os.path.join(folder, name), 0o644)
    stamp_tree(tree, epoch)
    make_iso(os.path.join(out, "Norvane.iso"), tree, epoch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("source", "licence", "autorun", "setup", "publisher", "uninstaller", "out"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--check", default="", help="setupcheck, run on Install\\ before the image is made")
    try:
        build(parser.parse_args())
    except (OSError, subprocess.CalledProcessError, ValueError) as error:
        print(f"make_cd: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
