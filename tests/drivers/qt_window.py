# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer on a private X server, driven with real X input and read back over the
accessibility bus, as a user or a screen reader meets it. Used by the end-to-end tests and by
the run command on machines without a display. Controls are named as the window definition
names them (Edit1, Button1, ...); the build's window table (window_table.py) says what screen
readers call each, and the driver finds it by that name over AT-SPI.

Needs Xvfb, xdotool (x_input.py), ImageMagick's import, python3-xlib and python3-pyatspi, and a
D-Bus session bus (run under dbus-run-session) with an AccessibilityBus (accessibility_bus.py)."""

import os
import subprocess

import gi

from drivers.waiting import wait_for
from drivers.window_table import WindowTable
from drivers.x_input import XInput

gi.require_version("Atspi", "2.0")
# Controls are found by role, never by the library's name for it: AT-SPI 2.46 calls role 43
# "push button", 2.56 "button".
from gi.repository.Atspi import Role  # noqa: E402
# Where a control the tests point at may be: the boxes, the buttons, the spinner, the labels.
PLACED_ROLES = (Role.TEXT, Role.PUSH_BUTTON, Role.FILLER, Role.SPIN_BUTTON, Role.LABEL)
# The weight box is plain text; the height box the spin button it works as.
BOX_ROLES = (Role.TEXT, Role.SPIN_BUTTON)
# The result line is a notification, which screen readers speak by itself.
RESULT_LINE_ROLES = (Role.LABEL, Role.NOTIFICATION)


class Korpometer(XInput):
    """The built program, started on an X server with accessibility on (within an
    AccessibilityBus), driven with real X input. `scale` is the desktop's: 2 where it is set to
    200 %."""

    def __init__(self, program, display, environment=None, scale=1, window=None):
        self.program = program
        self.table = window or WindowTable()
        self.display = display
        self.scale = scale
        self.environment = dict(os.environ)
        self.environment.pop("WAYLAND_DISPLAY", None)
        self.environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.environment.update(environment or {})

    def __enter__(self):
        self.process = subprocess.Popen([self.program], env=self.environment, stderr=subprocess.DEVNULL)
        self.window = wait_for(self._find_window, what="the main window")
        self.accessible = wait_for(self._find_accessible, what="the program on the accessibility bus")
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    # --- X input (XInput), in the window's client area ------------------------------------

    def pointer_at(self, point):
        return ("--window", self.window, *point)

    def point_of(self, control):
        return self.centre(control)

    def _find_window(self):
        windows = self.windows_titled(self.table.title)
        return windows[0] if windows else None

    def hover(self, control):
        self.xdotool("mousemove", *self.pointer_at(self.point_of(control)))

    def activate(self):
        """Gives the window the keyboard focus, as a window manager does when it comes up."""
        self.xdotool("windowfocus", "--sync", self.window)

    def geometry(self):
        """The window's client area on the screen: x, y, width, height."""
        lines = self.xdotool("getwindowgeometry", "--shell", self.window).split()
        values = dict(line.split("=") for line in lines)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def title(self):
        return self.xdotool("getwindowname", self.window).strip()

    def screenshot(self, path):
        subprocess.run(["import", "-window", self.window, path], env=self.environment, check=True)
        return path

    def close_box(self):
        """What the window manager sends when the close box is clicked: WM_DELETE_WINDOW."""
        from Xlib import X, display
        from Xlib.protocol import event
        connection = display.Display(self.display)
        window = connection.create_resource_object("window", int(self.window))
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])), event_mask=0)
        connection.sync()  # a round trip, so the server has the message before the connection goes
        connection.close()

    def _message_box(self):
        """The message box's X window: the one beside the main window that bears its title."""
        return next((window for window in self.windows_titled(self.table.title) if window != self.window), None)

    def message_shown(self):
        return self._message_box() is not None

    def dismiss_message(self):
        """Return on the message box, once it has the keyboard: a slow program (under emulation)
        shows the box a while before the box takes the keyboard, and a key before that is lost."""
        box = wait_for(self._message_box, what="the message box")
        wait_for(lambda: self.keyboard_focus() == box, what="the message box to take the keyboard")
        self.key("Return")
        wait_for(lambda: self._message_box() is None, what="the message box to close")

    # --- reading back over the accessibility bus ------------------------------------------

    def _find_accessible(self):
        """The program's application on the bus: its process's Qt one (with the GTK platform
        theme, GTK registers a second, empty one for the same process)."""
        import pyatspi
        for application in pyatspi.Registry.getDesktop(0):
            if (application is not None and application.get_process_id() == self.process.pid
                    and application.get_toolkit_name() == "Qt"):
                return application
        return None

    def _nodes(self):
        def walk(node):
            yield node
            for child in node:
                if child is not None:
                    yield from walk(child)
        return walk(self.accessible)

    def _named(self, control, roles):
        name = self.table.name(control)
        for node in self._nodes():
            if node.getRole() in roles and node.name == name:
                return node
        raise LookupError(f"{control} ({name})")

    def _place(self, node):
        """Where an accessible stands in the window's client area: x, y, width, height."""
        import pyatspi
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y, _, _ = self.geometry()
        # Qt 6.4 tells the accessibility bus places in its logical pixels; X's are device pixels.
        s = self.scale
        return extents.x * s - x, extents.y * s - y, extents.width * s, extents.height * s

    def place(self, control):
        return self._place(self._named(control, PLACED_ROLES))

    def centre(self, control):
        x, y, width, height = self.place(control)
        return x + width // 2, y + height // 2

    def arrow(self, up):
        """The middle of the spinner's upper (up) or lower (down) half."""
        x, y, width, height = self.place(self.table.of_kind("UpDown")[0])
        return x + width // 2, y + (height // 4 if up else 3 * height // 4)

    def focused(self, control):
        """Whether the control has the keyboard focus."""
        import pyatspi
        return self.named(control).getState().contains(pyatspi.STATE_FOCUSED)

    def text(self, box):
        text = self._named(box, BOX_ROLES).queryText()
        return text.getText(0, text.characterCount)

    def _result_label(self):
        captions = self.table.captions()
        for node in self._nodes():
            if node.getRole() in RESULT_LINE_ROLES and node.name not in captions:
                return node
        raise LookupError("result line")

    def result_line(self):
        return self._result_label().name

    def result_line_description(self):
        return self._result_label().description

    def named(self, control):
        """The accessible of a control, for its role, value, actions or description."""
        return self._named(control, PLACED_ROLES + (Role.IMAGE,))

    def described(self):
        """What screen readers are told of the controls: {name: description}."""
        return {node.name: node.description for node in self._nodes()
                if node.getRole() in PLACED_ROLES + (Role.IMAGE,) and node.name}

    def values_heard_during(self, action, listen=1.5):
        """The value changes a screen reader hears while `action` runs: it listens on the
        accessibility bus, runs the action and goes on listening for `listen` seconds."""
        import pyatspi
        from gi.repository import GLib
        heard = []

        def listener(event):
            heard.append((event.source.name, event.source.queryValue().currentValue))

        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value")
        GLib.timeout_add(200, lambda: action() and False)
        GLib.timeout_add(int(listen * 1000), lambda: pyatspi.Registry.stop() or False)
        try:
            pyatspi.Registry.start()
        finally:
            pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-value")
        return heard

    def tooltip(self):
        """The text of the tooltip on screen, or None."""
        return next((node.name for node in self.accessible if node is not None and node.getRole() == Role.TOOL_TIP), None)

    def result_line_place(self):
        return self._place(self._result_label())
