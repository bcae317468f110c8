# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a Wayland desktop: a headless sway with no X server at all. The program
must come up as a native Wayland client named as its desktop file is, compute the typical figures
typed and pressed with real key events (wtype), and end on the desktop's Quit keys."""

import json
import os
import subprocess
import tempfile
import unittest

import xsession
from xsession import wait_for

PROGRAM = os.environ["KORPOMETER"]


class Sway:
    """A headless sway compositor without Xwayland, with a runtime folder of its own."""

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
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()
        self.runtime.cleanup()

    def _socket(self, prefix, suffix):
        """The path of the socket sway made in its runtime folder, once it is there."""
        return next((os.path.join(self.runtime.name, name) for name in os.listdir(self.runtime.name)
                     if name.startswith(prefix) and name.endswith(suffix) and not name.endswith(".lock")), None)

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
        text). wtype brings a keyboard of its own, whose key map the program takes first: a key
        that came at once could be lost, so it waits a moment before the first."""
        subprocess.run(["wtype", "-s", "500", "-d", "40", *arguments], check=True,
                       env=dict(os.environ, WAYLAND_DISPLAY=self.display))


class KorpometerOnWayland(xsession.Korpometer):
    """The program started as a Wayland session starts it: no X display, no platform forced."""

    def __init__(self, program, compositor):
        super().__init__(program, display=None)
        for name in ("DISPLAY", "QT_QPA_PLATFORM"):
            self.environment.pop(name, None)
        self.environment.update(WAYLAND_DISPLAY=compositor.display, XDG_SESSION_TYPE="wayland")
        self.compositor = compositor

    def _find_window(self):
        return next((window for window in self.compositor.windows()
                     if window.get("pid") == self.process.pid and window.get("focused")), None)


class Wayland(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.enterClassContext(xsession.AccessibilityBus())  # one per process: pyatspi keeps the first

    def setUp(self):
        self.sway = self.enterContext(Sway())
        self.app = self.enterContext(KorpometerOnWayland(PROGRAM, self.sway))
        # Keys sent before the window has taken the keyboard are lost: wait until the focus is in.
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
        # On a busy machine the program may take wtype's key map after the keys came, and they are
        # lost: Ctrl+Q again while the program runs on (it ends at the first that arrives).
        for _ in range(5):
            self.sway.keys("-M", "ctrl", "-k", "q", "-m", "ctrl")
            try:
                self.assertEqual(self.app.wait_exit(timeout=5), 0)
                return
            except subprocess.TimeoutExpired:
                continue
        self.fail("Ctrl+Q five times, and the program still runs")


if __name__ == "__main__":
    unittest.main()
