# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending the built program: "Beenden" and the close box both end it at once with code 0."""

import unittest

from e2e import ProgramTestCase
from xsession import BEENDEN


class Exit(ProgramTestCase):
    def test_beenden_ends_the_program(self):
        self.app.click(BEENDEN)
        self.assertEqual(self.app.wait_exit(), 0)

    def test_close_box_ends_the_program(self):
        self.app.close_box()
        self.assertEqual(self.app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
