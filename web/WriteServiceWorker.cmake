# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker (sw.js) into its folder once every other file of it is there:
# the files it keeps, and its cache named by what they hold, so that every build whose files
# differ gives a service worker that differs, which browsers then install in place of the old.
#   cmake -DSITE=<folder> -DKEPT=<file>,<file>,... -DTEMPLATE=<sw.js.in> -P WriteServiceWorker.cmake
string(REPLACE "," ";" kept "${KEPT}")
set(contents "")
set(listed "\"./\"")
foreach(file IN LISTS kept)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND listed ", \"${file}\"")
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 16 KORPOMETER_SITE_HASH)
set(KORPOMETER_KEPT_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
