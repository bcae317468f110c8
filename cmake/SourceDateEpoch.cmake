# SPDX-License-Identifier: GPL-3.0-or-later
# The one time the build stamps into what ships, so the same commit gives the same bytes wherever
# and whenever it is built: SOURCE_DATE_EPOCH where the environment gives one (as Debian's package
# tools do), else the time of the last commit, else the date of the newest entry of the package's
# changelog (a source tarball has no history). Run as a script, it prints that time:
#   cmake -DSOURCE_DIR=<source tree> -P cmake/SourceDateEpoch.cmake

function(korpometer_source_date_epoch source_dir epoch_var origin_var)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(origin "SOURCE_DATE_EPOCH")
  else()
    # Only this tree's own history counts: a tarball unpacked inside some other repository would
    # otherwise take that repository's last commit.
    execute_process(COMMAND git -C "${source_dir}" rev-parse --show-toplevel
      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${source_dir}" source_dir)
    endif()
    if(NOT failed AND top STREQUAL source_dir)
      execute_process(COMMAND git -C "${source_dir}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      set(origin "the last commit")
    else()
      execute_process(COMMAND dpkg-parsechangelog -l "${source_dir}/packaging/deb/changelog" -S Timestamp
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      set(origin "packaging/deb/changelog")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The build's time from ${origin} is not seconds since 1970: '${epoch}'")
  endif()
  set(${epoch_var} ${epoch} PARENT_SCOPE)
  set(${origin_var} "${origin}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  korpometer_source_date_epoch("${SOURCE_DIR}" epoch origin)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${epoch}")
  return()
endif()

korpometer_source_date_epoch(${PROJECT_SOURCE_DIR} KORPOMETER_SOURCE_DATE_EPOCH origin)
message(STATUS "Time stamped into the shipped files: ${KORPOMETER_SOURCE_DATE_EPOCH} (from ${origin})")
# A new commit is a new time: configure again when HEAD moves.
if(origin STREQUAL "the last commit")
  execute_process(COMMAND git -C "${PROJECT_SOURCE_DIR}" rev-parse --absolute-git-dir
    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(EXISTS "${git_dir}/logs/HEAD")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
  endif()
endif()

# Qt's resource compiler stamps each picture's file time, the MinGW linker the PE header's; both
# take SOURCE_DATE_EPOCH instead, so every custom command and link runs with it.
set(stamped "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${KORPOMETER_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${stamped}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${stamped}")
# cpack stamps archive entries, and its strip a Windows program anew (packaging/CPackProjectConfig.cmake).
set(CPACK_KORPOMETER_SOURCE_DATE_EPOCH ${KORPOMETER_SOURCE_DATE_EPOCH})
