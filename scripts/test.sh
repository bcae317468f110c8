#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Korpometer and runs every test: optimised as shipped (release), under AddressSanitizer
# and UndefinedBehaviorSanitizer with the extended arithmetic in software (asan), the fuzzers for
# a minute each (fuzz), the Windows program cross-built and tested under Wine (windows), the
# 32-bit Windows program built and its executable's header tested (windows-i686), and the core
# and behaviour library for 64-bit ARM under qemu (linux-arm64). Name presets to run only those.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${HEADLESS_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" \
    "${WINDOWS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}" \
    tesseract-ocr tesseract-ocr-deu desktop-file-utils appstream lintian devscripts diffoscope-minimal file \
    libgtest-dev libbenchmark-dev libmpfr-dev libx11-dev clang libclang-rt-14-dev locales
require_locales de_DE.UTF-8 fr_FR.UTF-8

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan fuzz windows windows-i686 linux-arm64)
for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    if [ "$preset" = windows ]; then
        # The build lists the test programs' tests by running them, so Wine runs from here on.
        scripts/wine.sh start
        trap 'scripts/wine.sh stop' EXIT
    fi
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
    if [ "$preset" = windows ]; then
        scripts/wine.sh stop
        trap - EXIT
    fi
done
