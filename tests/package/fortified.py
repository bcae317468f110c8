# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every file of the program (not of its tests or benchmarks) was compiled with
_FORTIFY_SOURCE, as the build's compile_commands.json records it. hardening-check sees fortified
functions only where glibc has a checked variant of a call whose buffer size the compiler knows;
Korpometer has no such call (its copies are libstdc++'s and Qt's, of sizes known only when it
runs), so it would say "only unprotected functions" however it is built.

    fortified.py <build folder>/compile_commands.json"""

import json
import sys

with open(sys.argv[1], encoding="utf-8") as listed:
    commands = json.load(listed)
program = [c for c in commands if "/tests/" not in c["file"] and "/bench/" not in c["file"]]
unfortified = [c["file"] for c in program if "-D_FORTIFY_SOURCE=" not in c["command"]]
if not program or unfortified:
    sys.exit(f"compiled without _FORTIFY_SOURCE: {unfortified or 'no compile commands'}")
