#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the Wine session that the Windows build's tests run in: a private X server
# for Wine's desktop, a persistent Wine server and a booted prefix, all in build/windows/.
# Started once, before the build (which runs the test programs to list their tests), with no
# pipe as anyone's input or output: a server that inherits the pipe of ninja or ctest keeps them
# waiting for it. Wine's desktop needs an X server when it starts, or no window ever shows.
#   scripts/wine.sh start|stop
#   scripts/wine.sh run program.exe [arguments]   runs a Windows program in the session, on its
#                                                 X server: the windows preset's test runner
set -euo pipefail
session="$(cd "$(dirname "$0")/.." && pwd)/build/windows"
export WINEPREFIX="$session/wineprefix" WINEDEBUG=-all

case "$1" in
start)
    mkdir -p "$WINEPREFIX"
    rm -f "$session/wine-display"
    setsid Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
        3>"$session/wine-display" </dev/null >/dev/null 2>&1 &
    echo $! >"$session/wine-xvfb.pid"
    for _ in $(seq 100); do [ -s "$session/wine-display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$session/wine-display")"
    wineserver -p </dev/null >/dev/null 2>&1
    /usr/lib/wine/wine64 wineboot --init </dev/null >/dev/null 2>&1
    # The first program waits until the prefix is ready; the tests should not pay for that.
    /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
    ;;
run)
    shift
    [ -s "$session/wine-display" ] && export DISPLAY=":$(head -n1 "$session/wine-display")"
    exec /usr/lib/wine/wine64 "$@"
    ;;
stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    [ -f "$session/wine-xvfb.pid" ] && kill "$(cat "$session/wine-xvfb.pid")" 2>/dev/null || true
    rm -f "$session/wine-xvfb.pid" "$session/wine-display"
    ;;
esac
