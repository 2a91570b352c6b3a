#!/usr/bin/env python3
"""Where one Setup.exe run spends its time, from its event trace.

Setup.exe keeps a timestamped mark of each step when the environment variable
NORVANE_TRACE names a file, and writes the marks there at its end (see
common/win32/EventTrace.h). This prints, per thread, the time between each
pair of consecutive marks, summed over the run (a pair that repeats, such as
one record's unpacking, is counted and summed), in the order the pairs first
occur; the pauses as slept against their nominal length; and the number of
messages the progress bars were sent.

    installer/engine/driver/benchmarks/trace_breakdown.py TRACE [--wall SECONDS]

With --wall (the run's wall-clock time measured from outside), the time before
the process was created and after its last mark is printed too.
"""

import argparse
import collections

# Marks that come many times inside another interval: counted, not split on.
COUNTED_ONLY = {"bar told", "bar range told"}


def read_trace(path):
    marks = []
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 4:
                marks.append((float(fields[0]), fields[1], fields[2], int(fields[3])))
    marks.sort(key=lambda m: m[0])
    return marks


def breakdown(marks, wall_seconds=None):
    """The report's lines."""
    lines = []
    threads = []
    for _, thread, _, _ in marks:
        if thread not in threads:
            threads.append(thread)
    counted = collections.Counter(m[2] for m in marks if m[2] in COUNTED_ONLY)
    names = {threads[0]: "user interface thread"} if threads else {}
    for index, thread in enumerate(threads[1:], 1):
        names[thread] = "worker thread" if index == 1 else f"thread {index + 1}"

    pauses = []  # (nominal ms, slept ms)
    first = marks[0][0] if marks else 0.0
    lines.append(f"process created -> first mark: {first:8.1f} ms")
    for thread in threads:
        own = [m for m in marks if m[1] == thread and m[2] not in COUNTED_ONLY]
        pairs = collections.OrderedDict()
        for before, after in zip(own, own[1:]):
            key = (before[2], after[2])
            count, total = pairs.get(key, (0, 0.0))
            pairs[key] = (count + 1, total + after[0] - before[0])
            if key == ("pause", "paused"):
                pauses.append((before[3], after[0] - before[0]))
        lines.append(f"{names[thread]} ({own[0][0]:.1f} to {own[-1][0]:.1f} ms):")
        lines.append(f"  {'from':<28} {'to':<28} {'times':>5} {'total ms':>9} {'each ms':>8}")
        for (before, after), (count, total) in pairs.items():
            lines.append(f"  {before:<28} {after:<28} {count:5d} {total:9.1f} {total / count:8.2f}")

    if pauses:
        slept = sum(p[1] for p in pauses)
        nominal = sum(p[0] for p in pauses)
        lines.append(f"pauses: {len(pauses)}, slept {slept:.1f} ms against {nominal} ms nominal "
                     f"(difference {slept - nominal:+.1f} ms; each from {min(p[1] for p in pauses):.1f} "
                     f"to {max(p[1] for p in pauses):.1f} ms)")
    lines.append("progress bar messages: " + ", ".join(f"{name} {count}" for name, count in sorted(counted.items())))
    if wall_seconds is not None and marks:
        last = marks[-1][0]
        lines.append(f"wall clock {wall_seconds * 1000:.1f} ms: last mark at {last:.1f} ms after the process was "
                     f"created, {wall_seconds * 1000 - last:.1f} ms before its creation and after the last mark "
                     "(Wine's start of the program, the process's end)")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("trace")
    parser.add_argument("--wall", type=float, default=None, help="the run's wall-clock seconds")
    args = parser.parse_args()
    print("\n".join(breakdown(read_trace(args.trace), args.wall)))


if __name__ == "__main__":
    main()
