#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the web window's faults that no test was told of, by planting them one at a time and
# holding each to the tests: a mutant the tests pass survives, a fault they would not see.
# - The page's script: StrykerJS makes every mutant its mutators make of web/korpometer.js (a
#   condition flipped, a call or a statement dropped, a string emptied, ...) and holds each to the
#   shell's test on the built page (tests/web/shell_test.mjs, in jsdom). About eight minutes on two
#   cores; its report is build/web/mutation/project/mutation.json.
# - The C binding, its JSON writer, the page writer, the style sheet and the service worker:
#   tests/web/mutation/mutate_sources.py plants its mutants in a copy of the sources
#   (build/web/mutation/sources), builds it and holds each to the web preset's quick tests, then
#   every browser suite but Orca's. Hours for all of them (four minutes for each mutant the
#   quick tests miss); its report is build/web/mutation/sources/mutation.json.
# Not part of the test command. Prints each mutant's fate, the score and every survivor.
#
#     scripts/mutate-web.sh                               # everything
#     scripts/mutate-web.sh web/korpometer.js:139-175     # some of the script's lines
#     scripts/mutate-web.sh web/json_object.h web/window.css:20-30
#     scripts/mutate-web.sh --resume [<file> ...]         # the other sources' run taken up: cut short, or its survivors given tests
#
# StrykerJS comes from npm at the versions and checksums tests/web/mutation/package-lock.json
# holds (npm ci refuses any other bytes), into build/web/mutation; it asks for Node 20 or later.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

# Files named, or all of them: the script's to StrykerJS, the others' (its own list of them where
# none is named) to mutate_sources.py.
script=() sources=() resume=() run_sources=false
if [ "${1:-}" = --resume ]; then
    resume=(--resume)
    shift
fi
for chosen in "$@"; do
    case $chosen in
        web/korpometer.js*) script+=("korpometer.js${chosen#web/korpometer.js}") ;;
        web/*) sources+=("$chosen") run_sources=true ;;
        *) echo "mutate-web.sh: $chosen is none of the web window's sources" >&2; exit 2 ;;
    esac
done
if [ $# -eq 0 ]; then
    [ ${#resume[@]} -gt 0 ] || script=(korpometer.js)
    run_sources=true
fi

require_preset web
cmake --preset web >/dev/null
cmake --build --preset web
work=build/web/mutation

if [ ${#script[@]} -gt 0 ]; then
    # Debian's npm, where the Node installed does not bring its own.
    command -v npm >/dev/null || require_packages npm
    rm -rf "$work/project"
    mkdir -p "$work/project"
    cp tests/web/mutation/package.json tests/web/mutation/package-lock.json "$work/"
    npm ci --prefix "$work" --no-audit --no-fund --loglevel=error
    cp web/korpometer.js tests/web/shell_test.mjs tests/web/mutation/stryker.config.json "$work/project/"
    # The shell's test finds Debian's jsdom where Debian's own Node would.
    (cd "$work/project" && KORPOMETER_WEB_SITE=$(cd ../../web/site && pwd) NODE_PATH=/usr/share/nodejs \
        ../node_modules/.bin/stryker run --mutate "${script[@]}")
fi

if $run_sources; then
    # The sources as they stand, committed or not, built apart from the project's own build. A run
    # taken up keeps its report and its build, and holds what is left to the tests as they stand now:
    # the files come newer than that build (--touch), which a mutant stopped midway may have left.
    [ ${#resume[@]} -gt 0 ] || rm -rf "$work/sources"
    mkdir -p "$work/sources"
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar --touch -xf - -C "$work/sources"
    # The run builds the copy itself before it tests it.
    (cd "$work/sources" && cmake --preset web >/dev/null &&
        /usr/bin/python3 tests/web/mutation/mutate_sources.py . "${sources[@]}" "${resume[@]}")
fi
