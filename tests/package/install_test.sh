#!/usr/bin/env bash
# Makes the .deb, installs it into this machine with apt, checks its desktop files, runs the
# installed program once under X and removes the package again.
set -euo pipefail
build_dir=$1
source_dir=$2

if [ "$(id -u)" -ne 0 ]; then
    echo "Installing the package needs root; not run."
    exit 77
fi
if dpkg-query -W -f='${Status}' korpometer 2>/dev/null | grep -q 'install ok installed'; then
    echo "A korpometer package is installed already; leaving it alone."
    exit 77
fi

cd "$build_dir"
cpack -G DEB >/dev/null
deb=$(ls "$build_dir"/korpometer_*_amd64.deb)
trap 'apt-get remove -y -q korpometer >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"

desktop-file-validate /usr/share/applications/korpometer.desktop
appstreamcli validate --no-net /usr/share/metainfo/de.korpometer.korpometer.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/korpometer.svg
test -f /usr/share/icons/hicolor/48x48/apps/korpometer.png

KORPOMETER=/usr/bin/korpometer dbus-run-session -- /usr/bin/python3 -W ignore "$source_dir/tests/e2e/exit_test.py"
