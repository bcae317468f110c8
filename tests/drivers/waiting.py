# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting for what a test expects to happen, never for a fixed time: used by the drivers of every
window, whatever the machine's load."""

import time


def wait_for(condition, timeout=10.0, what="condition"):
    """The first true value `condition` gives, asked every 50 ms; TimeoutError after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.05)
