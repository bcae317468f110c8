# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up side by side on a private Xvfb: Korpometer to its first paint (a), an empty QWidget
window to its first paint (b), a plain Xlib window (c) and, to tell what showing text costs,
a window with one label, line edit and button (d), alternated N times. Prints the medians of
wall time and peak RSS and the ratios a/b, a/c and a/d.

    /usr/bin/python3 bench/startup/startup.py build/release/bench/startup [N]"""

import os
import statistics
import sys
import tempfile
import time

from drivers.x_server import XServer

PROGRAMS = {
    "a: Korpometer": "korpometer_first_paint",
    "b: empty QWidget": "qwidget_first_paint",
    "c: plain Xlib": "xlib_first_paint",
    "d: text widgets": "text_widgets_first_paint",
}


def run_once(path, environment):
    start = time.perf_counter()
    pid = os.posix_spawn(path, [path], environment)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{path} failed")
    return elapsed * 1000, usage.ru_maxrss / 1024


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with XServer() as server, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        environment = {key: value for key, value in os.environ.items() if key != "WAYLAND_DISPLAY"}
        environment.update(DISPLAY=server.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        paths = {name: os.path.join(folder, program) for name, program in PROGRAMS.items()}
        for path in paths.values():  # warm the page cache and the font cache
            run_once(path, environment)
        samples = {name: [] for name in PROGRAMS}
        for _ in range(runs):
            for name, path in paths.items():
                samples[name].append(run_once(path, environment))

    medians = {name: (statistics.median(t for t, _ in s), statistics.median(r for _, r in s)) for name, s in samples.items()}
    print(f"Start-up to first paint, medians of {runs} alternated runs on Xvfb:")
    print(f"{'':20} {'wall ms':>9} {'peak RSS MiB':>13}")
    for name, (wall, rss) in medians.items():
        print(f"{name:20} {wall:9.1f} {rss:13.1f}")
    a_wall, a_rss = medians["a: Korpometer"]
    for name in ("b", "c", "d"):
        wall, rss = next(value for key, value in medians.items() if key.startswith(name))
        print(f"{'a/' + name:20} {a_wall / wall:9.2f} {a_rss / rss:13.2f}")


if __name__ == "__main__":
    main()
