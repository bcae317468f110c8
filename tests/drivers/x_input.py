# SPDX-License-Identifier: GPL-3.0-or-later
"""Real X input with xdotool, as a user gives it: keys, typing and the pointer. The desktop windows'
drivers take it, so both get the same input. A driver using it gives `environment`
(whose DISPLAY is the X server), `process` (the running program), `pointer_at(point)`, xdotool's
words that move the pointer to a point of the driver's, and `point_of(control)`, the middle of a
control as such a point. Needs xdotool."""

import subprocess


class XInput:
    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=30).stdout

    def windows_titled(self, title):
        """The X windows on show that bear the title (none is an answer too, not a failure)."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               env=self.environment, stdout=subprocess.PIPE, text=True, timeout=30).stdout
        return found.split()

    def keyboard_focus(self):
        """The X window that has the keyboard focus; None where none has (the pointer's window has it)."""
        found = subprocess.run(["xdotool", "getwindowfocus"], env=self.environment, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, timeout=30)
        return found.stdout.strip() if found.returncode == 0 else None

    def click(self, point, button=1, repeat=1):
        """Clicks at a point, or at the middle of a control."""
        if isinstance(point, str):
            point = self.point_of(point)
        self.xdotool("mousemove", *self.pointer_at(point), "click", "--repeat", repeat, "--delay", 80, button)

    def press(self, point):
        """The left button pressed at a point, and held."""
        self.xdotool("mousemove", *self.pointer_at(point), "mousedown", 1)

    def release(self, point):
        """The held left button moved to a point and let go there."""
        self.xdotool("mousemove", *self.pointer_at(point), "mouseup", 1)

    def key(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)

    def type_into(self, box, text):
        """Clicks into the box, selects what it holds and types over it."""
        self.click(box)
        self.key("ctrl+a", "BackSpace")
        if text:
            self.type(text)

    def wait_exit(self, timeout=10.0):
        return self.process.wait(timeout)
