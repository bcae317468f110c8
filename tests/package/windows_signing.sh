#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs the Windows packages with a throwaway self-signed certificate and verifies the signatures:
# the program in the ZIP, the installer, and the uninstaller the installer carries. Checks that
# the certificate's password shows up nowhere in what cpack printed.
#   windows_signing.sh <build folder>
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

openssl rand -hex 16 | tr -d '\n' >password
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out certificate.pem -days 2 \
    -subj "/CN=Korpometer throwaway test certificate" 2>/dev/null
openssl pkcs12 -export -inkey key.pem -in certificate.pem -out certificate.p12 -passout file:password
KORPOMETER_SIGN_PKCS12=$work/certificate.p12 KORPOMETER_SIGN_PASSWORD_FILE=$work/password \
    cpack --config "$build_dir/CPackConfig.cmake" -G "ZIP;NSIS" -B "$work/packages" >cpack.log 2>&1 ||
    { cat cpack.log >&2; exit 1; }
if grep -qF "$(cat password)" cpack.log; then echo "cpack printed the password" >&2; exit 1; fi

verify() {  # <what> <file>
    osslsigncode verify -CAfile certificate.pem -in "$2" >verify.log 2>&1 || { cat verify.log >&2; echo "$1: not signed" >&2; exit 1; }
    echo "$1: signed and verified"
}
unzip -q packages/korpometer-*-win*.zip -d unpacked
verify "the program in the ZIP" unpacked/*/korpometer.exe
verify "the installer" packages/korpometer-*-win*.exe
# The uninstaller lies compressed inside the installer; 7-Zip reads NSIS installers.
7z x -ouninstaller packages/korpometer-*-win*.exe Uninstall.exe >/dev/null
verify "the uninstaller" uninstaller/Uninstall.exe
