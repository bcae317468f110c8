# SPDX-License-Identifier: GPL-3.0-or-later
"""The page with a real screen reader: Orca (drivers/screen_reader.py), in German, keys only, in a Chromium
app window on a private X server, judged by what Orca says and by nothing else. The facts are the
desktop window's (tests/qt/e2e/screen_reader_test.py), and where a page is read otherwise, the test
says how."""

import os
import sys
import unittest

from drivers.web.chromium import ChromiumOnScreen
from drivers.web.page import Site
from drivers.accessibility_bus import AccessibilityBus
from drivers.screen_reader import Listening, Orca, orca_of_this_user_runs
from drivers.window_table import WindowTable
from drivers.x_server import XServer

SITE = os.environ["KORPOMETER_WEB_SITE"]
GUIDANCE_70 = "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene."
GUIDANCE_80 = "BMI 26,1: Präadipositas. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene."


class ScreenReader(unittest.TestCase, Listening):
    def setUp(self):
        self.window = WindowTable()
        self.enterContext(AccessibilityBus())
        server = self.enterContext(XServer())
        self.site = self.enterContext(Site(SITE))
        self.orca = self.enterContext(Orca(server.display))
        self.page = ChromiumOnScreen(self.site.address, self.orca.environment)

    def test_what_orca_says_from_start_to_result_and_failure(self):
        # The window's title, then the control the focus starts on (Orca 48 tells it again as
        # the page has loaded).
        started = f"{self.window.title}.* Berechnen"
        self.assertRegex(" ".join(self.orca.says_after(lambda: self.enterContext(self.page), until=started)), started)

        self.assertBoxesAndStepsHeard(self.page.key)

        # Nothing while the user types the weight. A page's spin button is read as it holds a
        # height, which is the one the user has typed, and no value before.
        self.hears(lambda: self.page.key("shift+Tab"), "Gewicht in kg")
        self.assertEqual(self.orca.says_after(lambda: self.page.type("70"), until=None), [])
        self.orca.says_after(lambda: self.page.key("Tab"))
        said = self.orca.says_after(lambda: self.page.type("175"), until=None)
        self.assertLessEqual(set(self.heights(said)), {"175"})

        # The result line once per calculation, with what it means: a page's live region is read
        # with its description first.
        self.hears(lambda: self.page.key("shift+Tab", "shift+Tab"), "Berechnen")
        self.hears(lambda: self.page.key("space"), GUIDANCE_70, "Dein BMI beträgt: 23")
        self.orca.says_after(lambda: self.page.key("Tab"))
        self.orca.says_after(lambda: self.page.key("ctrl+a"), until=None)
        self.orca.says_after(lambda: self.page.type("80"), until=None)
        self.hears(lambda: self.page.key("shift+Tab"), "Berechnen")
        self.hears(lambda: self.page.key("space"), GUIDANCE_80, "Dein BMI beträgt: 26")

        # A failure speaks its message, and no result. The message is an alert, which Orca reads
        # as it appears and again as the focus enters it.
        self.orca.says_after(lambda: self.page.key("Tab"))
        self.orca.says_after(lambda: self.page.key("ctrl+a"), until=None)
        self.orca.says_after(lambda: self.page.type("abc"), until=None)
        self.hears(lambda: self.page.key("shift+Tab"), "Berechnen")
        message = f"{self.window.title}.* Du musst eine Zahl eingeben!.* OK"
        said = " ".join(self.orca.says_after(lambda: self.page.key("space"), until=message))
        self.assertRegex(said, message)
        self.assertNotIn("BMI", said)

        # The label that repeats the window's title is the page's one heading, of the first
        # level: Orca's move to the previous heading, from Berechnen, lands on it and says so.
        # (Return closes the message and gives the focus back to Berechnen, which Orca 43 does not
        # say again.)
        self.orca.says_after(lambda: self.page.key("Return"), until=None)
        # (Orca 43 says "Überschrift Ebene 1", Orca 48 "Überschrift 1".)
        heading = f"{self.window.title}.* Überschrift (Ebene )?1\\b"
        self.assertRegex(" ".join(self.orca.says_after(lambda: self.page.key("shift+h"), until=heading)), heading)


if __name__ == "__main__":
    if orca_of_this_user_runs():
        print("skipped: an Orca of this user is running")
        sys.exit(77)
    unittest.main()
