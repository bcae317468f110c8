#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/debian-release.sh <codename>: Korpometer on another Debian release (trixie, forky, ...)
# from a Debian 12 machine, both ways a user of that release meets it:
#  - the test command's release and web presets in a root of that release: built with its
#    compiler, Qt and emscripten, the windows driven (the page in its Chromium, WebKit and
#    Firefox), heard by its Orca, packaged and held to its lintian;
#  - the .deb built here, on 12, installed into a clean root of that release and the typical
#    calculation driven there: the package a user downloads, on the release the user has.
# The roots are made with debootstrap from this machine's own package archive and kept in
# build/debian-<codename> between runs. Each step runs in namespaces of its own (mounts and
# processes, and for the tests the network too, so their X servers never meet this machine's):
# however the step ends, its mounts go and everything it started is stopped.
# Exits 77 (skipped) where it cannot run, saying why.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh
source scripts/debian_root.sh

release=${1:?usage: scripts/debian-release.sh <codename>}
work=$PWD/build/debian-$release

skip() {
    echo "skipped: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "making a Debian $release root needs root"
source /etc/os-release
[ "${VERSION_CODENAME:-}" = bookworm ] || skip "this machine is not Debian 12: the test command's suites ran on its own release"
require_packages debootstrap
command -v unshare >/dev/null && command -v ip >/dev/null || skip "unshare and ip (util-linux, iproute2) are needed"

[ -n "$(archive_of "$VERSION_CODENAME")" ] || skip "this machine's package archive could not be told from apt"

# in_root <root> online|offline <command...>: the command as root of <root>, with /proc, /sys and
# /dev bound in. Offline, it has a network of its own with loopback alone.
in_root() {
    local root=$1 network=$2
    shift 2
    local isolate=(--mount --propagation private --pid --fork --kill-child)
    [ "$network" = online ] || isolate+=(--net)
    unshare "${isolate[@]}" /bin/bash -c '
        set -e
        root=$1 network=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        [ "$network" = online ] || ip link set lo up
        exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" </dev/null' \
        in-root "$root" "$network" "$@"
}

# A minimal root of the release, made once; each root below starts as a copy of it.
new_root() {  # <folder>
    make_root "$work/pristine" "$release"
    rm -rf "$1"
    cp -a "$work/pristine" "$1"
}

mkdir -p "$work"

echo "--- the .deb built on Debian 12, installed on a clean Debian $release"
# cpack asks dpkg-shlibdeps (dpkg-dev) which libraries the program needs, and finds it with file.
require_packages "${BUILD_PACKAGES[@]}" file
cmake --preset run >/dev/null
cmake --build build/run
(cd build/run && cpack -G DEB >/dev/null)
deb=$(ls build/run/korpometer_*_amd64.deb)
user_root=$work/user
new_root "$user_root"
mkdir -p "$user_root/korpometer"
cp "$deb" "$user_root/korpometer/"
cp -r scripts tests form build/run/form/Unit1Window.json "$user_root/korpometer/"
in_root "$user_root" online /bin/bash -c "
    set -e
    cd /korpometer
    source scripts/setup-debian.sh
    require_packages \${HEADLESS_PACKAGES[@]}
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb") >/dev/null"
in_root "$user_root" offline /bin/sh -c "
    KORPOMETER=/usr/bin/korpometer KORPOMETER_WINDOW=/korpometer/Unit1Window.json \
        PYTHONPATH=/korpometer/tests:/korpometer/form dbus-run-session -- /usr/bin/python3 -W ignore /korpometer/tests/qt/e2e/scenarios_test.py Calculation"

echo "--- the release and web suites, built and run on Debian $release"
build_root=$work/build
[ -e "$build_root/.korpometer-complete" ] || new_root "$build_root"
rm -rf "$build_root/korpometer"
mkdir "$build_root/korpometer"
# The working tree as it stands, with its history (the reproducible test copies the last commit).
tar --exclude=./build -cf - . | tar -xf - -C "$build_root/korpometer"
in_root "$build_root" online /bin/bash -c "cd /korpometer && source scripts/setup-debian.sh && require_preset release && require_preset web"
# What ships is built on 12, built again and compared there; on the other release the suites are
# about its compiler, Qt, emscripten, browsers, Orca and lintian, so building everything twice
# once more to compare the bytes is left out (it would be a tenth of the test command's time on
# two cores).
in_root "$build_root" offline /usr/bin/env KORPOMETER_TEST_EXCLUDE=reproducible /korpometer/scripts/test.sh release web
