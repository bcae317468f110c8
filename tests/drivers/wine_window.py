# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer for Windows under Wine, on the X server of the Wine session that scripts/wine.sh
started, driven with real X input from xdotool and read back with window_probe.exe, a Win32
program that lists the windows' texts and places. Wine's desktop process lives on one X server
for as long as it lives, so the programs show on that one too. Controls are named as the window
definition names them (Edit1, Button1, ...); the build's window table (window_table.py) says
which Windows control stands for each. Needs xdotool (x_input.py) and ImageMagick's import."""

import os
import subprocess
import threading
import time
from dataclasses import dataclass

from drivers.waiting import wait_for  # noqa: F401 (the tests wait with it too)
from drivers.window_table import WindowTable
from drivers.x_input import XInput

# The Windows class that stands for each kind of control in the definition.
CLASSES = {"PushButton": "Button", "Edit": "Edit", "UpDown": "TUpDown", "Label": "Static", "Picture": "Static"}


@dataclass
class Control:
    kind: str
    text: str
    left: int
    top: int
    width: int
    height: int
    focused: bool
    picture: bool


@dataclass
class Accessible:
    """A control as a screen reader reads it over MSAA, with its simple children (id, role, name,
    default action, and the child the hit test finds in the middle of its place)."""
    kind: str
    role: int
    name: str
    value: str
    description: str
    children: list


@dataclass
class Window:
    title: str
    left: int
    top: int
    width: int
    height: int
    controls: list

    def named(self, kind, text=None):
        return [c for c in self.controls if c.kind == kind and (text is None or c.text == text)]


def _session_file(session, name):
    """A line scripts/wine.sh wrote when it started the session; an error that says so without one."""
    try:
        with open(os.path.join(session, name)) as announced:
            return announced.readline().strip()
    except FileNotFoundError:
        raise RuntimeError(f"no Wine session runs in {session}: ctest starts it with the test that needs it "
                           f"(the wine_session fixture), or scripts/wine.sh start does") from None


def session_display(session):
    return ":" + _session_file(session, "wine-display")


def session_loader(session):
    """The Wine the session runs: 64-bit Wine for the 64-bit build, 32-bit Wine for the 32-bit."""
    return _session_file(session, "wine-loader")


