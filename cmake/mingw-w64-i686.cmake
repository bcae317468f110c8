# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686-posix). These
# machines run no 32-bit code, so this build is compiled and linked, not run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(KORPOMETER_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
