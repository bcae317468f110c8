#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the build takes its time from: SOURCE_DATE_EPOCH when given, else the last commit, else
# (a source tarball, also one unpacked inside some other repository) the changelog's newest entry.
#   source_date_epoch_test.sh <source tree>
set -euo pipefail
source_dir=$1
if ! git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null; then
    echo "$source_dir has no commit to take a time from; not run."
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
epoch_of() { cmake -DSOURCE_DIR="$1" -P "$source_dir/cmake/SourceDateEpoch.cmake"; }

commit_time=$(git -C "$source_dir" log -1 --format=%ct)
changelog_time=$(dpkg-parsechangelog -l "$source_dir/packaging/deb/changelog" -S Timestamp)
git -C "$source_dir" archive --prefix=tarball/ HEAD | tar -x -C "$work"
git init -q "$work/other-repository"
git -C "$work/other-repository" -c user.name=x -c user.email=x@example.invalid \
    commit -q --allow-empty --date=@1000000000 -m other
git -C "$source_dir" archive --prefix=other-repository/tarball/ HEAD | tar -x -C "$work"

status=0
expect() {  # <what> <expected> <actual>
    if [ "$2" = "$3" ]; then echo "ok: $1 gives $3"; else echo "FAILED: $1 gives $3, expected $2" >&2; status=1; fi
}
unset SOURCE_DATE_EPOCH
expect "a checkout" "$commit_time" "$(epoch_of "$source_dir")"
expect "a checkout with SOURCE_DATE_EPOCH=1234567890" 1234567890 "$(SOURCE_DATE_EPOCH=1234567890 epoch_of "$source_dir")"
expect "a tarball" "$changelog_time" "$(epoch_of "$work/tarball")"
expect "a tarball inside another repository" "$changelog_time" "$(epoch_of "$work/other-repository/tarball")"
[ "$commit_time" != "$changelog_time" ] || echo "(the last commit and the changelog have the same time: the rows cannot tell them apart)"
exit $status
