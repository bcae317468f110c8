# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server for a window under test: Xvfb, and for root-window resources
python3-xlib."""

import os
import subprocess


class XServer:
    """A private Xvfb that keeps its state between clients (-noreset). `resources` go into the
    root window's resource database, as a desktop's settings put them there (xrdb): for example
    "Xft.dpi: 192" for a desktop scaled to 200 %."""

    def __init__(self, screen="1280x1024x24", resources=None):
        self.screen = screen
        self.resources = resources

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp", "-screen", "0", self.screen],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        if self.resources:
            from Xlib import Xatom, display
            connection = display.Display(self.display)
            connection.screen().root.change_property(connection.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                                                     self.resources.encode() + b"\n")
            connection.sync()
            connection.close()
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()
