#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Korpometer and runs every test: optimised as shipped (release), under AddressSanitizer
# and UndefinedBehaviorSanitizer with the extended arithmetic in software (asan), the fuzzers for
# a minute each (fuzz), the Windows program cross-built and tested under Wine (windows), the
# 32-bit Windows program likewise under 32-bit Wine (windows-i686), the whole program for
# 64-bit ARM under qemu, its window driven too (linux-arm64), and on Debian 12 the release
# suite inside a Debian 13 root with the .deb built here driven on 13 too (debian-13). Name
# presets to run only those; each installs only what it needs. `quick` is the loop to run while
# changing things: the unit tests of the calculation, the behaviour, the window definition and
# the Qt window (offscreen), debug-built, without the end-to-end, package and differential tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan fuzz windows windows-i686 linux-arm64 debian-13)
for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    if [ "$preset" = debian-13 ]; then
        status=0
        scripts/debian-13.sh || status=$?
        [ $status -eq 0 ] || [ $status -eq 77 ] || exit $status
        continue
    fi
    WINDOW_SKIPPED=
    require_preset "$preset"
    if [ -n "$WINDOW_SKIPPED" ]; then
        cmake --preset "$preset" -DKORPOMETER_QT_WINDOW=OFF "-DKORPOMETER_WINDOW_SKIPPED=$WINDOW_SKIPPED"
    else
        cmake --preset "$preset" -UKORPOMETER_WINDOW_SKIPPED
    fi
    cmake --build --preset "$preset"
    # The Windows tests run under Wine: 64-bit Wine for the 64-bit program; 32-bit Wine for the
    # 32-bit one, where this machine runs it (elsewhere those tests are reported as skipped).
    wine=
    case "$preset" in
    windows) wine=win64 ;;
    windows-i686) scripts/runs-32bit.sh >/dev/null && wine=win32 ;;
    esac
    if [ -n "$wine" ]; then
        scripts/wine.sh start "build/$preset" "$wine"
        trap 'scripts/wine.sh stop "build/$preset"' EXIT
    fi
    ctest --preset "$preset"
    if [ -n "$wine" ]; then
        scripts/wine.sh stop "build/$preset"
        trap - EXIT
    fi
done
