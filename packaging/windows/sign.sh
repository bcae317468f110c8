#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program in place (Authenticode, SHA-256) with the certificate the environment
# names: KORPOMETER_SIGN_PKCS12, a PKCS#12 file, and KORPOMETER_SIGN_PASSWORD_FILE, the file
# holding its password. osslsigncode reads the password from that file; it is never on a command
# line or in a log.
#   sign.sh <program.exe>
set -eu
program=$1
osslsigncode sign -pkcs12 "$KORPOMETER_SIGN_PKCS12" -readpass "$KORPOMETER_SIGN_PASSWORD_FILE" \
    -h sha256 -n Korpometer -in "$program" -out "$program.signed" >/dev/null
mv "$program.signed" "$program"
