# SPDX-License-Identifier: GPL-3.0-or-later
# korpometer_library(<name> <sources>...): the static library korpometer_<name>, known to the
# rest of the build as korpometer::<name>, in C++20, whose public headers are in <folder>/include.
#
# The extended arithmetic is the x87's on x86 unless KORPOMETER_SOFTWARE_EXTENDED asks for it in
# software; where KORPOMETER_SOFTWARE_TWINS is on, korpometer::<name>_software is the same
# library with it in software, built only for the targets that link it.
function(korpometer_library name)
  korpometer_add_library(${name} "" ${ARGN})
  if(KORPOMETER_SOFTWARE_EXTENDED)
    target_compile_definitions(korpometer_${name} PUBLIC KORPOMETER_SOFTWARE_EXTENDED=1)
  endif()
  if(KORPOMETER_SOFTWARE_TWINS)
    korpometer_add_library(${name}_software EXCLUDE_FROM_ALL ${ARGN})
    target_compile_definitions(korpometer_${name}_software PUBLIC KORPOMETER_SOFTWARE_EXTENDED=1)
  endif()
endfunction()

# One library of the two: its target, alias, public headers and standard.
function(korpometer_add_library name exclusion)
  add_library(korpometer_${name} STATIC ${exclusion} ${ARGN})
  add_library(korpometer::${name} ALIAS korpometer_${name})
  target_include_directories(korpometer_${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  target_compile_features(korpometer_${name} PUBLIC cxx_std_20)
endfunction()
