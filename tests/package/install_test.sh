#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb, holds it to Debian's rules (lintian: no error, no warning), installs it into
# this machine with apt, checks its desktop files and the program's hardening, runs the installed
# program once under X and removes the package again.
set -euo pipefail
build_dir=$1
source_dir=$2
source "$(dirname "$0")/deb.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "Installing the package needs root; not run."
    exit 77
fi
if dpkg-query -W -f='${Status}' korpometer 2>/dev/null | grep -q 'install ok installed'; then
    echo "A korpometer package is installed already; leaving it alone."
    exit 77
fi
deb=$(made_deb "$build_dir" amd64)
# The face the fixed layout is measured in comes with the program; Qt's Wayland plugin is offered.
dpkg-deb --field "$deb" Depends | grep -qw fonts-liberation2
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland
trap 'apt-get remove -y -q korpometer >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"

"$source_dir/tests/package/validate_desktop_files.sh" /usr/share/applications/korpometer.desktop \
    /usr/share/metainfo/de.korpometer.korpometer.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/korpometer.svg
test -f /usr/share/icons/hicolor/48x48/apps/korpometer.png
# Control-flow protection on x86-64 (indirect branch tracking and shadow stacks): every object of
# the program is built with it, and the linked program carries it where the C library's start
# files do. The linker keeps it only when every input has it, and Debian 12's and 13's glibc ship
# Scrt1.o, crti.o and crtn.o without it (no program of theirs carries it either): there the
# check says so and holds what is ours.
not_asked=()
if [ "$(uname -m)" = x86_64 ]; then
    protected() { readelf -n "$1" | grep -q 'x86 feature: IBT, SHSTK'; }
    objects=$(find "$build_dir/core" "$build_dir/behaviour" "$build_dir/qt" -name '*.o')
    [ -n "$objects" ] || { echo "no objects of the program in $build_dir" >&2; exit 1; }
    for object in $objects; do
        protected "$object" || { echo "built without control-flow protection: $object" >&2; exit 1; }
    done
    unprotected=()
    for start in Scrt1.o crti.o crtn.o; do
        protected "$(g++ -print-file-name="$start")" || unprotected+=("$start")
    done
    if [ ${#unprotected[@]} -eq 0 ]; then
        protected /usr/bin/korpometer || { echo "the program lost its control-flow protection" >&2; exit 1; }
    else
        echo "The C library's ${unprotected[*]} lack control-flow protection: the program cannot carry it."
        not_asked+=(--nocfprotection)
    fi
    # Branch Protection, where hardening-check knows it, is arm64's (BTI and PAC).
    grep -q nobranchprotection "$(command -v hardening-check)" && not_asked+=(--nobranchprotection)
fi
# PIE, stack protector, read-only relocations and immediate binding, as dpkg-buildflags gives them.
hardening-check --nofortify "${not_asked[@]}" /usr/bin/korpometer
# Fortified functions, which hardening-check cannot judge here: every file compiled with them.
/usr/bin/python3 "$source_dir/tests/package/fortified.py" "$build_dir/compile_commands.json"

KORPOMETER=/usr/bin/korpometer KORPOMETER_WINDOW="$build_dir/form/Unit1Window.json" \
    PYTHONPATH="$source_dir/tests:$source_dir/form" dbus-run-session -- /usr/bin/python3 -W ignore "$source_dir/tests/qt/e2e/scenarios_test.py" Exit
