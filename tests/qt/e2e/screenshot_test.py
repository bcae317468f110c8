# SPDX-License-Identifier: GPL-3.0-or-later
"""The result line as pixels: a screenshot after a calculation, the line read back by OCR, so a
label that holds the right text but draws nothing is caught."""

import os
import subprocess
import unittest

from e2e import ProgramTestCase
from drivers.waiting import wait_for

SCREENSHOT = os.environ.get("KORPOMETER_SCREENSHOT", "korpometer-70kg-175cm.png")


class Screenshot(ProgramTestCase):
    def test_result_line_is_drawn(self):
        self.app.type_into("Edit1", "70")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        self.app.xdotool("mousemove", "--window", self.app.window, 10, 10)
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")
        self.app.screenshot(SCREENSHOT)

        x, y, _, _ = self.app.result_line_place()
        window_width = self.app.geometry()[2]
        crop = f"{SCREENSHOT}.result-line.png"
        subprocess.run(["convert", SCREENSHOT, "-crop", f"{window_width - x}x30+{x - 4}+{y - 4}", "+repage",
                        "-resize", "300%", crop], check=True)
        read = subprocess.run(["tesseract", crop, "-", "-l", "deu", "--psm", "7"], check=True,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()
        self.assertEqual(read, "Dein BMI beträgt: 23")


if __name__ == "__main__":
    unittest.main()
