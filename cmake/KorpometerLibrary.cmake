# SPDX-License-Identifier: GPL-3.0-or-later
# korpometer_library(<name> <sources>...): the static library korpometer_<name>, known to the
# rest of the build as korpometer::<name>, in C++20, whose public headers are in <folder>/include.
function(korpometer_library name)
  add_library(korpometer_${name} STATIC ${ARGN})
  add_library(korpometer::${name} ALIAS korpometer_${name})
  target_include_directories(korpometer_${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  target_compile_features(korpometer_${name} PUBLIC cxx_std_20)
endfunction()
