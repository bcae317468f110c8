#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a Wine session that a Windows build's tests run in: a private X server for
# Wine's desktop, a persistent Wine server and a booted prefix, all in that build's folder. The
# 64-bit build's session is 64-bit Wine (which also runs 32-bit programs such as the installer,
# where this machine runs 32-bit code); the 32-bit build's is 32-bit Wine in a prefix of its own,
# which 32-bit Wine must have made, with its own Wine server.
# ctest starts the session before the first test that needs it and stops it after the last
# (the wine_session fixture, tests/CMakeLists.txt). Its servers get no pipe as input or output: a
# server that inherits the pipe of ctest keeps it waiting. Wine's desktop needs an X server when it
# starts, or no window ever shows.
#   scripts/wine.sh start <build folder> win64|win32
#       ends whatever an earlier session of the folder left running, then starts a new one
#   scripts/wine.sh stop <build folder>
#   scripts/wine.sh run <build folder> program.exe [arguments]
#       runs a Windows program in the session, on its X server: the Windows presets' test runner
# The session's Wine loader is in <build folder>/wine-loader for the tests to start programs with.
set -euo pipefail
command=$1
session=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
export WINEPREFIX="$session/wineprefix" WINEDEBUG=-all

# Ends the session's X server and whatever Wine server runs in its prefix: the session's own, or
# one a Wine program started by itself there, outside any session (it would keep the next
# session's server from starting). Either Wine's server ends the other's: they speak alike.
end_session() {
    local server
    for server in /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver32; do
        [ -x "$server" ] || continue
        "$server" -k </dev/null >/dev/null 2>&1 || true
        "$server" -w </dev/null >/dev/null 2>&1 || true
    done
    [ -f "$session/wine-xvfb.pid" ] && kill "$(cat "$session/wine-xvfb.pid")" 2>/dev/null || true
    rm -f "$session/wine-xvfb.pid" "$session/wine-display"
}

case "$command" in
start)
    case "$1" in
    win64) loader=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver64 ;;
    win32) loader=/usr/lib/wine/wine server=/usr/lib/wine/wineserver32 ;;
    esac
    export WINEARCH=$1
    end_session
    echo "$loader" >"$session/wine-loader"
    mkdir -p "$WINEPREFIX"
    setsid Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
        3>"$session/wine-display" </dev/null >/dev/null 2>&1 &
    echo $! >"$session/wine-xvfb.pid"
    for _ in $(seq 100); do [ -s "$session/wine-display" ] && break; sleep 0.1; done
    if [ ! -s "$session/wine-display" ]; then
        echo "wine.sh: the session's X server (Xvfb) did not start" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$session/wine-display")"
    if ! "$server" -p </dev/null >/dev/null 2>&1; then
        echo "wine.sh: the Wine server would not start in $WINEPREFIX: another still runs there and did not end" >&2
        exit 1
    fi
    "$loader" wineboot --init </dev/null >/dev/null 2>&1
    # The first program waits until the prefix is ready; the tests should not pay for that.
    "$loader" cmd /c exit </dev/null >/dev/null 2>&1
    ;;
run)
    # Without its session, Wine would start a server of its own in the prefix, which stays.
    if [ ! -s "$session/wine-display" ] || ! kill -0 "$(cat "$session/wine-xvfb.pid" 2>/dev/null)" 2>/dev/null; then
        echo "wine.sh: no Wine session runs in $session: ctest starts it (the wine_session fixture)," \
             "or start it with scripts/wine.sh start $session win64|win32" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$session/wine-display")"
    loader=$(cat "$session/wine-loader")
    # Now and then Wine fails to start a program while another one starts or ends in the same
    # session: it gives up at once, and the program has said nothing (a test program's first line
    # comes from its main, before any test). Such a start is tried once more; a run that said
    # anything stands as it is, passed or failed.
    said=$(mktemp -d)
    trap 'rm -rf "$said"' EXIT
    for attempt in 1 2; do
        status=0
        "$loader" "$@" >"$said/out" 2>"$said/err" || status=$?
        [ $status -ne 0 ] && [ ! -s "$said/out" ] && [ ! -s "$said/err" ] && [ $attempt -eq 1 ] || break
    done
    cat "$said/out"
    cat "$said/err" >&2
    exit $status
    ;;
stop)
    end_session
    ;;
esac
