#!/usr/bin/env python3
"""Setup.exe's whole quiet installation against an NSIS installer of the same
payload, under Wine, with one Wine server for the whole benchmark.

Prints the wall-clock time of both (the fastest of the runs, three by default, taking turns;
Setup.exe's less the fixed 50 ms pause of every record), their peak memory
(/usr/bin/time -v on the Wine command), and Setup.exe's peak for a tenth of the
payload, to show that memory does not grow with it. NSIS's silent installation
shows no window at all, while a quiet Setup.exe shows its progress dialog; the
same NSIS installer showing its progress page is measured beside them for that
reason. A bare unpacking loop of the build (bare_unzip_loop.exe: minizip, one
16 KiB buffer, fwrite, nothing else) runs in the same rounds as the yardstick:
Setup.exe's time less its pauses over the loop's is what Setup.exe spends
around the unpacking. Not part of the test run:

    installer/engine/driver/benchmarks/install_benchmark.py [--setup PATH] [--loop PATH] [--work DIR]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from trace_breakdown import breakdown, read_trace  # noqa: E402

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), *[".."] * 4))
RECORD_PAUSE = 0.050

KIB = 1024
MIB = 1024 * KIB
# Twenty members, 1 KB to 50 MB, about 200 MB together.
SIZES = [50 * MIB, 40 * MIB, 30 * MIB, 25 * MIB, 20 * MIB, 14 * MIB, 8 * MIB, 5 * MIB, 4 * MIB, 2 * MIB,
         1 * MIB, 512 * KIB, 256 * KIB, 128 * KIB, 64 * KIB, 32 * KIB, 16 * KIB, 8 * KIB, 4 * KIB, 1 * KIB]
KINDS = ["text", "random", "zero"]

WORDS = ("fur trade pelt mink fox sable order supply demand price market shop site column news product "
         "category template shipping query offer long term sale purchase online service the a of and to in").split()


def write_member(path, size, kind, rng):
    with open(path, "wb") as out:
        if kind == "zero":
            block = bytes(MIB)
            left = size
            while left > 0:
                out.write(block[:min(left, MIB)])
                left -= MIB
        elif kind == "random":
            left = size
            while left > 0:
                n = min(left, 4 * MIB)
                out.write(rng.randbytes(n))
                left -= n
        else:
            # Lines of words: compresses like source text or logs do.
            lines = []
            for _ in range(4096):
                words = rng.choices(WORDS, k=rng.randint(4, 14))
                lines.append((" ".join(words) + "\r\n").encode())
            chunk = b"".join(rng.choices(lines, k=8192))
            left = size
            while left > 0:
                part = chunk[:left]
                out.write(part)
                left -= len(part)
                if left > 0:
                    chunk = b"".join(rng.choices(lines, k=8192))


def make_payload(folder, scale):
    """The members of one payload and setup.zip of them (Info-ZIP, deflated)."""
    os.makedirs(folder)
    rng = random.Random(14)
    names = []
    for index, size in enumerate(SIZES):
        kind = KINDS[index % len(KINDS)]
        name = f"m{index:02d}_{kind}.bin"
        write_member(os.path.join(folder, name), max(1, size // scale), kind, rng)
        names.append(name)
    return names


def write_setup_folder(install, payload, names, target_win):
    """Setup.exe, its script, its language file and setup.zip in one folder."""
    os.makedirs(install)
    subprocess.run(["zip", "-q", "-r", os.path.join(install, "setup.zip"), "."], cwd=payload, check=True)
    records = "".join(f"1,{name},%AppDir%\\{name},0,0,0\r\n" for name in names)
    script = ("[GENERAL_INFO]\r\nProductName=Bench Tool\r\nCompanyName=Bench\r\nProductVersion=1.0\r\n"
              "[SETUP_INFO]\r\nSetupType=1\r\nEnableUninstaller=Yes\r\nTextLogFileFormat=Yes\r\n"
              f"DefaultInstallationPath={target_win}\r\nAddRemoveProgramsDescription=Bench Tool\r\n"
              "[APPLICATION_FILES]\r\n" + records)
    with open(os.path.join(install, "Setup.ini"), "wb") as f:
        f.write(script.encode())
    with open(os.path.join(install, "English.dat"), "wb") as f:
        f.write(b"[FONT]\r\nCHARSET=0\r\n[STRINGS]\r\n1=Setup\r\n[UNINSTALL_DIALOG]\r\nTitle=Remove\r\n")
    # The script is checked as every script for a CD is, when the checker is built.
    checker = os.path.join(TOP, "build", "native", "installer", "check", "setupcheck")
    if os.path.exists(checker) and subprocess.run([checker, install]).returncode >= 2:
        sys.exit("the benchmark's Setup.ini has errors")


def make_nsis(folder, payload, names, silent):
    """An NSIS installer of the payload: silent (no window at all), or showing
    its progress page and closing when done, like a quiet Setup.exe does."""
    name = "nsis_setup" if silent else "nsis_window"
    script = os.path.join(folder, name + ".nsi")
    files = "".join(f'  File "{os.path.join(payload, n)}"\n' for n in names)
    mode = "SilentInstall silent\n" if silent else "AutoCloseWindow true\nPage instfiles\n"
    with open(script, "w") as f:
        f.write("Unicode true\nSetCompressor zlib\n" + mode + "RequestExecutionLevel user\n"
                f'OutFile "{os.path.join(folder, name + ".exe")}"\nInstallDir "C:\\{name}_target"\n'
                'Section\n  SetOutPath "$INSTDIR"\n' + files + "SectionEnd\n")
    subprocess.run(["makensis", "-V1", script], check=True)
    return os.path.join(folder, name + ".exe")


# The Unix times at which the last timed command was started and returned.
last_run = {}


def timed(command, cwd, env):
    """Wall-clock seconds, peak resident KiB and the exit code of a command."""
    # What the previous installation wrote is on the disk before the clock
    # starts, so that no run pays for writing back another's files.
    os.sync()
    # Not a pipe: the first window of a run starts Wine's desktop process,
    # which inherits the program's standard error and ends about a second
    # after the program's last window; reading a pipe to its end would wait
    # for it.
    with tempfile.TemporaryFile(mode="w+") as report:
        last_run["started"] = time.time()
        start = time.monotonic()
        done = subprocess.run(["/usr/bin/time", "-v"] + command, cwd=cwd, env=env,
                              stdout=subprocess.DEVNULL, stderr=report)
        seconds = time.monotonic() - start
        last_run["ended"] = time.time()
        report.seek(0)
        stderr = report.read()
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", stderr).group(1))
    if done.returncode != 0:
        print(f"{command[-1]} exited with {done.returncode}:\n{stderr[-2000:]}", file=sys.stderr)
    return seconds, peak, done.returncode


def free_display_number():
    """A display number no X server uses, here or in another file-system
    namespace on this machine: X clients try the abstract socket of a number
    first, which the machine's namespaces share, so a server of another
    /tmp on the same number would take this run's windows, and its end would
    break them."""
    with open("/proc/net/unix") as sockets:
        taken = set(re.findall(r"/tmp/\.X11-unix/X(\d+)", sockets.read()))
    # Far above the numbers that servers picking the first free one take.
    first = random.randint(100, 900)
    for number in range(first, first + 100):
        if str(number) not in taken and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    sys.exit("no free display number")


def total_of(results):
    return results["200 MB"][3]


def folder_bytes(path):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(path) for f in fs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--setup", default=os.path.join(TOP, "build/win32/installer/app/Setup.exe"))
    parser.add_argument("--loop", default=os.path.join(TOP, "build/win32/installer/engine/driver/bare_unzip_loop.exe"))
    parser.add_argument("--work", default=None, help="a folder for the payloads (default: a temporary one)")
    parser.add_argument("--prefix", default=os.path.join(TOP, "build/wineprefix-win32"),
                        help="the Wine prefix (default: the build's, which a test run must not be using)")
    parser.add_argument("--rounds", type=int, default=3, help="rounds taking turns; the fastest of each counts")
    args = parser.parse_args()
    if not os.path.exists(args.setup):
        sys.exit(f"no {args.setup}: build the win32 preset first")
    if not os.path.exists(args.loop):
        sys.exit(f"no {args.loop}: build the win32 target bare_unzip_loop first")

    work = tempfile.mkdtemp(prefix="install_bench_", dir=args.work)
    env = dict(os.environ)
    env.update(WINEARCH="win32", WINEPREFIX=os.path.abspath(args.prefix), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d", HOME=os.path.join(TOP, "build/winehome"))
    wine, wineserver = "/usr/lib/wine/wine", "/usr/lib/wine/wineserver32"
    drive_c = os.path.join(env["WINEPREFIX"], "drive_c")
    xvfb = None
    try:
        # The Process dialog needs a display; the Wine server runs for the
        # whole benchmark so that neither side pays for starting it.
        display = free_display_number()
        xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{display}") and xvfb.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        if xvfb.poll() is not None or not os.path.exists(f"/tmp/.X11-unix/X{display}"):
            sys.exit("Xvfb did not start")
        env["DISPLAY"] = f":{display}"
        # A Wine server left running in the prefix keeps the display it was
        # started with, gone or not, and then no window can be made.
        subprocess.run([wineserver, "-k"], env=env, check=False, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver, "-w"], env=env, check=False)
        subprocess.run([wineserver, "-p"], env=env, check=False)
        subprocess.run([wine, "cmd", "/c", "exit"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        # Everything is made and on the disk before anything is timed.
        setups = {}
        for scale, label in ((1, "200 MB"), (10, "20 MB")):
            payload = os.path.join(work, f"payload{scale}")
            names = make_payload(payload, scale)
            install = os.path.join(work, f"install{scale}")
            write_setup_folder(install, payload, names, f"C:\\bench_target{scale}")
            shutil.copy(args.setup, install)
            setups[label] = (install, os.path.join(drive_c, f"bench_target{scale}"), folder_bytes(payload), len(names))
            if scale == 1:
                shutil.copy(args.loop, install)
                loop_names = names
                nsis = make_nsis(work, payload, names, silent=True)
                nsis_window = make_nsis(work, payload, names, silent=False)
        os.sync()

        def install_with_setup(label, run_env=env):
            install, target, total, records = setups[label]
            shutil.rmtree(target, ignore_errors=True)
            seconds, peak, code = timed([wine, "Setup.exe"], install, run_env)
            installed = folder_bytes(target) if os.path.isdir(target) else 0
            shutil.rmtree(target, ignore_errors=True)
            return seconds, peak, code, total, installed, records

        def install_with_loop():
            install, _, total, _ = setups["200 MB"]
            loop_target = os.path.join(drive_c, "bench_loop_target")
            shutil.rmtree(loop_target, ignore_errors=True)
            os.makedirs(loop_target)
            seconds, peak, code = timed([wine, "bare_unzip_loop.exe", "setup.zip", "C:\\bench_loop_target"] + loop_names,
                                        install, env)
            installed = folder_bytes(loop_target)
            shutil.rmtree(loop_target, ignore_errors=True)
            return seconds, peak, code, installed

        def install_with_nsis(program, arguments):
            name = os.path.splitext(os.path.basename(program))[0]
            nsis_target = os.path.join(drive_c, name + "_target")
            shutil.rmtree(nsis_target, ignore_errors=True)
            seconds, peak, code = timed([wine, program] + arguments, work, env)
            installed = folder_bytes(nsis_target) if os.path.isdir(nsis_target) else 0
            shutil.rmtree(nsis_target, ignore_errors=True)
            return seconds, peak, code, installed

        # Taking turns, three rounds by default; the fastest run of each counts (the
        # machine is shared), the highest peak.
        rounds = {"200 MB": [], "20 MB": [], "NSIS": [], "NSIS window": [], "loop": []}
        for _ in range(args.rounds):
            rounds["loop"].append(install_with_loop())
            rounds["200 MB"].append(install_with_setup("200 MB"))
            rounds["NSIS"].append(install_with_nsis(nsis, ["/S"]))
            rounds["20 MB"].append(install_with_setup("20 MB"))
            rounds["NSIS window"].append(install_with_nsis(nsis_window, []))
        results = {label: (min(r[0] for r in runs), max(r[1] for r in runs), max(r[2] for r in runs), runs[0][3],
                           min(r[4] for r in runs), runs[0][5])
                   for label, runs in rounds.items() if label in ("200 MB", "20 MB")}

        def other_figures(label):
            runs = rounds[label]
            return (min(r[0] for r in runs), max(r[1] for r in runs), max(r[2] for r in runs),
                    min(r[3] for r in runs))

        n_seconds, n_peak, n_code, n_installed = other_figures("NSIS")
        w_seconds, w_peak, w_code, w_installed = other_figures("NSIS window")
        l_seconds, l_peak, l_code, l_installed = other_figures("loop")

        # The installed folders also hold setup.log.
        if any(r[2] != 0 or r[4] < r[3] for r in results.values()) or n_code != 0 or w_code != 0 \
                or l_code != 0 or l_installed != total_of(results) \
                or min(n_installed, w_installed) < total_of(results):
            print("an installation failed: the figures below do not count", file=sys.stderr)
        seconds, peak, code, total, installed, records = results["200 MB"]
        own = seconds - records * RECORD_PAUSE
        print(f"payload: {records} files, {total / MIB:.1f} MiB")
        print(f"Setup.exe: {seconds:.2f} s wall, exit {code}, installed {installed / MIB:.1f} MiB, "
              f"less {records} x 50 ms: {own:.2f} s ({total / MIB / own:.0f} MiB/s), peak {peak / 1024:.1f} MiB")
        print(f"NSIS /S:   {n_seconds:.2f} s wall, exit {n_code}, installed {n_installed / MIB:.1f} MiB "
              f"({total / MIB / n_seconds:.0f} MiB/s), peak {n_peak / 1024:.1f} MiB")
        print(f"NSIS with its progress page: {w_seconds:.2f} s wall, exit {w_code}, "
              f"installed {w_installed / MIB:.1f} MiB, peak {w_peak / 1024:.1f} MiB")
        print(f"bare loop: {l_seconds:.2f} s wall, exit {l_code}, installed {l_installed / MIB:.1f} MiB, "
              f"peak {l_peak / 1024:.1f} MiB")
        print(f"time ratio (Setup.exe less pauses / NSIS): {own / n_seconds:.2f}")
        print(f"time ratio (Setup.exe less pauses / bare loop): {own / l_seconds:.2f}")
        print(f"peak ratio (Setup.exe / NSIS): {peak / n_peak:.2f}; "
              f"to NSIS with its progress page: {peak / w_peak:.2f}")
        small = results["20 MB"]
        print(f"Setup.exe peak, 20 MB payload: {small[1] / 1024:.1f} MiB (exit {small[2]}, "
              f"installed {small[4] / MIB:.1f} MiB); 200 MB payload: {peak / 1024:.1f} MiB; "
              f"difference {(peak - small[1]) / 1024:.1f} MiB")

        # One more run, not counted, with Setup.exe's event trace on: where
        # its time goes.
        trace = os.path.join(work, "setup_trace.txt")
        traced_env = dict(env, NORVANE_TRACE="Z:" + trace.replace("/", "\\"))
        traced_seconds = install_with_setup("200 MB", traced_env)[0]
        if os.path.exists(trace):
            print(f"breakdown of one more run of the 200 MB payload, traced ({traced_seconds:.2f} s wall):")
            print("\n".join(breakdown(read_trace(trace), last_run["started"], last_run["ended"])))
        else:
            print("the traced run wrote no trace", file=sys.stderr)
    finally:
        subprocess.run([wineserver, "-k"], env=env, check=False)
        subprocess.run([wineserver, "-w"], env=env, check=False)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
