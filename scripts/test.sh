#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Korpometer and runs every test: optimised as shipped (release), under AddressSanitizer
# and UndefinedBehaviorSanitizer with the extended arithmetic in software (asan), the fuzzers for
# a minute each (fuzz), the Windows program cross-built and tested under Wine (windows), the
# 32-bit Windows program likewise under 32-bit Wine (windows-i686), the whole program for
# 64-bit ARM under qemu, its window driven too (linux-arm64), the web page: the calculation and
# the window's rules compiled to WebAssembly and tested under Node, their results the x87's, and
# the page driven in headless Chromium, on a phone's screen, in WebKit and in Firefox, heard by
# Orca (web), and on Debian 12 the release and web suites inside a root of each other release
# with the .deb built here driven there too (debian-13, debian-14: scripts/debian-release.sh). Name
# presets to run only those; each installs only what it needs. `quick` is the loop to run while
# changing things: the unit tests of the calculation, the behaviour, the window definition and
# the Qt window (offscreen), debug-built, without the end-to-end, package and differential tests.
# KORPOMETER_TEST_EXCLUDE, where set, is a pattern of test names (ctest -E) to leave out.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

# The other Debian releases Korpometer is tried on, by the preset that tries it.
declare -A OTHER_RELEASES=([debian-13]=trixie [debian-14]=forky)

# run_preset <preset>: sets up, builds and tests one preset, or tries another release.
run_preset() {
    local preset=$1
    if [ -n "${OTHER_RELEASES[$preset]:-}" ]; then
        local status=0
        scripts/debian-release.sh "${OTHER_RELEASES[$preset]}" || status=$?
        [ $status -eq 0 ] || [ $status -eq 77 ] || exit $status
        return 0
    fi
    require_preset "$preset"
    # The arm64 build's window needs Debian's arm64 Qt; where the archive has none, the window's
    # tests are reported as skipped, with the reason.
    local window=()
    if [ "$preset" = linux-arm64 ]; then
        window=(-DKORPOMETER_QT_WINDOW=ON -UKORPOMETER_WINDOW_SKIPPED)
        require_arm64_qt || window=(-DKORPOMETER_QT_WINDOW=OFF
            "-DKORPOMETER_WINDOW_SKIPPED=Debian's arm64 Qt cannot be installed from this machine's package archive")
    fi
    cmake --preset "$preset" "${window[@]}"
    cmake --build --preset "$preset"
    # The Windows presets' tests start and stop their Wine session themselves.
    ctest --preset "$preset" ${KORPOMETER_TEST_EXCLUDE:+-E "$KORPOMETER_TEST_EXCLUDE"}
}

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan fuzz windows windows-i686 linux-arm64 web debian-13 debian-14)
for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    started=$SECONDS
    run_preset "$preset"
    # What each part takes, for the test command's time is a budget.
    echo "=== $preset: $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
done
