#!/usr/bin/python3
"""Memory and time of varenmix-cli's project reports on large projects.

For each project (written by model_make_large_project) every report command
runs as a process of its own; the table gives its peak resident memory
against the project file's size, and its time. The empty project's peak is
the constant every run carries (the program and its libraries). With strace
on PATH the system calls of loading the project are counted as well
(`project check`, the shortest report), against the number of strings in
the file.

Target: `project info --json` on a 400,000-phase project peaks at no more
than 3 times the file size.

Usage: bench/cli/bench_reports.py [BUILD_DIR]   (default build-rel)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPORTS = [("info", "--json"), ("info", None), ("check", "--json"), ("check", None)]
# name, generator arguments, strings in the file (2 per machine, 3 per
# cycle, 1 per phase, the banners and key functions aside)
PROJECTS = [
    ("81k phases", [], 20, 254, 16),
    ("402k phases", ["99", "254", "16"], 99, 254, 16),
    ("402k phases, unique names", ["--unique", "99", "254", "16"], 99, 254, 16),
]


def peak_and_time(command):
    """Peak resident KiB and wall seconds of one run; output is discarded."""
    start = time.monotonic()
    with open(os.devnull, "wb") as sink:
        process = subprocess.Popen(command, stdout=sink, stderr=sink)
        _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) not in (0, 1):   # 1: cycles with errors
        raise RuntimeError(f"{command} ended with {status}")
    return usage.ru_maxrss, elapsed


def system_calls(command):
    """(all calls, stat calls) of one run under strace -c, or None."""
    if shutil.which("strace") is None:
        return None
    with tempfile.NamedTemporaryFile("r", suffix=".strace") as summary:
        subprocess.run(["strace", "-f", "-c", "-o", summary.name] + command,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        text = summary.read()
    total = stats = 0
    for line in text.splitlines():
        fields = line.split()
        if len(fields) >= 5 and fields[-1].isidentifier() and fields[3].isdigit():
            calls = int(fields[3])
            total += calls
            if "stat" in fields[-1]:
                stats += calls
    return total, stats


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-rel"
    cli = os.path.join(build, "bin", "varenmix-cli")
    make = os.path.join(build, "bin", "model_make_large_project")
    with tempfile.TemporaryDirectory() as folder:
        empty = os.path.join(folder, "empty.vmp")
        subprocess.run([make, empty, "0"], check=True, stdout=subprocess.DEVNULL)
        constant, _ = peak_and_time([cli, "project", "info", empty, "--json"])
        print(f"empty project: peak {constant / 1024:.1f} MiB (the constant)")
        print(f"{'project':28} {'report':18} {'file MiB':>9} {'peak MiB':>9} {'peak/file':>9} {'time s':>7}")
        for name, arguments, machines, cycles, phases in PROJECTS:
            path = os.path.join(folder, "large.vmp")
            flags = [a for a in arguments if a.startswith("--")]
            rest = [a for a in arguments if not a.startswith("--")]
            subprocess.run([make] + flags + [path] + rest, check=True, stdout=subprocess.DEVNULL)
            size = os.path.getsize(path)
            for command, option in REPORTS:
                run = [cli, "project", command, path] + ([option] if option else [])
                peak, elapsed = peak_and_time(run)
                report = f"{command} {option or 'text'}"
                print(f"{name:28} {report:18} {size / 2**20:9.1f} {peak / 1024:9.1f} "
                      f"{peak * 1024 / size:9.2f} {elapsed:7.2f}")
            calls = system_calls([cli, "project", "check", path])
            if calls is not None:
                strings = machines * 2 + machines * cycles * (3 + phases)
                print(f"{name:28} loading: {calls[0]} system calls, {calls[1]} of them stat, "
                      f"for {strings} strings")
            os.remove(path)


if __name__ == "__main__":
    main()
