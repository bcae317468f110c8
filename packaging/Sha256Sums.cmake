# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after each generator, before it moves the packages into the build folder:
# SHA256SUMS there, in sha256sum's format, so anyone who rebuilds the commit can check that they
# got the very files we ship (sha256sum -c SHA256SUMS). Lines of packages made earlier stay while
# their files are there.
set(sums "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")
set(made)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  file(SHA256 "${package}" sum)
  list(APPEND made "${name}")
  list(APPEND lines "${sum}  ${name}")
endforeach()
if(EXISTS "${sums}")
  file(STRINGS "${sums}" earlier)
  foreach(line IN LISTS earlier)
    string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
    if(EXISTS "${CPACK_PACKAGE_DIRECTORY}/${name}" AND NOT name IN_LIST made)
      list(APPEND lines "${line}")
    endif()
  endforeach()
endif()
list(SORT lines COMPARE STRING)
list(JOIN lines "\n" text)
file(WRITE "${sums}" "${text}\n")
