# SPDX-License-Identifier: GPL-3.0-or-later
"""A real screen reader for the tests: Orca, in German, on a test's X server and accessibility
bus, with preferences, speech settings and sound card of its own. Orca speaks through
speech-dispatcher into ALSA's null device and tells what it speaks in its debug log; a window
manager (openbox) activates windows, as on a desktop, for without one Orca stays silent. The
tests judge the facts said (a name, a value, a message), not how one Orca version words its roles
or splits its utterances: Orca 43 (Debian 12), Orca 48 (Debian 13) and Orca 51 (Debian 14) all pass
them.

Needs orca, speech-dispatcher with espeak-ng, openbox, and an AccessibilityBus (accessibility_bus.py)."""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

from drivers.waiting import wait_for

# Each utterance in Orca's debug log: "SPEECH OUTPUT: 'text'" and then the voice, right after the
# text in Orca 43 ("'text'{...}"), after a space in Orca 48 ("'text' {...}").
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
# Orca's settings as a user who has turned off key echo (so that every utterance is the
# program's), reading a page aloud as it loads (so that Orca tells what has the focus) and braille
# (there is no display to show it on). Orca 51 (Debian 14) reads them from GSettings alone, under
# its default profile's path, here from a key file of this Orca's own; Orca 43 and 48 from
# user-settings.conf in the folder --user-prefs names, braille turned off by --disable.
GSETTINGS = {"typing-echo": {"key-echo": "false"}, "document": {"say-all-on-load": "false"},
             "braille": {"enabled": "false"}}
SETTINGS = {"general": {"enableKeyEcho": False, "sayAllOnLoad": False}, "pronunciations": {}, "keybindings": {},
            "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}}}
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8"}
# A height Orca reads out: 140 to 200.
HEIGHT = re.compile(r"\b1[4-9]\d\b|\b200\b")
# What Orca.says_after waits for where an action is sure to be met with words, whichever.
SOMETHING = object()


def orca_reads_gsettings():
    """Whether this release's Orca takes its settings from GSettings: its schemas are installed."""
    from gi.repository import Gio

    schemas = Gio.SettingsSchemaSource.get_default()
    return schemas is not None and schemas.lookup("org.gnome.Orca.TypingEcho", True) is not None


def orca_of_this_user_runs():
    """Orca runs once per user: a screen reader someone is using is neither replaced nor disturbed."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0


class Orca:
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
        self.environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=config,
                                XDG_DATA_HOME=os.path.join(home, ".local", "share"), **GERMAN)
        if orca_reads_gsettings():
            os.makedirs(os.path.join(config, "glib-2.0", "settings"))
            with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as keyfile:
                for schema, keys in GSETTINGS.items():
                    keyfile.write(f"[org/gnome/orca/default/{schema}]\n")
                    keyfile.writelines(f"{key}={value}\n" for key, value in keys.items())
            self.environment["GSETTINGS_BACKEND"] = "keyfile"
            self.options = []
        else:
            with open(os.path.join(home, "user-settings.conf"), "w") as settings:
                json.dump(SETTINGS, settings)
            self.options = ["--disable", "braille", "--user-prefs", home]
        self.heard = 0

    def __enter__(self):
        self.processes = []
        try:
            self._start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start(self):
        quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        self.processes += [
            subprocess.Popen(["openbox"], env=self.environment, **quiet),
            subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"], env=self.environment, **quiet),
        ]
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_for(lambda: os.path.exists(socket), timeout=30, what="speech-dispatcher to listen")
        self.processes += [
            subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "orca_line_buffered.py"),
                              self.log, *self.options],
                             env=self.environment, **quiet),
        ]
        wait_for(lambda: os.path.exists(self.log) and "Bildschirmleser an" in self._log(), timeout=30,
                 what="Orca to start")
        self.heard = len(self._spoken())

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

    def says_after(self, action, until=SOMETHING, quiet=1.0, timeout=15):
        """What Orca says from `action` until it has said what `until` asks for and then been quiet
        for `quiet` seconds: a pattern its utterances match (an alert read in many utterances may
        pause before its last ones), SOMETHING (any utterance at all), or None where the action may
        well be met with silence (typing, with key echo off). Waiting for the words and not for a
        quiet spell alone, a busy machine's slow Orca is waited for rather than heard as silent."""
        action()
        deadline = time.monotonic() + timeout
        count, since = len(self._spoken()), time.monotonic()

        def awaited():
            new = self._spoken()[self.heard:]
            if until is SOMETHING:
                return not new
            return until is not None and not re.search(until, " ".join(new))

        while time.monotonic() < deadline and (time.monotonic() - since < quiet or awaited()):
            time.sleep(0.1)
            if len(self._spoken()) != count:
                count, since = len(self._spoken()), time.monotonic()
        spoken = self._spoken()
        new, self.heard = spoken[self.heard:], len(spoken)
        return new


class Listening:
    """What a screen reader test case asks of what its Orca (`self.orca`) said."""

    def hears(self, action, *facts):
        """What Orca says after `action`, once it has said the facts, held to assertHeard."""
        said = self.orca.says_after(action, until=".*".join(map(re.escape, facts)))
        self.assertHeard(said, *facts)
        return said

    def assertHeard(self, said, *facts):
        """Each fact said once, in this order, in whatever utterances Orca splits them."""
        heard = " ".join(said)
        at = 0
        for fact in facts:
            self.assertEqual(heard.count(fact), 1, f"{fact!r} once in {said}")
            self.assertGreaterEqual(heard.index(fact), at, f"{fact!r} after {facts[:facts.index(fact)]} in {said}")
            at = heard.index(fact) + len(fact)

    def assertHeardLast(self, said, *facts):
        """The facts as assertHeard has them, from the last utterance that says the first of them
        on: what Orca said last of all, whatever it said before and however it splits it (Orca 51
        says a button's key binding as an utterance of its own)."""
        last = max((i for i, utterance in enumerate(said) if facts[0] in utterance), default=0)
        self.assertHeard(said[last:], *facts)

    def heights(self, said):
        return HEIGHT.findall(" ".join(said))

    def assertBoxesAndStepsHeard(self, key):
        """From the focus on Berechnen, with the window's `key`: each box by its name when it gets
        the focus, also when empty; the height box with its value and its range; each step of
        the height as its new value, once."""
        said = self.hears(lambda: key("Tab"), "Gewicht in kg")
        self.assertFalse(re.search(r"\d", " ".join(said)), said)
        said = self.hears(lambda: key("Tab"), "Größe in cm", "Von 140 bis 200 cm")
        self.assertEqual(self.heights(said), ["140", "140", "200"])
        for step, height in (("Up", "141"), ("Up", "142"), ("Down", "141")):
            said = self.orca.says_after(lambda: key(step), until=HEIGHT.pattern)
            self.assertEqual(self.heights(said), [height])
