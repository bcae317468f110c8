#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up asked for packages it cannot install stops the command there, with apt's own
# message (as root) or the packages to install (as anyone else), whether the command runs with
# `set -e` or without: nothing after the request runs. Asked for one it has, by the second of
# its names, it goes on, in the test command's own shell options.
#   setup_stops_test.sh <source tree>
set -uo pipefail
source_dir=$1
missing=korpometer-no-such-package

status=0
# expect_stop <what> <text the output must hold> [setpriv options] -- <shell options> <request>
expect_stop() {
    local what=$1 message=$2 output code
    shift 2
    local as=()
    while [ "$1" != -- ]; do as+=("$1"); shift; done
    shift
    output=$(cd "$source_dir" && LC_ALL=C.UTF-8 ${as[@]+"${as[@]}"} /bin/bash -c \
        "$1; source scripts/setup-debian.sh; $2; echo 'went on'" 2>&1)
    code=$?
    if [ $code -ne 0 ] && ! grep -q 'went on' <<<"$output" && grep -qF "$message" <<<"$output"; then
        echo "ok: $what stops with $code and says \"$message\""
    else
        echo "FAILED: $what (exit $code):" >&2
        sed 's/^/    /' <<<"$output" >&2
        status=1
    fi
}

# The test command's shell options; dpkg stands for a package the archive has and the machine
# has installed.
output=$(cd "$source_dir" && LC_ALL=C.UTF-8 /bin/bash -c \
    "set -euo pipefail; source scripts/setup-debian.sh; require_one_of $missing dpkg; echo 'went on'" 2>&1)
if [ "$output" = "went on" ]; then
    echo "ok: a package by the second of its names, under set -euo pipefail, goes on"
else
    echo "FAILED: a package by the second of its names, under set -euo pipefail:" >&2
    sed 's/^/    /' <<<"$output" >&2
    status=1
fi

for shell in "set +e" "set -e"; do
    if [ "$(id -u)" -eq 0 ]; then
        expect_stop "root, $shell, a package the archive lacks" "E: Unable to locate package $missing" -- \
            "$shell" "require_packages $missing"
        expect_stop "root, $shell, one package by names the archive lacks" "has none of: $missing $missing-2" -- \
            "$shell" "require_one_of $missing $missing-2"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    else
        as_user=()
    fi
    expect_stop "a user, $shell, a package not installed" "sudo apt-get install $missing" ${as_user[@]+"${as_user[@]}"} -- \
        "$shell" "require_packages $missing"
done
exit $status
