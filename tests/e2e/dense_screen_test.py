# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a desktop scaled to 200 % (a 4K screen with Xft.dpi 192, as desktops set
it): the whole window twice as large in device pixels, laid out as at 100 %, and working."""

import unittest

from e2e import ProgramTestCase
from xsession import BERECHNEN, HEIGHT_BOX, WEIGHT_BOX, wait_for


class DenseScreen(ProgramTestCase):
    x_server = {"screen": "3840x2160x24", "resources": "Xft.dpi:\t192"}
    scale = 2

    def test_the_window_is_twice_as_large_and_laid_out_as_at_100_percent(self):
        self.assertEqual(self.app.geometry(), (2 * 743, 2 * 269, 2 * 462, 2 * 300))
        self.assertEqual(self.app.place(BERECHNEN), (2 * 292, 2 * 196, 2 * 110, 2 * 36))
        self.assertEqual(self.app.place(HEIGHT_BOX), (2 * 292, 2 * 141, 2 * 78, 2 * 28))

    def test_typed_weight_and_height_give_the_result_line(self):
        self.app.type_into(WEIGHT_BOX, "70")
        self.app.type_into(HEIGHT_BOX, "175")
        self.app.click(BERECHNEN)
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")
        self.assertEqual(self.app.result_line_place()[:2], (2 * 41, 2 * 240))


if __name__ == "__main__":
    unittest.main()
