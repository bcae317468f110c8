#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the arm64 .deb from the arm64 build, holds it to Debian's rules (lintian: no error, no
# warning), checks that its dependencies are arm64's as dpkg-shlibdeps found them, installs it
# with apt into an arm64 Debian of this machine's release (made with debootstrap, its programs
# run by qemu: arm64_namespace.py), as a user of an arm64 machine installs it, and starts the
# installed program from there once: the typical calculation, then Beenden. The root is made
# once and kept in the build folder; each run installs into a fresh copy of it.
#   arm64_package_test.sh <build folder> <source folder>
set -euo pipefail
build_dir=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/deb.sh"
source "$source_dir/scripts/debian_root.sh"

deb=$(made_deb "$build_dir" arm64)
[ "$(dpkg-deb --field "$deb" Architecture)" = arm64 ] || { echo "$deb: not an arm64 package" >&2; exit 1; }
dpkg-deb --field "$deb" Depends | grep -qw libqt6widgets6 || { echo "$deb: no Qt among its dependencies" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || { echo "skipped: making an arm64 Debian needs root"; exit 77; }
command -v debootstrap >/dev/null || { echo "skipped: making an arm64 Debian needs debootstrap"; exit 77; }
in_arm64() { "$here/arm64_namespace.py" "$@"; }
in_arm64 /bin/true  # says why and ends the test as skipped (77) where arm64 programs cannot run

work=$build_dir/arm64-debian
make_root "$work/pristine" "$(. /etc/os-release && echo "$VERSION_CODENAME")" arm64 in_arm64
root=$work/user
rm -rf "$root"
cp -a "$work/pristine" "$root"
cp "$deb" "$root/tmp/"
# The program meets the test's X server and buses through /tmp, as a program of the machine does.
program=$work/korpometer
printf '#!/bin/sh\nexec chroot %s /usr/bin/korpometer "$@"\n' "$root" >"$program"
chmod +x "$program"

in_arm64 /bin/bash -c '
    set -e
    root=$1 deb=$2 program=$3 source_dir=$4 window=$5
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        sh -c "apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends /tmp/$deb >/dev/null"
    mount --bind /tmp "$root/tmp"
    KORPOMETER=$program KORPOMETER_WINDOW=$window PYTHONPATH=$source_dir/tests:$source_dir/form \
        dbus-run-session -- /usr/bin/python3 -W ignore "$source_dir/tests/qt/e2e/scenarios_test.py" Calculation Exit' \
    in-arm64 "$root" "$(basename "$deb")" "$program" "$source_dir" "$build_dir/form/Unit1Window.json"
