#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb, holds it to Debian's rules (lintian: no error, no warning), installs it into
# this machine with apt, checks its desktop files and the program's hardening, runs the installed
# program once under X and removes the package again.
set -euo pipefail
build_dir=$1
source_dir=$2

if [ "$(id -u)" -ne 0 ]; then
    echo "Installing the package needs root; not run."
    exit 77
fi
if dpkg-query -W -f='${Status}' korpometer 2>/dev/null | grep -q 'install ok installed'; then
    echo "A korpometer package is installed already; leaving it alone."
    exit 77
fi

cd "$build_dir"
cpack -G DEB >/dev/null
deb=$(ls "$build_dir"/korpometer_*_amd64.deb)
lintian --fail-on error,warning --info "$deb"
# The face the fixed layout is measured in comes with the program; Qt's Wayland plugin is offered.
dpkg-deb --field "$deb" Depends | grep -qw fonts-liberation2
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland
trap 'apt-get remove -y -q korpometer >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"

desktop-file-validate /usr/share/applications/korpometer.desktop
appstreamcli validate --no-net /usr/share/metainfo/de.korpometer.korpometer.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/korpometer.svg
test -f /usr/share/icons/hicolor/48x48/apps/korpometer.png
# PIE, stack protector, read-only relocations and immediate binding, as Debian 12's
# dpkg-buildflags gives them (control-flow protection it does not give, so it is not asked here).
hardening-check --nocfprotection --nofortify /usr/bin/korpometer
# Fortified functions: hardening-check sees them only where glibc has a checked variant of a call
# whose buffer size the compiler knows. Korpometer has no such call (its copies are libstdc++'s
# and Qt's, of sizes known only when it runs), so the check would say "only unprotected
# functions" however it is built. What it can be sure of: every file of the program is compiled
# with _FORTIFY_SOURCE.
/usr/bin/python3 - "$build_dir/compile_commands.json" <<'PYTHON'
import json, sys
commands = json.load(open(sys.argv[1]))
program = [c for c in commands if "/tests/" not in c["file"] and "/bench/" not in c["file"]]
unfortified = [c["file"] for c in program if "-D_FORTIFY_SOURCE=" not in c["command"]]
if not program or unfortified:
    sys.exit(f"compiled without _FORTIFY_SOURCE: {unfortified or 'no compile commands'}")
PYTHON

KORPOMETER=/usr/bin/korpometer dbus-run-session -- /usr/bin/python3 -W ignore "$source_dir/tests/e2e/exit_test.py"
