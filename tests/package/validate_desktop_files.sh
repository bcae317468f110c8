#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream data, held to their validators: any error or warning fails.
#   validate_desktop_files.sh <korpometer.desktop> <de.korpometer.korpometer.metainfo.xml>
# Korpometer has no homepage, and its data names none rather than a made-up one: AppStream 1.0
# (Debian 13) warns of that, 0.16 (Debian 12) does not know the check; where it is made, it is
# told as information.
set -eu
desktop-file-validate "$1"
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if dpkg --compare-versions "$version" ge 1.0; then
    exec appstreamcli validate --no-net --override=url-homepage-missing=info "$2"
fi
exec appstreamcli validate --no-net "$2"
