# SPDX-License-Identifier: GPL-3.0-or-later
# Korpometer for the web browser: a ZIP of the one folder any static web server can serve as it
# is (docs/web.md), korpometer-web-<version>/.
#   cpack      in build/web
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME korpometer-web-${PROJECT_VERSION})
