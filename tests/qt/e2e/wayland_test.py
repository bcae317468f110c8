# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a Wayland desktop: a headless sway with no X server at all. The program
must come up as a native Wayland client named as its desktop file is, compute the typical figures
typed and pressed with real key events (wtype), and end on the desktop's Quit keys."""

import json
import os
import re
import subprocess
import tempfile
import unittest

from drivers import qt_window
from drivers.accessibility_bus import AccessibilityBus
from drivers.waiting import wait_for

PROGRAM = os.environ["KORPOMETER"]


class Sway:
    """A headless sway compositor without Xwayland, with a runtime folder of its own, and a keyboard.
    A headless seat has none until a virtual keyboard (wtype's) comes, and a program binds its
    keyboard only once it has been told the seat has one: keys that come with the first keyboard
    are lost while the program is still asking for it. So a keyboard that types nothing is on the
    seat for as long as sway runs, and the program has its own from the start."""

    def __enter__(self):
        self.runtime = tempfile.TemporaryDirectory(prefix="korpometer-sway-")
        config = os.path.join(self.runtime.name, "config")
        with open(config, "w") as written:
            written.write("xwayland disable\n")
        environment = dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name, HOME=self.runtime.name,
                           WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        self.process = subprocess.Popen(["sway", "--config", config], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.display = wait_for(lambda: self._socket("wayland-", ""), what="sway's Wayland socket")
        self.ipc = wait_for(lambda: self._socket("sway-ipc.", ".sock"), what="sway's IPC socket")
        self.keyboard = subprocess.Popen(["wtype", "-s", str(24 * 3600 * 1000)],  # waits a day, typing nothing
                                         env=dict(os.environ, WAYLAND_DISPLAY=self.display))
        wait_for(self._has_keyboard, what="a keyboard on sway's seat")
        return self

    def __exit__(self, *exc):
        self.keyboard.kill()
        self.keyboard.wait()
        self.process.terminate()
        self.process.wait()
        self.runtime.cleanup()

    def _socket(self, prefix, suffix):
        """The path of the socket sway made in its runtime folder, once it is there."""
        return next((os.path.join(self.runtime.name, name) for name in os.listdir(self.runtime.name)
                     if name.startswith(prefix) and name.endswith(suffix) and not name.endswith(".lock")), None)

    def _has_keyboard(self):
        inputs = json.loads(subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_inputs"], check=True,
                                           stdout=subprocess.PIPE, text=True).stdout)
        return any(device["type"] == "keyboard" for device in inputs)

    def windows(self):
        """Every client window in sway's tree: its app_id, title, shell and whether it has the focus."""
        tree = json.loads(subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_tree"], check=True,
                                         stdout=subprocess.PIPE, text=True).stdout)
        found = []

        def walk(node):
            if node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def keys(self, *arguments):
        """Real key events to the focused window, as wtype's arguments (-k key, -M/-m modifier,
        text). wtype's keyboard brings a key map of its own, which the seat hands the program's
        keyboard before the keys."""
        subprocess.run(["wtype", "-d", "40", *arguments], check=True, env=dict(os.environ, WAYLAND_DISPLAY=self.display))


class KorpometerOnWayland(qt_window.Korpometer):
    """The program started as a Wayland session starts it: no X display, no platform forced. What
    the compositor tells it is logged (WAYLAND_DEBUG), so a test sees its keyboard come in."""

    def __init__(self, program, compositor):
        super().__init__(program, display=None)
        for name in ("DISPLAY", "QT_QPA_PLATFORM"):
            self.environment.pop(name, None)
        self.environment.update(WAYLAND_DISPLAY=compositor.display, XDG_SESSION_TYPE="wayland", WAYLAND_DEBUG="client")
        self.compositor = compositor
        self.told = os.path.join(compositor.runtime.name, "korpometer-wayland.log")

    def __enter__(self):
        with open(self.told, "w") as log:
            self.process = subprocess.Popen([self.program], env=self.environment, stderr=log)
        self.window = wait_for(self._find_window, what="the main window")
        self.accessible = wait_for(self._find_accessible, what="the program on the accessibility bus")
        return self

    def keyboard_entered(self):
        """Whether the compositor has told the program's keyboard that it is in the window: from
        then on keys reach the program."""
        with open(self.told, errors="replace") as log:
            # libwayland names an object interface@id (1.21, Debian 12) or interface#id (1.23, 13).
            return re.search(r"wl_keyboard[@#]\d+\.enter\(", log.read()) is not None

    def _find_window(self):
        return next((window for window in self.compositor.windows()
                     if window.get("pid") == self.process.pid and window.get("focused")), None)


class Wayland(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.enterClassContext(AccessibilityBus())  # one per process: pyatspi keeps the first

    def setUp(self):
        self.sway = self.enterContext(Sway())
        self.app = self.enterContext(KorpometerOnWayland(PROGRAM, self.sway))
        # Keys sent before the program's keyboard is in its window are lost: wait until it is, and
        # until the window has put the focus on Berechnen.
        wait_for(self.app.keyboard_entered, what="the program's keyboard in its window")
        wait_for(lambda: self.app.focused("Button1"), what="the focus on Berechnen")

    def test_a_native_wayland_window_named_as_its_desktop_file(self):
        window = self.app.window
        self.assertEqual((window["app_id"], window["name"], window["shell"]), ("korpometer", self.app.table.title, "xdg_shell"))

    def test_the_typical_calculation_by_keyboard(self):
        # From Berechnen: Tab to the weight, Tab to the height (its 140 selected), back to
        # Berechnen and Return.
        self.sway.keys("-k", "Tab", "70", "-k", "Tab", "175", "-M", "shift", "-k", "Tab", "-k", "Tab", "-m", "shift",
                       "-k", "Return")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")
        self.assertEqual((self.app.text("Edit1"), self.app.text("Edit2")), ("70", "175"))

    def test_ctrl_q_ends_the_program(self):
        self.sway.keys("-M", "ctrl", "-k", "q", "-m", "ctrl")
        self.assertEqual(self.app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
