#!/usr/bin/env python3
"""uninstall.exe against an NSIS uninstaller removing the same installation,
under Wine, with one Wine server for the whole benchmark.

The installation: 10,000 small files (1 to 4 KB) in 100 folders below one
application folder. uninstall.exe reads a setup.log that lists every file and
folder, as the installer writes it, and runs quietly (/S). The NSIS
uninstaller (made by makensis) deletes the same files one by one and the
folders with RMDir (only when empty), silently (/S, run in place with _?=, so
that the process timed is the one that removes). Each side removes a fresh
copy of the tree, three rounds taking turns; the fastest run of each counts.
uninstall.exe's time is to the end of its process; the time until its copy in
the temporary folder has removed the program and the application folder is
printed beside it. Not part of the test run:

    uninstaller/app/benchmarks/uninstall_benchmark.py [--uninstall PATH] [--files N] [--folders N]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import time

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), *[".."] * 3))
ROUNDS = 3


def make_tree(root, folders, files_per_folder, seed=7):
    """The installation's files; their names, relative to root."""
    rng = random.Random(seed)
    names = []
    for f in range(folders):
        folder = os.path.join(root, f"dir{f:03d}")
        os.makedirs(folder)
        for n in range(files_per_folder):
            name = f"dir{f:03d}/file{n:04d}.txt"
            with open(os.path.join(root, name), "wb") as out:
                out.write(rng.randbytes(rng.randint(1024, 4096)))
            names.append(name)
    return names


def windows(path_in_c, relative=""):
    return "C:\\" + path_in_c + ("\\" + relative.replace("/", "\\") if relative else "")


def setup_log(target, names, folders):
    """setup.log as the installer writes it: newest entry first."""
    app = windows(target)
    files = [app + "\\uninstall.exe"] + [windows(target, n) for n in names] + [app + "\\setup.log"]
    dirs = [windows(target, f"dir{f:03d}") for f in range(folders)] + [app]
    lines = ["[COMMON]", "Application_Name=Bench Tool"] + [""] * 15
    sections = [("SHAREDFILES", []), ("STDFILES", []), ("APPFILES", list(reversed(files))), ("APPFOLDERS", []),
                ("FONTS", []), ("APPDIR", list(reversed(dirs))), ("REGVALUES", []), ("INIKEYS", []),
                ("REGENTRY", []), ("REGDLLS", []), ("RUNAPPS", [])]
    for name, entries in sections:
        lines.append(f"[{name}]")
        lines.extend(entries)
    return ("\r\n".join(lines) + "\r\n").encode()


def make_nsis_uninstaller(work, target, names, folders, env, wine):
    """An NSIS installer that only writes its uninstaller, run once to get it."""
    script = os.path.join(work, "nsis_bench.nsi")
    deletes = "".join(f'  Delete "$INSTDIR\\{n.replace("/", chr(92))}"\n' for n in names)
    rmdirs = "".join(f'  RMDir "$INSTDIR\\dir{f:03d}"\n' for f in range(folders))
    with open(script, "w") as f:
        f.write("Unicode true\nSilentInstall silent\nSilentUnInstall silent\nRequestExecutionLevel user\n"
                f'OutFile "{os.path.join(work, "nsis_bench.exe")}"\nInstallDir "{windows(target)}"\n'
                'Section\n  SetOutPath "$INSTDIR"\n  WriteUninstaller "$INSTDIR\\uninst.exe"\nSectionEnd\n'
                'Section "Uninstall"\n' + deletes + rmdirs +
                '  Delete "$INSTDIR\\uninst.exe"\n  RMDir "$INSTDIR"\nSectionEnd\n')
    subprocess.run(["makensis", "-V1", script], check=True)
    subprocess.run([wine, os.path.join(work, "nsis_bench.exe"), "/S"], env=env, check=True)
    return os.path.join(work, "nsis_uninst.exe")


