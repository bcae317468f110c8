#!/usr/bin/env bash
# Builds Korpometer and runs every test: optimised as shipped (release), under AddressSanitizer
# and UndefinedBehaviorSanitizer (asan), and the fuzzers for a minute each (fuzz). Name presets
# to run only those.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${HEADLESS_PACKAGES[@]}" \
    tesseract-ocr tesseract-ocr-deu desktop-file-utils appstream dpkg-dev file \
    libgtest-dev libbenchmark-dev libmpfr-dev libx11-dev clang libclang-rt-14-dev locales
require_locales de_DE.UTF-8 fr_FR.UTF-8

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan fuzz)
for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
