#!/usr/bin/env bash
# Builds Korpometer as shipped (release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/ui/korpometer
fi

echo "This machine has no display: Korpometer shows the typical calculation on a private X server instead."
require_packages "${HEADLESS_PACKAGES[@]}"
exec dbus-run-session -- /usr/bin/python3 -W ignore scripts/headless_demo.py \
    build/release/ui/korpometer build/release/korpometer-70kg-175cm.png 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
