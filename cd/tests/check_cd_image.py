#!/usr/bin/env python3
"""Checks the product CD the build made: the image's tree under its Rock Ridge
and its Joliet names, the archive's members and their fixed times, the texts
in the code pages the programs read, and that building again (in another
time zone, into another folder) gives the same bytes.

    check_cd_image.py BUILT_DIR -- MAKE_CD_ARGUMENTS...
"""

import filecmp
import os
import subprocess
import sys
import tempfile

EXPECTED_TREE = [
    "/Autorun.exe",
    "/Install",
    "/Install/Chinese.dat",
    "/Install/English.dat",
    "/Install/License.rtf",
    "/Install/Readme.rtf",
    "/Install/Setup.exe",
    "/Install/Setup.ini",
    "/Install/setup.zip",
    "/autorun.inf",
]
ZIP_TIME = "20040601.000000"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message)


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, **kwargs).stdout


def iso_tree(iso, joliet):
    """The tree xorriso loaded (Rock Ridge or Joliet) and every path in it."""
    reading = "norock" if joliet else "any"
    listing = run("xorriso", "-abort_on", "FAILURE", "-read_fs", reading, "-indev", iso, "-toc",
                  "-find", "/", "-exec", "echo", "--")
    loaded, paths = "", []
    for line in listing.decode().splitlines():
        if line.startswith("ISO loaded"):
            loaded = line.split(":", 1)[1].strip()
        line = line.strip().strip("'")
        if line.startswith("/") and line != "/":
            paths.append(line)
    return loaded, sorted(paths)


def check_tree(built):
    iso = os.path.join(built, "Norvane.iso")
    for joliet in (False, True):
        name = "Joliet" if joliet else "Rock_Ridge"
        loaded, tree = iso_tree(iso, joliet)
        check(loaded == name, f"xorriso loaded {loaded!r}, not the {name} tree")
        check(tree == EXPECTED_TREE, f"{name} tree is {tree}")
    label = run("xorriso", "-indev", iso, "-pvd_info").decode(errors="replace")
    check("Volume Id    : NORVANE_2004" in label, "volume id: " + label)

    install = os.path.join(built, "tree", "Install")
    members = run("unzip", "-Z1", os.path.join(install, "setup.zip")).decode().split()
    expected = ["publisher.exe", "uninstall.exe", "readme.txt", "license.txt"]
    check(members == expected, f"setup.zip holds {members}")
    times = run("zipinfo", "-T", os.path.join(install, "setup.zip")).decode().splitlines()
    stamped = [line for line in times if line.split()[-1] in members]
    check(len(stamped) == len(members) and all(ZIP_TIME in line for line in stamped),
          "setup.zip times: " + "; ".join(stamped))
    # Every member a file record of the script names is in the archive.
    with open(os.path.join(install, "Setup.ini"), "rb") as f:
        script = f.read()
    files = script.split(b"[APPLICATION_FILES]\r\n")[1].split(b"\r\n[")[0].split(b"\r\n")
    named = [line.split(b",")[1].decode() for line in files if line]
    missing = [m for m in named if m not in members]
    check(not missing, f"members the script installs but setup.zip lacks: {missing}")

    texts = {
        "Setup.ini": ("ascii", "DefaultSetupLanguage=Chinese\r\n"),
        "Chinese.dat": ("gbk", "[FONT]\r\nCHARSET=134\r\n"),
        "English.dat": ("cp1252", "[FONT]\r\nCHARSET=0\r\n"),
    }
    for name, (codepage, part) in texts.items():
        with open(os.path.join(install, name), "rb") as f:
            data = f.read()
        text = data.decode(codepage)  # raises on a byte the code page lacks
        check(part in text, f"{name} lacks {part!r}")
        check(data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"),
              f"{name}: every line must end with CR LF")
    with open(os.path.join(install, "Chinese.dat"), "rb") as f:
        check("卸载Norvane皮毛行业智能发布平台".encode("gbk") in f.read(), "Chinese.dat is not GBK")
    with open(os.path.join(install, "License.rtf"), "rb") as f:
        rtf = f.read()
    check(rtf.startswith(b"{\\rtf1\\ansi\\ansicpg936") and max(rtf) < 0x80, "License.rtf is not escaped rich text")
    # ASCII stays as it is; every GBK byte is escaped.
    heading = b"Norvane" + "".join("\\'%02x" % b for b in "软件最终用户许可协议".encode("gbk")).encode()
    check(heading in rtf, "License.rtf lacks the agreement's heading")
    with open(os.path.join(built, "tree", "autorun.inf"), "rb") as f:
        check(f.read() == b"[autorun]\r\nopen=Autorun.exe\r\nicon=Autorun.exe,0\r\nlabel=Norvane Publisher V.2004\r\n",
              "autorun.inf")


def check_reproducible(built, make_arguments):
    with tempfile.TemporaryDirectory() as again:
        env = dict(os.environ, TZ="Asia/Shanghai")
        subprocess.run([sys.executable, *make_arguments, "--out", again], check=True, env=env)
        for name in ("Norvane.iso", "tree/Install/setup.zip"):
            check(filecmp.cmp(os.path.join(built, name), os.path.join(again, name), shallow=False),
                  f"a second build made another {name}")


def main():
    separator = sys.argv.index("--")
    built = sys.argv[1]
    make_arguments = sys.argv[separator + 1:]
    check_tree(built)
    check_reproducible(built, make_arguments)
    print("FAILED" if failures else "PASSED")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