def file_properties(program, probe, session):
    """What Windows shows in a program's properties (its version resource), read with
    GetFileVersionInfoW under the session's Wine: {"fixed": (file version, product version),
    "language": ..., "ProductName": ..., ...}."""
    environment = dict(os.environ, WINEDEBUG="-all", WINEPREFIX=os.path.join(session, "wineprefix"))
    windows_path = "Z:" + os.path.abspath(program).replace("/", "\\")
    run = subprocess.run([session_loader(session), probe, "version", windows_path], env=environment, check=True,
                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    properties = {}
    for line in run.stdout.decode("utf-8").splitlines():
        name, *values = line.split("\t")
        properties[name] = tuple(values) if len(values) > 1 else values[0]
    return properties


class WineKorpometer(XInput):
    def __init__(self, program, probe, session, environment=None, window=None):
        self.program = program
        self.table = window or WindowTable()
        self.probe = probe
        self.loader = session_loader(session)
        self.environment = dict(os.environ, DISPLAY=session_display(session), WINEDEBUG="-all",
                                WINEPREFIX=os.path.join(session, "wineprefix"))
        self.environment.update(environment or {})

    def launch(self):
        self.process = subprocess.Popen([self.loader, self.program], env=self.environment,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _window_or_end(self):
        """The main window once it shows; an error at once where the program ended before."""
        window = self.main_window()
        if window is None and self.process.poll() is not None:
            raise RuntimeError(f"{os.path.basename(self.program)} ended with exit code {self.process.returncode} "
                               f"before its window showed")
        return window

    def __enter__(self):
        self.launch()
        try:
            # The first program in a new Wine session also waits for Wine to set up its desktop.
            wait_for(self._window_or_end, timeout=60, what="the main window")
            self.x_window = wait_for(lambda: self.windows_titled(self.table.title), what="the X window")[0]
            self.give_keyboard_focus()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    # --- reading back -----------------------------------------------------------------------

    def windows(self):
        listing = self._probe("list")
        windows = []
        for line in listing.splitlines():
            fields = line.split("\t")
            if fields[0] == "window":
                windows.append(Window(fields[1], *map(int, fields[2:6]), []))
            elif fields[0] == "control" and windows:
                windows[-1].controls.append(Control(fields[1], fields[2], *map(int, fields[3:7]),
                                                    fields[7] == "1", fields[8] == "1"))
        return windows

    def accessible(self):
        controls = []
        for line in self._probe("accessible").splitlines():
            fields = line.split("\t")
            if fields[0] == "accessible" and fields[2] != "none":
                controls.append(Accessible(fields[1], int(fields[2]), *fields[3:6], []))
            elif fields[0] == "child" and controls:
                controls[-1].children.append((int(fields[1]), int(fields[2]), fields[3], fields[4], int(fields[5])))
        return controls

    def press_accessible(self, kind, child):
        """What a screen reader does to press a control's child: its default action."""
        self._probe("press", kind, str(child))

    def listen(self, milliseconds):
        """A screen reader's event hook on the program for that long, started; read it with
        heard once the time is up."""
        self.listener = subprocess.Popen([self.loader, self.probe, "listen", self.table.title, str(milliseconds)],
                                         env=self.environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True, encoding="utf-8")
        if self.listener.stdout.readline().strip() != "listening":
            raise RuntimeError("window_probe.exe did not start listening")
        # The hook writes each event as it handles it; a thread gathers them as they come, so a
        # test can wait for one before its next input.
        self.events = []
        self.gatherer = threading.Thread(target=self._gather_events, daemon=True)
        self.gatherer.start()

    def _gather_events(self):
        for line in self.listener.stdout:
            if line.startswith(("valuechange", "liveregion")):
                self.events.append(tuple(line.rstrip("\n").split("\t")))

    def hears(self, count, kind):
        """Waits until the hook has heard `count` events from controls of that class. A screen
        reader reads a value when it handles the event, not when it was raised: a test that
        steps again before that hears the later value."""
        wait_for(lambda: len([event for event in self.events if event[1] == kind]) >= count,
                 timeout=30, what=f"event {count} from {kind}")

    def heard(self):
        """What the hook heard once its time is up, in order: ("valuechange", class, value, "1" if
        focused else "0") and ("liveregionchanged", class, name, description)."""
        self.listener.wait(timeout=60)
        self.gatherer.join(timeout=60)
        return self.events

    def main_window(self):
        return next((w for w in self.windows() if w.named("Button", self.table.text("Button1"))), None)

    def message_box(self):
        return next((w for w in self.windows() if not w.named("Button", self.table.text("Button1"))), None)

    def control(self, name):
        """The Windows control that stands for the definition's control of that name: a button or
        caption by its text, the result line as the one other text label, a box by its place in
        the order the window makes them."""
        kind = self.table.controls[name]["kind"]
        controls = self.main_window().named(CLASSES[kind])
        if name == self.table.result_line:
            captions = self.table.captions()
            return next(c for c in controls if c.text not in captions and not c.picture)
        if kind in ("PushButton", "Label"):
            return next(c for c in controls if c.text == self.table.text(name))
        return controls[self.table.of_kind(kind).index(name)]

    def text(self, name):
        return self.control(name).text

    def result_line(self):
        return self.text(self.table.result_line)

    def result_line_description(self):
        line = self.result_line()
        return next(c.description for c in self.accessible() if c.kind == "Static" and c.name == line)

    def focused(self, name):
        return self.control(name).focused

    def described(self):
        """What screen readers are told of the controls: {name: description}."""
        return {c.name: c.description for c in self.accessible() if c.name}

    def message_shown(self):
        return self.message_box() is not None

    def dismiss_message(self):
        self.key("Return")
        wait_for(lambda: self.message_box() is None, what="the message box to close")
        self.give_keyboard_focus()

    def title(self):
        return self.main_window().title

    def geometry(self):
        """The window's client area on the screen: x, y, width, height."""
        window = self.main_window()
        return window.left, window.top, window.width, window.height

    # --- X input (XInput), on the screen -----------------------------------------------------

    def pointer_at(self, point):
        return point

    def point_of(self, name):
        return self.screen_point(self.control(name))

    def activate(self):
        self.give_keyboard_focus()

    def give_keyboard_focus(self):
        """What a window manager would do when the window is active again: X input focus.
        (Not with --sync: where Wine has given the focus already, no focus event ever comes.)"""
        self.xdotool("windowfocus", self.x_window)
        wait_for(lambda: self.keyboard_focus() == self.x_window, timeout=5,
                 what="the keyboard focus on the window")

    def place(self, name):
        """Where a control stands in the window's client area, as the screenshot shows it: x, y,
        width, height (Wine's X window is the client area)."""
        control = self.control(name)
        return control.left, control.top, control.width, control.height

    def screen_point(self, control, fraction_y=0.5):
        window = self.main_window()
        return (window.left + control.left + control.width // 2,
                window.top + control.top + int(control.height * fraction_y))

    def hover(self, name):
        """The pointer from outside the window onto the control."""
        self.xdotool("mousemove", 0, 0)
        self.xdotool("mousemove", *self.pointer_at(self.point_of(name)))

    def arrow(self, up):
        """The middle of the spinner's upper (up) or lower (down) half."""
        return self.screen_point(self.control(self.table.of_kind("UpDown")[0]), 0.25 if up else 0.75)

    def screenshot(self, path):
        subprocess.run(["import", "-window", self.x_window, path], env=self.environment, check=True, timeout=30)
        return path

    def close_box(self):
        self._probe("close")

    def _probe(self, command, *arguments, attempts=3):
        """window_probe.exe's answer. Now and then Wine fails to start or finish a program while
        another one starts or ends; a second try goes through."""
        failure = ""
        for _ in range(attempts):
            try:
                run = subprocess.run([self.loader, self.probe, command, self.table.title, *arguments], env=self.environment,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     timeout=20)
            except subprocess.TimeoutExpired:
                failure = "no answer in 20 s"
                continue
            if run.returncode == 0:
                return run.stdout.decode("utf-8")
            failure = f"exit code {run.returncode}: {run.stderr.decode(errors='replace')}"
            time.sleep(0.2)
        raise RuntimeError(f"window_probe.exe {command} failed, {failure}")
