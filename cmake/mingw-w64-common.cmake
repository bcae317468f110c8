# SPDX-License-Identifier: GPL-3.0-or-later
# What both MinGW-w64 toolchains share: the posix-threads compilers, the resource compiler, and
# libraries and headers looked for in the MinGW tree only, programs on the build machine.
set(CMAKE_C_COMPILER ${KORPOMETER_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORPOMETER_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KORPOMETER_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KORPOMETER_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One executable that needs nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
