#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what ships twice, from two copies of the last commit in differently named folders whose
# files carry different times, one after the other, and compares them: the Linux program, the
# .deb, the Windows program, its ZIP and its installer (desktop), or the web page's ZIP (web),
# must be the same bytes. On a difference diffoscope shows where. Nobody tells the builds their
# time: each finds it itself.
#   reproducible_test.sh <source tree> <work folder> [desktop|web]
set -euo pipefail
source_dir=$1
work=$2
what=${3:-desktop}
if ! git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null; then
    echo "$source_dir has no commit to copy; not run."
    exit 77
fi
unset SOURCE_DATE_EPOCH
rm -rf "$work"
mkdir -p "$work"

build() {  # <copy>: the Linux program and its .deb, the Windows program and its packages; or the page
    local copy=$1
    (
        cd "$copy"
        if [ "$what" = web ]; then
            cmake --preset web -DBUILD_TESTING=OFF
            cmake --build build/web
            (cd build/web && cpack -G ZIP)
            exit
        fi
        cmake --preset run
        cmake --build build/run
        (cd build/run && cpack -G DEB)
        cmake --preset windows -DBUILD_TESTING=OFF -DKORPOMETER_BENCHMARKS=OFF
        cmake --build build/windows
        (cd build/windows && cpack -G "ZIP;NSIS")
    ) >"$copy.log" 2>&1 || { tail -n 40 "$copy.log" >&2; echo "building $copy failed" >&2; exit 1; }
}

first=$work/first
second=$work/the-second-copy
git clone -q --no-hardlinks "$source_dir" "$first"
git clone -q --no-hardlinks "$source_dir" "$second"
find "$second" -exec touch -h -d '2001-09-09 01:46:40 UTC' {} +
build "$first"
build "$second"

cd "$first"
shipped=(build/run/qt/korpometer build/run/korpometer_*.deb build/run/SHA256SUMS
         build/windows/win32/korpometer.exe build/windows/korpometer-*-win64.zip
         build/windows/korpometer-*-win64.exe build/windows/SHA256SUMS)
[ "$what" = web ] && shipped=(build/web/korpometer-web-*.zip build/web/SHA256SUMS)
status=0
for file in "${shipped[@]}"; do
    if cmp -s "$first/$file" "$second/$file"; then
        echo "identical: $file ($(sha256sum <"$file" | cut -c1-16)…)"
    else
        echo "DIFFERENT: $file" >&2
        status=1
        diffoscope --text - "$first/$file" "$second/$file" 2>&1 | head -n 80 >&2 || true
    fi
done
[ $status -ne 0 ] || rm -rf "$work"
exit $status
