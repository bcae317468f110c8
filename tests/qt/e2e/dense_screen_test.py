# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a desktop scaled to 200 % (a 4K screen with Xft.dpi 192, as desktops set
it): the whole window twice as large in device pixels, laid out as at 100 %, and working."""

import unittest

from e2e import ProgramTestCase
from drivers.waiting import wait_for


class DenseScreen(ProgramTestCase):
    x_server = {"screen": "3840x2160x24", "resources": "Xft.dpi:\t192"}
    scale = 2

    def test_the_window_is_twice_as_large_and_laid_out_as_at_100_percent(self):
        twice = lambda place: tuple(2 * n for n in place)  # noqa: E731
        self.assertEqual(self.app.geometry(), twice(self.window.client_area))
        for control in ("Button1", "Edit2"):
            self.assertEqual(self.app.place(control), twice(self.window.place(control)))

    def test_typed_weight_and_height_give_the_result_line(self):
        self.app.type_into("Edit1", "70")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")
        self.assertEqual(self.app.result_line_place()[:2], tuple(2 * n for n in self.window.place("Label2")[:2]))


if __name__ == "__main__":
    unittest.main()
