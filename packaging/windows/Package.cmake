# SPDX-License-Identifier: GPL-3.0-or-later
# Korpometer for Windows as Windows users get programs: a ZIP holding the program and a short
# German read-me, to unpack and start, and an installer (NSIS) with a Start-menu shortcut
# "Korpometer", an entry in "Apps & features" and an uninstaller, for the user who runs it or,
# chosen by an administrator, for all users (packaging/windows/NSIS.template.in). Both hold the
# program stripped.
#   cpack      in build/windows or build/windows-i686
set(CPACK_GENERATOR ZIP NSIS)
# cpack takes the installer's script from the first NSIS.template.in on the module path.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korpometer)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Korpometer)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_DISPLAY_NAME Korpometer)
set(CPACK_NSIS_PACKAGE_NAME Korpometer)
# The program the Start-menu shortcut starts and whose (scale) icon the shortcut and the
# uninstall entry show.
set(CPACK_NSIS_INSTALLED_ICON_NAME korpometer.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/scale.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/scale.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# NSIS stores each file's date in the installer; without it, one commit's installers differ by
# when it was checked out and built.
set(CPACK_NSIS_DEFINES "SetDateSave off")

# Signed where the environment names a certificate when cpack runs (KORPOMETER_SIGN_PKCS12 and
# KORPOMETER_SIGN_PASSWORD_FILE): the program before it is packed, the installer and its
# uninstaller as NSIS makes them (packaging/CPackProjectConfig.cmake).
set(CPACK_KORPOMETER_SIGN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/sign.sh)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SignProgram.cmake)
if(NOT DEFINED ENV{KORPOMETER_SIGN_PKCS12} OR NOT DEFINED ENV{KORPOMETER_SIGN_PASSWORD_FILE})
  message(STATUS "Windows packages: not signed (no KORPOMETER_SIGN_PKCS12 and KORPOMETER_SIGN_PASSWORD_FILE)")
endif()
# For all users, a 64-bit program goes into the 64-bit Program Files.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_KORPOMETER_NSIS_64BIT "!define MULTIUSER_USE_PROGRAMFILES64")
endif()
