# SPDX-License-Identifier: GPL-3.0-or-later
# The project's own compiler settings: C++20 without GNU extensions, every warning, and warnings
# as errors where KORPOMETER_WERROR asks for it. Given to each target the project defines rather
# than to whole folders, so that code built from elsewhere (Debian's GoogleTest source, in the
# cross builds) builds with its own settings.
add_library(korpometer_build_flags INTERFACE)
target_compile_features(korpometer_build_flags INTERFACE cxx_std_20)
target_compile_options(korpometer_build_flags INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${KORPOMETER_WERROR}>:-Werror>)

# korpometer_apply_build_flags(<folder>): the settings for every target that compiles, defined in
# <folder> or in the project's folders below it; called once, when all are defined.
function(korpometer_apply_build_flags folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE korpometer_build_flags)
      set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subfolder}" ours)
    if(ours)
      korpometer_apply_build_flags(${subfolder})
    endif()
  endforeach()
endfunction()
