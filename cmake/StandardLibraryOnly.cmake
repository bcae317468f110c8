# SPDX-License-Identifier: GPL-3.0-or-later
# korpometer_standard_library_only(<target> [PLATFORM_UNIT <source>]): after each build of
# <target>, the compiler lists every header its sources pull in, and each of its own headers
# (public, under include/, and private) on its own, whether or not a source of it includes them (a
# template header may be included by the windows alone); the build fails where a file of this
# project includes anything but another file of this project or a header of the C++ standard
# library, such as Qt, <windows.h> or a POSIX header. It keeps the calculation and the window's
# rules free of any toolkit or platform; the one source named PLATFORM_UNIT is the place where
# the library asks the system (the calculation: the locale's separators).
function(korpometer_standard_library_only target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" PLATFORM_UNIT "")
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(arg_PLATFORM_UNIT)
    list(REMOVE_ITEM sources ${arg_PLATFORM_UNIT})
  endif()
  list(TRANSFORM sources PREPEND "${folder}/")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${folder}/*.h")
  list(APPEND sources ${headers})
  # Checked again whenever one of them changes, as a step of the build of its own.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_standard_library_only.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND}
      "-DCOMPILER=${CMAKE_CXX_COMPILER}"
      "-DSTANDARD=${CMAKE_CXX20_STANDARD_COMPILE_OPTION}"
      "-DINCLUDES=$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>"
      "-DSOURCES=${sources}"
      "-DPROJECT_DIR=${PROJECT_SOURCE_DIR}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_standard_includes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_standard_includes.cmake
    COMMENT "Checking that ${target} includes only the C++ standard library"
    VERBATIM)
  add_custom_target(${target}_standard_library_only ALL DEPENDS ${stamp})
endfunction()
