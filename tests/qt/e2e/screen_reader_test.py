# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer with a real screen reader: Orca (drivers/screen_reader.py), in German, keys only, judged by
what Orca says and by nothing else."""

import re
import sys
import unittest

from drivers.screen_reader import GERMAN, Listening, Orca, orca_of_this_user_runs
from drivers.x_server import XServer
from e2e import PROGRAM, ProgramTestCase, qt_window

GUIDANCE = "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene."


class ScreenReader(ProgramTestCase, Listening):
    environment = GERMAN

    def setUp(self):
        self.server = self.enterContext(XServer())
        self.orca = self.enterContext(Orca(self.server.display))
        self.app = qt_window.Korpometer(PROGRAM, self.server.display, self.environment)

    def test_what_orca_says_from_start_to_result_and_failure(self):
        def start():
            self.enterContext(self.app)
            self.app.activate()

        # The window's title, then the control the focus starts on.
        said = self.orca.says_after(start, until=f"{re.escape(self.window.title)}.*Berechnen")
        self.assertHeardLast(said, self.window.title, "Berechnen")

        self.assertBoxesAndStepsHeard(self.app.key)

        # Nothing while the user types; no value read out as the height is typed.
        self.hears(lambda: self.app.key("shift+Tab"), "Gewicht in kg")
        self.assertEqual(self.orca.says_after(lambda: self.app.type("70"), until=None), [])
        self.orca.says_after(lambda: self.app.key("Tab"))
        said = self.orca.says_after(lambda: self.app.type("175"), until=None)
        self.assertFalse([s for s in said if re.search(r"\d", s)], said)

        # The result line, once per calculation, followed by what it means.
        self.orca.says_after(lambda: self.app.key("Tab", "Tab"))
        for _ in range(2):
            self.hears(lambda: self.app.key("space"), "Dein BMI beträgt: 23", GUIDANCE)

        # A failure speaks only its message, and no result.
        self.orca.says_after(lambda: self.app.key("Tab", "ctrl+a"))
        self.orca.says_after(lambda: self.app.type("abc"), until=None)
        self.hears(lambda: self.app.key("shift+Tab"), "Berechnen")
        said = self.hears(lambda: self.app.key("space"), self.window.title, "Du musst eine Zahl eingeben!", "OK")
        self.assertNotIn("BMI", " ".join(said))


if __name__ == "__main__":
    if orca_of_this_user_runs():
        print("skipped: an Orca of this user is running")
        sys.exit(77)
    unittest.main()
