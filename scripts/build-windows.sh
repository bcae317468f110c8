#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Korpometer for Windows on Debian: build/windows/win32/korpometer.exe (64-bit) and
# build/windows-i686/win32/korpometer.exe (32-bit), each one static executable that needs nothing
# but Windows' own DLLs. Testing it under Wine is part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest python3
cmake --preset windows >/dev/null
cmake --build --preset windows-program
cmake --preset windows-i686 >/dev/null
cmake --build --preset windows-i686-program
ls -l build/windows/win32/korpometer.exe build/windows-i686/win32/korpometer.exe
