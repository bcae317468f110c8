#!/usr/bin/env bash
# Builds Korpometer as shipped (release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Korpometer is built (build/release/ui/korpometer), but this machine has no display to show its window on." >&2
    exit 1
fi
exec build/release/ui/korpometer
