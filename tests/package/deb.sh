# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests: the .deb made from a build and held to Debian's rules.

# made_deb <build folder> <architecture>: makes the package with cpack, fails unless lintian
# finds neither error nor warning in it, and prints its path.
# (Called in a command substitution, which does not stop at a failure: each step says it.)
made_deb() {
    local deb
    (cd "$1" && cpack -G DEB >/dev/null) || return 1
    deb=$(ls "$1"/korpometer_*_"$2".deb) || return 1
    lintian --fail-on error,warning --info "$deb" >&2 || return 1
    echo "$deb"
}
