#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Korpometer as shipped (optimised, the run preset: the program alone) and starts it.
#   scripts/run.sh web    builds the web page, serves it on 127.0.0.1 and opens it in Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

if [ "${1:-}" = web ]; then
    require_packages "${TOOL_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${FONT_PACKAGES[@]}"
    cmake --preset web >/dev/null
    cmake --build --preset web --target korpometer_site
    site=build/web/web/site
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        # On a port the system finds free, which the server names first of all on its output;
        # the browser in a profile of its own, gone with the server when the browser ends.
        coproc server { exec /usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 2>/dev/null; }
        read -r serving <&"${server[0]}"
        port=$(sed -E 's/.* port ([0-9]+) .*/\1/' <<<"$serving")
        profile=$(mktemp -d)
        trap 'kill $server_PID; rm -rf "$profile"' EXIT
        echo "Korpometer's page: http://127.0.0.1:$port/ (ends with the browser)"
        chromium --app="http://127.0.0.1:$port/" --user-data-dir="$profile"
        exit 0
    fi
    echo "This machine has no display: Korpometer's page shows the typical calculation in headless Chromium instead."
    exec env PYTHONPATH="$PWD/tests" /usr/bin/python3 -W ignore scripts/web_demo.py \
        "$site" build/web/form/Unit1Window.json build/web/korpometer-web-70kg-175cm.png
fi

require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}"
cmake --preset run >/dev/null
cmake --build --preset run

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/run/qt/korpometer
fi

echo "This machine has no display: Korpometer shows the typical calculation on a private X server instead."
require_packages "${HEADLESS_PACKAGES[@]}"
exec env PYTHONPATH="$PWD/tests" dbus-run-session -- /usr/bin/python3 -W ignore scripts/headless_demo.py \
    build/run/qt/korpometer build/run/form/Unit1Window.json build/run/korpometer-70kg-175cm.png 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
