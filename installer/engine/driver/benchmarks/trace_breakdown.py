#!/usr/bin/env python3
"""Where one Setup.exe run spends its time, from its event trace.

Setup.exe keeps a timestamped mark of each step when the environment variable
NORVANE_TRACE names a file, and writes the marks there at its end (see
common/win32/EventTrace.h). This prints, per thread, the time between each
pair of consecutive marks, summed over the run (a pair that repeats, such as
one record's unpacking, is counted and summed), in the order the pairs first
occur; the pauses as slept against their nominal length; and the number of
messages the progress bars were sent.

    installer/engine/driver/benchmarks/trace_breakdown.py TRACE [--started T --ended T]

With --started and --ended (the Unix times at which the command that ran
Setup.exe was started and returned), the time before the process was created
(Wine starting the program) and after its last mark (its end) is printed too.
"""

import argparse
import collections

# Marks that come many times inside another interval: counted, not split on.
COUNTED_ONLY = {"bar told", "bar range told"}


HEADER = "# process created at "


def read_trace(path):
    """The marks, in time order, and the process's creation in Unix seconds
    (None when the trace has no header)."""
    marks = []
    created = None
    with open(path) as f:
        for line in f:
            if line.startswith(HEADER):
                created = float(line[len(HEADER):].split()[0])
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 4:
                marks.append((float(fields[0]), fields[1], fields[2], int(fields[3])))
    marks.sort(key=lambda m: m[0])
    return marks, created


def breakdown(trace, started=None, ended=None):
    """The report's lines, for a trace as read_trace gives it."""
    marks, created = trace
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
    if started is not None and ended is not None and created is not None and marks:
        last = marks[-1][0]
        lines.append(f"wall clock {(ended - started) * 1000:.1f} ms: Wine's start of the program to its creation "
                     f"{(created - started) * 1000:.1f} ms, creation to the last mark {last:.1f} ms, "
                     f"last mark to the command's end {(ended - created) * 1000 - last:.1f} ms")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("trace")
    parser.add_argument("--started", type=float, default=None, help="Unix time the command was started")
    parser.add_argument("--ended", type=float, default=None, help="Unix time the command returned")
    args = parser.parse_args()
    print("\n".join(breakdown(read_trace(args.trace), args.started, args.ended)))


if __name__ == "__main__":
    main()
