#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Korpometer as shipped (optimised, the run preset: the program alone) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}"
cmake --preset run >/dev/null
cmake --build --preset run

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/run/ui/korpometer
fi

echo "This machine has no display: Korpometer shows the typical calculation on a private X server instead."
require_packages "${HEADLESS_PACKAGES[@]}"
exec env PYTHONPATH="$PWD/tests" dbus-run-session -- /usr/bin/python3 -W ignore scripts/headless_demo.py \
    build/run/ui/korpometer build/run/form/Unit1Window.json build/run/korpometer-70kg-175cm.png 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
