#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether this machine runs 32-bit x86 code: some 64-bit kernels are built or set up without it,
# and then neither 32-bit Wine nor anything it would run can start. Assembles and runs the
# smallest static 32-bit program (it only exits with 0). Exit 0 where it ran; otherwise prints
# why not and exits with 1.
set -euo pipefail
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '.globl _start\n_start:\n  movl $1, %%eax\n  xorl %%ebx, %%ebx\n  int $0x80\n' >"$probe/exit.s"
if ! as --32 -o "$probe/exit.o" "$probe/exit.s" 2>"$probe/log" || ! ld -m elf_i386 -o "$probe/exit" "$probe/exit.o" 2>>"$probe/log"; then
    echo "no 32-bit x86 program could be made here: $(head -n1 "$probe/log")"
    exit 1
fi
if ! "$probe/exit" 2>"$probe/log"; then
    echo "this machine does not run 32-bit x86 code ($(head -n1 "$probe/log" | sed 's/.*: //'))"
    exit 1
fi
