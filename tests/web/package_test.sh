#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes korpometer-web-<version>.zip and holds it to what it must be: the page's folder, file for
# file as the build made it, listed in SHA256SUMS; served from where it is unpacked, the page
# computes the typical figures in headless Chromium.
#   package_test.sh <build folder> <source folder>
set -euo pipefail
build_dir=$1
source_dir=$2
(cd "$build_dir" && cpack -G ZIP >/dev/null)
zip=$(ls "$build_dir"/korpometer-web-*.zip)
(cd "$build_dir" && sha256sum -c --ignore-missing SHA256SUMS | grep -q "$(basename "$zip"): OK")
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
folder=$unpacked/$(basename "$zip" .zip)
diff -r "$build_dir/web/site" "$folder"
shown=$(PYTHONPATH="$source_dir/tests" /usr/bin/python3 -W ignore "$source_dir/scripts/web_demo.py" \
    "$folder" "$build_dir/form/Unit1Window.json" "$unpacked/served-from-the-zip.png")
grep -q "Result line read back: Dein BMI beträgt: 23" <<<"$shown" || { echo "$shown" >&2; exit 1; }
echo "$(basename "$zip"): the page's folder, served from where it is unpacked, computes the typical figures"
