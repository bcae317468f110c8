# SPDX-License-Identifier: GPL-3.0-or-later
"""The scenarios every window shares (tests/scenarios), run on the Qt window over X11 and AT-SPI,
and what only a Linux desktop adds: its Quit keys. Name a suite to run it alone:

    scenarios_test.py Calculation"""

import unittest

from e2e import ProgramTestCase

import scenarios


class Calculation(scenarios.Calculation, ProgramTestCase):
    pass


class Spinner(scenarios.Spinner, ProgramTestCase):
    pass


class Keyboard(scenarios.Keyboard, ProgramTestCase):
    def test_ctrl_q_ends_the_program(self):
        self.app.key("Tab", "ctrl+q")
        self.assertEqual(self.app.wait_exit(), 0)


class Exit(scenarios.Exit, ProgramTestCase):
    pass


if __name__ == "__main__":
    unittest.main()
