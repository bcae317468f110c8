# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes each package: the archives' entries, strip (which stamps a Windows
# program's header anew) and makensis all take the build's own time, so the packages of one commit
# are the same bytes whenever they are made.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KORPOMETER_SOURCE_DATE_EPOCH})

# The installer and the uninstaller inside it are signed as makensis writes them, where the
# environment names a certificate (packaging/windows/Package.cmake).
if(CPACK_GENERATOR STREQUAL "NSIS" AND DEFINED ENV{KORPOMETER_SIGN_PKCS12} AND DEFINED ENV{KORPOMETER_SIGN_PASSWORD_FILE})
  string(APPEND CPACK_NSIS_DEFINES "
!finalize '\"${CPACK_KORPOMETER_SIGN_SCRIPT}\" \"%1\"'
!uninstfinalize '\"${CPACK_KORPOMETER_SIGN_SCRIPT}\" \"%1\"'")
endif()
