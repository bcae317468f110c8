# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows start-up under the same warm Wine, side by side: Korpometer shown and painted (a)
against the same window and ten controls built with plain Win32 (c), the fair comparison, and a
plain empty window (b), all built the same way, alternated N times; prints the medians of wall
time, the ratios a/c and a/b, and the executables' sizes as built and stripped. Needs the Wine session
of the windows preset (scripts/wine.sh start build/windows win64).

    /usr/bin/python3 bench/windows/startup.py build/windows [N]"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = {
    "a: Korpometer": "bench/windows/korpometer_first_paint.exe",
    "b: empty window": "bench/windows/empty_window_first_paint.exe",
    "c: plain controls": "bench/windows/plain_controls_first_paint.exe",
}


def run_once(path, environment):
    start = time.perf_counter()
    subprocess.run(["/usr/lib/wine/wine64", path], env=environment, check=True,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000


def stripped_size(path):
    with tempfile.TemporaryDirectory() as folder:
        stripped = os.path.join(folder, "stripped.exe")
        subprocess.run(["x86_64-w64-mingw32-strip", "-o", stripped, path], check=True)
        return os.path.getsize(stripped)


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with open(os.path.join(build, "wine-display")) as announced:
        display = ":" + announced.readline().strip()
    environment = dict(os.environ, DISPLAY=display, WINEDEBUG="-all", WINEPREFIX=os.path.join(build, "wineprefix"))
    paths = {name: os.path.join(build, program) for name, program in PROGRAMS.items()}
    for path in paths.values():  # warm the page cache and Wine
        run_once(path, environment)
    samples = {name: [] for name in paths}
    for _ in range(runs):
        for name, path in paths.items():
            samples[name].append(run_once(path, environment))

    medians = {name: statistics.median(values) for name, values in samples.items()}
    print(f"Start-up to the window shown and painted under Wine, medians of {runs} alternated runs:")
    for name, wall in medians.items():
        print(f"{name:20} {wall:9.1f} ms")
    print(f"{'a/c':20} {medians['a: Korpometer'] / medians['c: plain controls']:9.2f}")
    print(f"{'a/b':20} {medians['a: Korpometer'] / medians['b: empty window']:9.2f}")
    for name in ("win32/korpometer.exe", "bench/windows/empty_window_first_paint.exe"):
        path = os.path.join(build, name)
        print(f"{name:45} {os.path.getsize(path) / 1024:8.0f} KiB, stripped {stripped_size(path) / 1024:6.0f} KiB")


if __name__ == "__main__":
    main()
