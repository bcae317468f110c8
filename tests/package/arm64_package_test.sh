#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the arm64 .deb from the arm64 build, holds it to Debian's rules (lintian: no error, no
# warning), checks that its dependencies are arm64's as dpkg-shlibdeps found them, installs it
# beside the machine's own architecture (multiarch), starts the installed program once under qemu
# on a private X server, ends it with Beenden and removes the package again.
#   arm64_package_test.sh <build folder> <source folder> <emulator>
set -euo pipefail
build_dir=$1
source_dir=$2
emulator=$3
source "$(dirname "$0")/deb.sh"

deb=$(made_deb "$build_dir" arm64)
[ "$(dpkg-deb --field "$deb" Architecture)" = arm64 ] || { echo "$deb: not an arm64 package" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -qw libqt6widgets6 || { echo "$deb: no Qt among its dependencies" >&2; exit 1; }

require_installable
trap 'apt-get remove -y -q korpometer:arm64 >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null

# No binfmt_misc needed: the driver starts the installed program under the emulator itself.
program=$(mktemp)
printf '#!/bin/sh\nexec %s /usr/bin/korpometer "$@"\n' "$emulator" >"$program"
chmod +x "$program"
KORPOMETER="$program" KORPOMETER_WINDOW="$build_dir/form/Unit1Window.json" \
    dbus-run-session -- /usr/bin/python3 -W ignore "$source_dir/tests/e2e/scenarios_test.py" Exit
rm -f "$program"
