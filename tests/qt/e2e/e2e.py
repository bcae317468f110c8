# SPDX-License-Identifier: GPL-3.0-or-later
"""What every end-to-end test shares: the built program's path, its window as the build writes
it from the definition, one accessibility bus for the whole test process, and a fresh X server
and program for each test."""

import os
import unittest

from drivers import qt_window
from drivers.accessibility_bus import AccessibilityBus
from drivers.window_table import WindowTable
from drivers.x_server import XServer

PROGRAM = os.environ["KORPOMETER"]
WINDOW = WindowTable()


class ProgramTestCase(unittest.TestCase):
    bus = None
    window = WINDOW
    environment = None  # what a test case adds to the program's environment
    x_server = {}       # how a test case sets up its X server (screen, resources)
    scale = 1           # the desktop's scale those resources set

    @classmethod
    def setUpClass(cls):
        # pyatspi stays with the first bus it meets, so every test class of the process shares it.
        # It is left once the test module's last class has run.
        if ProgramTestCase.bus is None:
            ProgramTestCase.bus = AccessibilityBus().__enter__()
            unittest.addModuleCleanup(ProgramTestCase.bus.__exit__, None, None, None)

    def setUp(self):
        self.server = self.enterContext(XServer(**self.x_server))
        self.app = self.enterContext(qt_window.Korpometer(PROGRAM, self.server.display, self.environment, self.scale,
                                                         self.window))
