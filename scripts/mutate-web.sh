#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the faults of the page's script that no test was told of: StrykerJS plants them one at a
# time (every mutant its mutators make of web/korpometer.js: a condition flipped, a call or a
# statement dropped, a string emptied, ...) and holds each to the shell's test on the built page
# (tests/web/shell_test.mjs, in jsdom). A mutant the test passes survives: a fault the tests
# would not see. Not part of the test command: some ten minutes on two cores. Prints each
# survivor and the score; the whole report stays in build/web/mutation/project/mutation.json.
#
#     scripts/mutate-web.sh [<lines of the script, as 139-175>]
#
# StrykerJS comes from npm at the versions and checksums tests/web/mutation/package-lock.json
# holds (npm ci refuses any other bytes), into build/web/mutation; it asks for Node 20 or later.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_preset web
# Debian's npm, where the Node installed does not bring its own.
command -v npm >/dev/null || require_packages npm
cmake --preset web >/dev/null
cmake --build --preset web

work=build/web/mutation
rm -rf "$work/project"
mkdir -p "$work/project"
cp tests/web/mutation/package.json tests/web/mutation/package-lock.json "$work/"
npm ci --prefix "$work" --no-audit --no-fund --loglevel=error
cp web/korpometer.js tests/web/shell_test.mjs tests/web/mutation/stryker.config.json "$work/project/"

mutate=(korpometer.js${1:+:$1})
cd "$work/project"
# The shell's test finds Debian's jsdom where Debian's own Node would.
KORPOMETER_WEB_SITE=$(cd ../../web/site && pwd) NODE_PATH=/usr/share/nodejs \
    ../node_modules/.bin/stryker run --mutate "${mutate[@]}"
