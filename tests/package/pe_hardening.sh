#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Windows executable's PE header and fails unless Windows will load it with each of the
# named protections: DYNAMIC_BASE (ASLR), NX_COMPAT (DEP), HIGH_ENTROPY_VA (64-bit ASLR).
#   pe_hardening.sh <objdump> <program.exe> <flag>...
set -euo pipefail
objdump=$1
program=$2
shift 2
header=$("$objdump" -p "$program")
grep -E '^DllCharacteristics' -A8 <<<"$header"
for flag in "$@"; do
    grep -qw "$flag" <<<"$header" || { echo "$program: $flag is not set" >&2; exit 1; }
done
