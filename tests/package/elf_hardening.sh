#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a Linux program built for another CPU (where hardening-check, which reads this machine's
# programs, cannot) and fails unless it is hardened as Debian ships programs: position
# independent, read-only relocations bound at start, the stack protector, every file compiled
# with _FORTIFY_SOURCE (fortified.py), and on arm64 branch
# protection (BTI and pointer authentication, in the ELF notes or build attributes) on every
# object of the program.
# The linker keeps that note in the program only when every input has it, the C library's start
# files too: the program is held to it wherever they carry it.
#   elf_hardening.sh <readelf> <compiler> <program> <build folder>
set -euo pipefail
readelf=$1
compiler=$2
program=$3
build=$4
fail() { echo "$program: $1" >&2; exit 1; }
header=$("$readelf" -h "$program")
notes=$("$readelf" -n "$program")
grep -q 'Type:.*DYN' <<<"$header" || fail "not position independent (PIE)"
grep -q 'GNU_RELRO' <<<"$("$readelf" -l "$program")" || fail "no read-only relocations (RELRO)"
grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$("$readelf" -d "$program")" || fail "relocations not bound at start (BIND_NOW)"
grep -q '__stack_chk_fail' <<<"$("$readelf" --dyn-syms --wide "$program")" || fail "no stack protector"
/usr/bin/python3 "$(dirname "$0")/fortified.py" "$build/compile_commands.json"
branch=
if grep -q 'Machine:.*AArch64' <<<"$header"; then
    # An object tells it in a GNU property note, or (GCC 16, as on Debian 14) in its AArch64
    # build attributes, which the linker turns into the program's note.
    protected() {
        grep -q 'AArch64 feature: BTI, PAC' <<<"$("$readelf" -n "$1")" && return 0
        local attributes
        attributes=$("$readelf" -A "$1" 2>/dev/null)
        grep -Eq 'Tag_Feature_BTI:[[:space:]]+1 ' <<<"$attributes" && grep -Eq 'Tag_Feature_PAC:[[:space:]]+1 ' <<<"$attributes"
    }
    while IFS= read -r object; do
        protected "$object" || fail "built without branch protection: $object"
    done < <(find "$build/core" "$build/behaviour" "$build/qt" -name '*.o')
    start_files_protected=yes
    for start in Scrt1.o crti.o crtn.o; do
        protected "$("$compiler" -print-file-name=$start)" || start_files_protected=
    done
    if [ -n "$start_files_protected" ]; then
        grep -q 'AArch64 feature: BTI, PAC' <<<"$notes" || fail "no branch protection (BTI, PAC)"
        branch=", branch protection (BTI, PAC)"
    else
        branch=", branch protection on every object (the C library's start files lack it, so the program cannot carry it)"
    fi
fi
echo "$program: PIE, RELRO, BIND_NOW, stack protector, fortified$branch"
