# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program used with the keyboard alone: Tab through the window, type, press the
focused button with Return or keypad Enter, end it with Return on "Beenden" or the desktop's
Quit keys (Ctrl+Q)."""

import unittest

from e2e import ProgramTestCase
from xsession import wait_for


class Keyboard(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.app.activate()  # the focus starts on "Berechnen"

    def type_the_typical_figures(self):
        """Tab to the weight, type it, Tab to the height (its 140 selected), type it."""
        self.app.key("Tab")
        self.app.type("70")
        self.app.key("Tab")
        self.app.type("175")

    def calculate_pressing(self, key):
        self.type_the_typical_figures()
        self.app.key("shift+Tab", "shift+Tab", key)
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")

    def test_return_on_berechnen_calculates(self):
        self.calculate_pressing("Return")

    def test_keypad_enter_on_berechnen_calculates(self):
        self.calculate_pressing("KP_Enter")

    def test_return_in_the_boxes_does_not_calculate(self):
        self.type_the_typical_figures()
        # A digit typed after the keys shows they have arrived; the result line shows what they did.
        self.app.key("Return", "KP_Enter", "End")
        self.app.type("0")
        wait_for(lambda: self.app.height() == "1750", what="the height box")
        self.app.key("shift+Tab", "Return", "KP_Enter", "End")
        self.app.type("0")
        wait_for(lambda: self.app.weight() == "700", what="the weight box")
        self.assertEqual(self.app.result_line(), "")

    def test_return_on_beenden_ends_the_program(self):
        self.app.key("shift+Tab", "Return")
        self.assertEqual(self.app.wait_exit(), 0)

    def test_ctrl_q_ends_the_program(self):
        self.app.key("Tab", "ctrl+q")
        self.assertEqual(self.app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
