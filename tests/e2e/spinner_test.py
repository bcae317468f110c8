# SPDX-License-Identifier: GPL-3.0-or-later
"""The height spinner under real X input: a click, the Up key, a wheel notch and a held arrow."""

import time
import unittest

from e2e import ProgramTestCase
from xsession import HEIGHT_BOX, WEIGHT_BOX, wait_for


class Spinner(ProgramTestCase):
    def height_becomes(self, expected):
        wait_for(lambda: self.app.height() == expected, timeout=5, what=f"height {expected}")

    def test_click_key_and_wheel_each_step_once(self):
        self.app.click(self.app.arrow(up=True))
        self.height_becomes("141")
        self.app.click(HEIGHT_BOX)
        self.app.key("Up")
        self.height_becomes("142")
        self.app.click(WEIGHT_BOX)          # the wheel steps whichever box has the focus
        self.app.click(HEIGHT_BOX, button=4)
        self.height_becomes("143")
        self.app.click(HEIGHT_BOX, button=5)
        self.height_becomes("142")
        self.assertEqual(self.app.weight(), "")

    # Steps come at 300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800 and 1900 ms after the
    # press: ten in two seconds where timing is exact, fewer on a loaded machine.
    def test_holding_the_up_arrow_repeats_faster_and_faster(self):
        x, y = self.app.arrow(up=True)
        self.app.press((x, y))
        time.sleep(2.0)
        self.app.release((x, y + 100))  # released off the arrow: no step at release
        time.sleep(0.3)
        steps = int(self.app.height()) - 140
        self.assertGreaterEqual(steps, 5)
        self.assertLessEqual(steps, 12)
        time.sleep(0.5)
        self.assertEqual(int(self.app.height()) - 140, steps)


if __name__ == "__main__":
    unittest.main()
