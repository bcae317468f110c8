# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca with its debug log written line by line (Orca writes it block by block, so a reader
would see what Orca said only thousands of characters later).

    orca_line_buffered.py <debug log> [orca options]"""

import builtins
import runpy
import sys

log = sys.argv[1]
open_as_given = builtins.open


def open_log_line_buffered(file, mode="r", *arguments, **keywords):
    if file == log:
        return open_as_given(file, mode, buffering=1, encoding="utf-8")
    return open_as_given(file, mode, *arguments, **keywords)


builtins.open = open_log_line_buffered
sys.argv = ["orca", "--debug-file", log, *sys.argv[2:]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
