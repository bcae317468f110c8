#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs wayland_test.py as a user would meet the program on a Wayland desktop. The compositor, sway,
# refuses to run as root, so as root this runs the test as an unprivileged user of its own (made
# once), with a copy of the program, its window table and the test where that user can read them.
#   wayland_test.sh <program> <window table>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1" "$work/korpometer"
cp "$2" "$work/window.json"
cp "$here/wayland_test.py" "$here/wayland_leaks.supp" "$work/"
cp -r "$here/../../drivers" "$work/"
# Only a build with LeakSanitizer reads these; the whole stack is needed to match Qt's plugin.
export LSAN_OPTIONS="suppressions=$work/wayland_leaks.supp:fast_unwind_on_malloc=0"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    user=korpometer-test
    id "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    as_user=(runuser -u "$user" --)
fi
"${as_user[@]}" env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY KORPOMETER="$work/korpometer" KORPOMETER_WINDOW="$work/window.json" PYTHONPATH="$work" \
    dbus-run-session -- /usr/bin/python3 -W ignore "$work/wayland_test.py"
