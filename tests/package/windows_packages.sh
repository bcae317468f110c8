#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages with cpack and looks into them: the ZIP holds the program stripped,
# its German read-me and its licence; the installer is made. Prints both sizes.
#   windows_packages.sh <build folder> <objdump>
set -euo pipefail
build_dir=$1
objdump=$2
cd "$build_dir"
rm -f korpometer-*-win*.zip korpometer-*-win*.exe
cpack -G "ZIP;NSIS" >/dev/null
zip=$(ls korpometer-*-win*.zip)
installer=$(ls korpometer-*-win*.exe)
ls -l "$zip" "$installer"

listing=$(unzip -Z1 "$zip")
for file in korpometer.exe LIESMICH.txt LICENSE.txt; do
    grep -qx "${zip%.zip}/$file" <<<"$listing" || { echo "$zip lacks $file" >&2; exit 1; }
done
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
if "$objdump" -h "$unpacked/${zip%.zip}/korpometer.exe" | grep -q '\.debug'; then
    echo "korpometer.exe in $zip is not stripped" >&2
    exit 1
fi