def count_files(root):
    return sum(len(fs) for _, _, fs in os.walk(root)) if os.path.isdir(root) else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--uninstall", default=os.path.join(TOP, "build/win32/uninstaller/app/uninstall.exe"))
    parser.add_argument("--files", type=int, default=10000)
    parser.add_argument("--folders", type=int, default=100)
    args = parser.parse_args()
    if not os.path.exists(args.uninstall):
        sys.exit(f"no {args.uninstall}: build the win32 preset first")
    per_folder = args.files // args.folders

    env = dict(os.environ)
    env.update(WINEARCH="win32", WINEPREFIX=os.path.join(TOP, "build/wineprefix-win32"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d", HOME=os.path.join(TOP, "build/winehome"))
    env.pop("DISPLAY", None)  # both run without a window
    wine, wineserver = "/usr/lib/wine/wine", "/usr/lib/wine/wineserver32"
    drive_c = os.path.join(env["WINEPREFIX"], "drive_c")
    work = os.path.join(drive_c, "uninstall_bench_work")
    ours, theirs = "uninstall_bench_ours", "uninstall_bench_nsis"
    try:
        subprocess.run([wineserver, "-p"], env=env, check=False)
        subprocess.run([wine, "cmd", "/c", "exit"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        template = os.path.join(work, "tree")
        names = make_tree(template, args.folders, per_folder)
        log = setup_log(ours, names, args.folders)
        nsis_uninstaller = None

        def fresh(target):
            root = os.path.join(drive_c, target)
            shutil.rmtree(root, ignore_errors=True)
            shutil.copytree(template, root)
            return root

        def run_ours():
            root = fresh(ours)
            shutil.copy(args.uninstall, os.path.join(root, "uninstall.exe"))
            with open(os.path.join(root, "setup.log"), "wb") as f:
                f.write(log)
            os.sync()
            start = time.monotonic()
            done = subprocess.run([wine, os.path.join(root, "uninstall.exe"), "/S"], env=env)
            seconds = time.monotonic() - start
            while os.path.exists(root) and time.monotonic() - start < 60:
                time.sleep(0.01)
            gone = time.monotonic() - start
            return seconds, gone, done.returncode, count_files(root), os.path.exists(root)

        def run_nsis():
            root = fresh(theirs)
            shutil.copy(nsis_uninstaller, os.path.join(root, "uninst.exe"))
            os.sync()
            start = time.monotonic()
            done = subprocess.run([wine, os.path.join(root, "uninst.exe"), "/S", "_?=" + windows(theirs)], env=env)
            seconds = time.monotonic() - start
            return seconds, done.returncode, count_files(root)

        # The NSIS uninstaller, made once (its installer writes it into its target).
        nsis_built = make_nsis_uninstaller(work, theirs, names, args.folders, env, wine)
        nsis_uninstaller = os.path.join(work, "uninst.exe")
        shutil.copy(os.path.join(drive_c, theirs, "uninst.exe"), nsis_uninstaller)
        del nsis_built

        results_ours, results_nsis = [], []
        for _ in range(ROUNDS):
            results_ours.append(run_ours())
            results_nsis.append(run_nsis())
        o = min(results_ours, key=lambda r: r[0])
        n = min(results_nsis, key=lambda r: r[0])
        print(f"installation: {len(names)} files in {args.folders} folders")
        print(f"uninstall.exe /S: {o[0]:.2f} s to its exit (exit {o[2]}), {o[1]:.2f} s until its folder was gone; "
              f"files left {o[3]}, folder left {o[4]}")
        # With _?= NSIS runs in place and so cannot remove its own file and folder.
        print(f"NSIS uninstaller /S: {n[0]:.2f} s (exit {n[1]}); files left {n[2]} (its own uninst.exe)")
        print(f"time ratio (uninstall.exe / NSIS): {o[0] / n[0]:.2f}")
        print("all rounds, uninstall.exe: " + ", ".join(f"{r[0]:.2f}" for r in results_ours))
        print("all rounds, NSIS:          " + ", ".join(f"{r[0]:.2f}" for r in results_nsis))
    finally:
        subprocess.run([wineserver, "-k"], env=env, check=False)
        subprocess.run([wineserver, "-w"], env=env, check=False)
        for folder in (work, os.path.join(drive_c, ours), os.path.join(drive_c, theirs)):
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
