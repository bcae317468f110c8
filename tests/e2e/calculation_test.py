# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program under X: its window, a calculation typed in, and the message for a
missing number."""

import unittest

from e2e import ProgramTestCase
from xsession import BERECHNEN, HEIGHT_BOX, WEIGHT_BOX, wait_for


class Calculation(ProgramTestCase):
    def calculate(self, weight, height):
        self.app.type_into(WEIGHT_BOX, weight)
        self.app.type_into(HEIGHT_BOX, height)
        self.app.click(BERECHNEN)

    def berechnen_expecting_the_message(self):
        self.app.click(BERECHNEN)
        wait_for(lambda: len(self.app.windows_titled("Korpometer")) == 2, what="the message box")
        self.app.key("Return")
        wait_for(lambda: len(self.app.windows_titled("Korpometer")) == 1, what="the message box to close")

    def test_window_opens_where_and_as_large_as_laid_out(self):
        self.assertEqual(self.app.geometry(), (743, 269, 462, 300))
        self.assertEqual(self.app.title(), "Korpometer")

    def test_typed_weight_and_height_give_the_result_line(self):
        self.calculate("70", "175")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")

    def test_empty_weight_at_start_brings_the_message_that_enter_closes(self):
        self.berechnen_expecting_the_message()
        self.assertEqual(self.app.result_line(), "")

    def test_a_failed_calculation_leaves_the_last_result(self):
        self.calculate("70", "175")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")
        self.app.type_into(HEIGHT_BOX, "0")
        self.berechnen_expecting_the_message()
        self.assertEqual(self.app.result_line(), "Dein BMI beträgt: 23")


if __name__ == "__main__":
    unittest.main()
