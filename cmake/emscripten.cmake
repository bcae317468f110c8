# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with Debian's emscripten, whose system libraries come prebuilt with it. C++
# exceptions are on: the calculation reports a failure by throwing, and emscripten leaves them
# off unless asked (every catch would be skipped). They are WebAssembly's own (every browser the
# page serves and Node have them, and Debian's prebuilt libraries include them): no JavaScript
# trampoline around each call that may throw, and a smaller module and loader.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
# emscripten's optimising link runs a Node script that needs Debian's acorn, which Node finds only
# where it is told to look.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
