# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the shipped program with the hardening Debian gives every program it builds: the flags
# come from dpkg-buildflags (hardening=+all), so they follow the distribution rather than a list
# of ours. The optimisation level stays the preset's.
option(KORPOMETER_DEBIAN_HARDENING "Compile and link with Debian's hardening flags (dpkg-buildflags hardening=+all)" OFF)
if(NOT KORPOMETER_DEBIAN_HARDENING)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# The flags of the architecture built for: a cross build for arm64 takes arm64's.
set(host_architecture)
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(host_architecture DEB_HOST_ARCH=arm64)
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
            ${host_architecture} ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(kind STREQUAL LDFLAGS)
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
  message(STATUS "Debian hardening ${kind}: ${flags}")
  set(debian_${kind} ${flags})
endforeach()

# Control-flow protection on x86-64 (indirect branch tracking and shadow stacks): Debian 13's
# dpkg-buildflags gives -fcf-protection, Debian 12's does not, so the program's own objects are
# built with it on either. When this build runs only on 13 and later, this goes.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" AND NOT "-fcf-protection" IN_LIST debian_CXXFLAGS)
  add_compile_options(-fcf-protection)
  message(STATUS "Control-flow protection: -fcf-protection")
endif()

# Branch protection on arm64 (branch target identification and return-address signing): Debian
# 13's dpkg-buildflags gives -mbranch-protection=standard for arm64 (dpkg 1.22), Debian 12's does
# not. When this build runs only on 13 and later, this goes.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64" AND NOT "-mbranch-protection=standard" IN_LIST debian_CXXFLAGS)
  add_compile_options(-mbranch-protection=standard)
  message(STATUS "Branch protection: -mbranch-protection=standard")
endif()
