# SPDX-License-Identifier: GPL-3.0-or-later
"""Colours read off screenshots, judged as WCAG 2 judges them (form/wcag.py, which the window
definition's generator holds the definition to as well). Needs ImageMagick's convert."""

import subprocess
import time

from wcag import contrast, luminance  # noqa: F401 (the tests judge with them)


def pixels(path, x, y, width, height):
    raw = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, stdout=subprocess.PIPE).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def commonest(colours):
    """The colour most of a patch has: the face of the control it lies on."""
    return max(set(colours), key=colours.count)


def settled_screenshot(app, path, *area):
    """A screenshot once the window has drawn what it was told: two in a row alike. The area, where
    given, is the driver's to read (the web page's drivers: a part of the page)."""
    previous = None
    for _ in range(50):
        app.screenshot(path, *area)
        with open(path, "rb") as taken:
            current = taken.read()
        if current == previous:
            return path
        previous = current
        time.sleep(0.1)
    raise TimeoutError("the window never stopped changing")
