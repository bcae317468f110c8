# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has put the stripped program into its staging folder, before it packs:
# where the environment names a certificate, the program is signed there, so the ZIP and the
# installer hold it signed (signing before the strip would not survive it).
if(NOT DEFINED ENV{KORPOMETER_SIGN_PKCS12} OR NOT DEFINED ENV{KORPOMETER_SIGN_PASSWORD_FILE})
  return()
endif()
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/korpometer.exe")
if(NOT programs)
  message(FATAL_ERROR "No korpometer.exe to sign in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_KORPOMETER_SIGN_SCRIPT}" "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
