# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer with a real screen reader: Orca, in German, keys only, judged by what Orca says and
by nothing else. Orca speaks through speech-dispatcher into ALSA's null device, and tells what it
speaks in its debug log. A window manager (openbox) activates the window, as on a desktop;
without one Orca stays silent. The test judges the facts said (a name, a value, a message), not
how one Orca version words its roles or splits its utterances: Orca 43 (Debian 12) and Orca 48
(Debian 13) both pass it."""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

from e2e import PROGRAM, ProgramTestCase, qt_window

GUIDANCE = "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene."
# Each utterance in Orca's debug log: "SPEECH OUTPUT: 'text'" and then the voice, right after the
# text in Orca 43 ("'text'{...}"), after a space in Orca 48 ("'text' {...}").
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
# Orca's settings as a user who has turned key echo off: every utterance is then the program's.
SETTINGS = {"general": {"enableKeyEcho": False}, "pronunciations": {}, "keybindings": {},
            "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}}}
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8"}
HEIGHT = re.compile(r"\b1[4-9]\d\b|\b200\b")


class Orca:
    """Orca and its speech on the test's X server and accessibility bus, with preferences, speech
    settings and sound card of its own."""

    def __init__(self, display):
        self.home = tempfile.TemporaryDirectory(prefix="korpometer-orca-")
        home = self.home.name
        self.log = os.path.join(home, "orca-debug.log")
        config = os.path.join(home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as speechd:
            # Started by the test, not by Orca's first words: a server Orca spawned would outlive it.
            speechd.write('AudioOutputMethod "alsa"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                          'DefaultModule espeak-ng\nDefaultLanguage "de"\nDisableAutoSpawn\n')
        with open(os.path.join(home, ".asoundrc"), "w") as alsa:
            alsa.write("pcm.!default { type null }\n")
        with open(os.path.join(home, "user-settings.conf"), "w") as settings:
            json.dump(SETTINGS, settings)
        self.environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=config,
                                XDG_DATA_HOME=os.path.join(home, ".local", "share"), **GERMAN)
        self.heard = 0

    def __enter__(self):
        quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        self.processes = [
            subprocess.Popen(["openbox"], env=self.environment, **quiet),
            subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"], env=self.environment, **quiet),
        ]
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        qt_window.wait_for(lambda: os.path.exists(socket), timeout=30, what="speech-dispatcher to listen")
        self.processes += [
            subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "orca_line_buffered.py"),
                              self.log, "--disable", "braille", "--user-prefs", self.home.name],
                             env=self.environment, **quiet),
        ]
        qt_window.wait_for(lambda: os.path.exists(self.log) and "Bildschirmleser an" in self._log(), timeout=30,
                          what="Orca to start")
        self.heard = len(self._spoken())
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.home.cleanup()

    def _log(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def _spoken(self):
        return SPOKEN.findall(self._log())

    def says_after(self, action, quiet=1.0, timeout=15):
        """What Orca says from `action` until it has been quiet for `quiet` seconds."""
        action()
        deadline = time.monotonic() + timeout
        count, since = len(self._spoken()), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < quiet:
            time.sleep(0.1)
            if len(self._spoken()) != count:
                count, since = len(self._spoken()), time.monotonic()
        spoken = self._spoken()
        new, self.heard = spoken[self.heard:], len(spoken)
        return new


class ScreenReader(ProgramTestCase):
    environment = GERMAN

    def setUp(self):
        self.server = self.enterContext(qt_window.XServer())
        self.orca = self.enterContext(Orca(self.server.display))
        self.app = qt_window.Korpometer(PROGRAM, self.server.display, self.environment)

    def assertHeard(self, said, *facts):
        """Each fact said once, in this order, in whatever utterances Orca splits them."""
        heard = " ".join(said)
        at = 0
        for fact in facts:
            self.assertEqual(heard.count(fact), 1, f"{fact!r} once in {said}")
            self.assertGreaterEqual(heard.index(fact), at, f"{fact!r} after {facts[:facts.index(fact)]} in {said}")
            at = heard.index(fact) + len(fact)

    def heights(self, said):
        return HEIGHT.findall(" ".join(said))

    def test_what_orca_says_from_start_to_result_and_failure(self):
        def start():
            self.enterContext(self.app)
            self.app.activate()

        # The window's title, then the control the focus starts on.
        said = self.orca.says_after(start)
        self.assertHeard(said[-2:], self.window.title, "Berechnen")

        # Each box by its name when it gets the focus, also when empty; the height box with its
        # value and its range.
        said = self.orca.says_after(lambda: self.app.key("Tab"))
        self.assertHeard(said, "Gewicht in kg")
        self.assertFalse(re.search(r"\d", " ".join(said)), said)
        said = self.orca.says_after(lambda: self.app.key("Tab"))
        self.assertHeard(said, "Größe in cm", "Von 140 bis 200 cm")
        self.assertEqual(self.heights(said), ["140", "140", "200"])

        # Each step of the height as its new value, once.
        self.assertEqual(self.heights(self.orca.says_after(lambda: self.app.key("Up"))), ["141"])
        self.assertEqual(self.heights(self.orca.says_after(lambda: self.app.key("Up"))), ["142"])
        self.assertEqual(self.heights(self.orca.says_after(lambda: self.app.key("Down"))), ["141"])

        # Nothing while the user types; no value read out as the height is typed.
        self.assertHeard(self.orca.says_after(lambda: self.app.key("shift+Tab")), "Gewicht in kg")
        self.assertEqual(self.orca.says_after(lambda: self.app.type("70")), [])
        self.orca.says_after(lambda: self.app.key("Tab"))
        said = self.orca.says_after(lambda: self.app.type("175"))
        self.assertFalse([s for s in said if re.search(r"\d", s)], said)

        # The result line, once per calculation, followed by what it means.
        self.orca.says_after(lambda: self.app.key("Tab", "Tab"))
        for _ in range(2):
            self.assertHeard(self.orca.says_after(lambda: self.app.key("space")), "Dein BMI beträgt: 23", GUIDANCE)

        # A failure speaks only its message, and no result.
        self.orca.says_after(lambda: self.app.key("Tab", "ctrl+a"))
        self.orca.says_after(lambda: self.app.type("abc"))
        self.assertHeard(self.orca.says_after(lambda: self.app.key("shift+Tab")), "Berechnen")
        said = self.orca.says_after(lambda: self.app.key("space"))
        self.assertHeard(said, self.window.title, "Du musst eine Zahl eingeben!", "OK")
        self.assertNotIn("BMI", " ".join(said))


if __name__ == "__main__":
    # Orca runs once per user: a screen reader someone is using is neither replaced nor disturbed.
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0:
        print("skipped: an Orca of this user is running")
        sys.exit(77)
    unittest.main()
