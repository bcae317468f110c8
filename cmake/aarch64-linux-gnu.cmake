# SPDX-License-Identifier: GPL-3.0-or-later
# Linux on 64-bit ARM (arm64), cross-built with Debian's aarch64-linux-gnu compilers. qemu runs
# the programs with the arm64 C and C++ libraries those compilers come with (-L); linked
# dynamically, as Debian links programs, so the C library reads the system's locales.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
