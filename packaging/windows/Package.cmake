# SPDX-License-Identifier: GPL-3.0-or-later
# Korpometer for Windows as Windows users get programs: a ZIP holding the program and a short
# German read-me, to unpack and start, and an installer (NSIS) with a Start-menu shortcut
# "Korpometer", an entry in "Apps & features" and an uninstaller. Both hold the program stripped.
#   cpack      in build/windows or build/windows-i686
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korpometer)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Korpometer)
# The Start-menu shortcut: korpometer.exe, named Korpometer, with the program's own (scale) icon.
set(CPACK_PACKAGE_EXECUTABLES korpometer Korpometer)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_DISPLAY_NAME Korpometer)
set(CPACK_NSIS_PACKAGE_NAME Korpometer)
set(CPACK_NSIS_INSTALLED_ICON_NAME korpometer.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/scale.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/scale.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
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
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()
