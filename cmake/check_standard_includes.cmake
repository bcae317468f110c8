# SPDX-License-Identifier: GPL-3.0-or-later
# Run by korpometer_standard_library_only (cmake -P): asks the compiler (-H) for the headers each
# source, or header on its own, includes and fails where a project file includes a header that is neither the
# project's own nor the C++ standard library's.

# Where the standard library's own headers are: the folder the compiler finds <version> in.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/standard_probe.cpp" "#include <version>\n")
execute_process(COMMAND "${COMPILER}" ${STANDARD} -H -fsyntax-only "${CMAKE_CURRENT_BINARY_DIR}/standard_probe.cpp"
                ERROR_VARIABLE probe RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT probe MATCHES "^\\. ([^\n]+)/version\n")
  message(FATAL_ERROR "The compiler did not say where <version> is:\n${probe}")
endif()
file(REAL_PATH "${CMAKE_MATCH_1}" standard_dir)

set(include_flags "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND include_flags "-I${dir}")
endforeach()

set(offences "")
foreach(source IN LISTS SOURCES)
  set(language "")
  if(source MATCHES "\\.h$")
    set(language -x c++)
  endif()
  execute_process(COMMAND "${COMPILER}" ${STANDARD} ${include_flags} ${language} -H -fsyntax-only "${source}"
                  ERROR_VARIABLE trace RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} does not compile:\n${trace}")
  endif()
  # Each line ". path" names a header and its depth by the dots; the file that included it is
  # the last one named one level up.
  set(chain "${source}")
  string(REPLACE "\n" ";" lines "${trace}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(\\.+) (.+)$")
      continue()
    endif()
    string(LENGTH "${CMAKE_MATCH_1}" depth)
    file(REAL_PATH "${CMAKE_MATCH_2}" header)
    list(SUBLIST chain 0 ${depth} chain)
    list(GET chain -1 includer)
    list(APPEND chain "${header}")
    cmake_path(IS_PREFIX PROJECT_DIR "${includer}" NORMALIZE from_project)
    cmake_path(IS_PREFIX PROJECT_DIR "${header}" NORMALIZE to_project)
    cmake_path(IS_PREFIX standard_dir "${header}" NORMALIZE to_standard)
    if(from_project AND NOT to_project AND NOT to_standard)
      list(APPEND offences "${includer} includes ${header}")
    endif()
  endforeach()
endforeach()

if(offences)
  list(REMOVE_DUPLICATES offences)
  list(JOIN offences "\n  " shown)
  message(FATAL_ERROR "Only the C++ standard library may be included here:\n  ${shown}")
endif()
