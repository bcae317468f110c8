# SPDX-License-Identifier: GPL-3.0-or-later
# Linux on 64-bit ARM (arm64), cross-built with Debian's aarch64-linux-gnu compilers. qemu runs
# the programs with Debian's arm64 libraries, installed beside the machine's own (multiarch);
# linked dynamically, as Debian links programs, so the C library reads the system's locales.
# Debian's arm64 Qt comes the same way (qt6-base-dev:arm64, beside the machine's own Qt):
# its libraries and CMake files under /usr/lib/aarch64-linux-gnu, its tools (moc, uic, rcc)
# the machine's own, which Qt finds through QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The tests run under qemu's user-mode emulator, linked statically (it runs in the arm64 root
# the package test makes too): qemu-user-static names it so, qemu-user (static from qemu 9.1 on)
# by its plain name.
find_program(KORPOMETER_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORPOMETER_QEMU_AARCH64})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
