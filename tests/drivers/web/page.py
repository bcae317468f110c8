# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer's page as any browser shows it: the page's folder served on 127.0.0.1, a browser's
processes ended whole, and the driver every engine's builds on (BrowserPage), which finds each
control by the role and the name the window definition gives it (window_table.py) and reads the
page back as the shared scenarios ask. The keys the scenarios name, in one table for every
engine. Needs nothing but Python: each engine's driver brings what it talks to its browser with."""

import http.server
import os
import signal
import threading
import time
from collections import namedtuple

from drivers.waiting import wait_for
from drivers.window_table import WindowTable

# The roles each kind of control has in the page's accessibility tree.
ROLES = {"PushButton": ("button",), "Edit": ("textbox", "spinbutton"), "UpDown": ("group",), "Picture": ("image", "img"),
         "Label": ("StaticText",)}

# A key as the browsers take it: the DOM's key and code, Windows' virtual key code (the DevTools
# protocol asks for it) and WebDriver's value of it (a character where the key types one).
Key = namedtuple("Key", "key code virtual webdriver")
# xdotool's key names, which the shared scenarios use. WebDriver tells the main Enter key
# (Return, \ue006) from the keypad's (\ue007).
KEYS = {"Tab": Key("Tab", "Tab", 9, "\ue004"), "Return": Key("Enter", "Enter", 13, "\ue006"),
        "KP_Enter": Key("Enter", "NumpadEnter", 13, "\ue007"), "End": Key("End", "End", 35, "\ue010"),
        "Up": Key("ArrowUp", "ArrowUp", 38, "\ue013"), "Down": Key("ArrowDown", "ArrowDown", 40, "\ue015"),
        "BackSpace": Key("Backspace", "Backspace", 8, "\ue003"), "Escape": Key("Escape", "Escape", 27, "\ue00c"),
        "a": Key("a", "KeyA", 65, "a"), "q": Key("q", "KeyQ", 81, "q"), "space": Key(" ", "Space", 32, " ")}
# The modifiers the chords name: the DevTools protocol's bit of each and WebDriver's value.
Modifier = namedtuple("Modifier", "bit webdriver")
MODIFIERS = {"alt": Modifier(1, "\ue00a"), "ctrl": Modifier(2, "\ue009"), "meta": Modifier(4, "\ue03d"),
             "shift": Modifier(8, "\ue008")}


def chords(keys):
    """Each chord ("ctrl+a", "Return") as the modifiers held and the key pressed with them."""
    for chord in keys:
        *held, name = chord.split("+")
        yield [MODIFIERS[modifier] for modifier in held], KEYS[name]


class Site:
    """The page's folder served on 127.0.0.1."""

    def __init__(self, folder):
        self.folder = folder

    def __enter__(self):
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *arguments, **named):
                super().__init__(*arguments, directory=site.folder, **named)

            def log_message(self, *arguments):
                pass  # the tests read what was asked of the page from the browser

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.address = f"http://127.0.0.1:{self.server.server_port}/"
        return self

    def stop(self):
        """Serves no more: the network gone, as far as the page can tell."""
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def __exit__(self, *exc):
        self.stop()


def process_tree(pid):
    """The process and every process it started that still runs, the deepest last."""
    children = {}
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (ValueError, OSError):
            continue
        children.setdefault(parent, []).append(int(entry))
    tree, waiting = [], [pid]
    while waiting:
        current = waiting.pop()
        tree.append(current)
        waiting.extend(children.get(current, []))
    return tree


def running(pid):
    """Whether the process runs still: it exists and is not a zombie waiting to be reaped."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def end_all(processes, end, timeout=20):
    """Ends a browser with `end` and waits until each of its processes has gone: a browser's
    helpers outlive it for a moment, and write into its profile while they do. Those left after
    the timeout are killed."""
    end()
    deadline = time.monotonic() + timeout
    while any(running(pid) for pid in processes) and time.monotonic() < deadline:
        time.sleep(0.05)
    for pid in processes:
        if running(pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    wait_for(lambda: not any(running(pid) for pid in processes), timeout=10, what="the browser's processes to end")


def quit_browser(browser):
    """Quits a WebDriver's browser and waits for all its processes, the driver's own included."""
    end_all(process_tree(browser.service.process.pid), browser.quit)


class BrowserPage:
    """The page opened in a browser, driven and read back as the shared scenarios ask: what any
    browser's WebDriver does (its scripts, its windows). Each engine's driver adds finding a
    control by role and name (element), and its input: clicks, a chord of keys (_chord), typing."""

    # What the browser's driver raises once the page's window has gone.
    GONE = ()

    def __init__(self, address, browser, window=None):
        self.address = address
        self.browser = browser
        self.table = window or WindowTable()
        self.pointer = (0, 0)

    def __enter__(self):
        self.browser.get(self.address)
        wait_for(self.ready, timeout=30, what="the page's window to be ready")
        return self

    def ready(self):
        """Whether the page says its window is ready: the module instantiated, the focus placed."""
        return self._script("return document.documentElement.dataset.ready !== undefined")

    def __exit__(self, *exc):
        pass

    def _script(self, script, *arguments):
        return self.browser.execute_script(script, *arguments)

    def type_into(self, box, text):
        """Clicks into the box, selects what it holds and types over it."""
        self.click(box)
        self.key("ctrl+a", "BackSpace")
        if text:
            self.type(text)

    def key(self, *keys):
        """Presses each chord of keys in turn ("ctrl+a", "Return")."""
        for held, key in chords(keys):
            self._chord(held, key)

    # --- reading back -------------------------------------------------------------------------

    def focused(self, control):
        return self._script("return arguments[0] === document.activeElement", self.element(control))

    def text(self, box):
        return self._script("return arguments[0].value", self.element(box))

    def result_line(self):
        return self._script("return document.querySelector('[role=status] .line').textContent")

    def title(self):
        return self.browser.title

    def geometry(self):
        """The window's client area in the page: x, y, width, height."""
        return tuple(round(v) for v in self._script(
            "const r = document.getElementById('Form1').getBoundingClientRect(); return [r.left, r.top, r.width, r.height];"))

    def message_text(self):
        return self._script("return document.querySelector('#message p').textContent")

    def message_access_key(self):
        return self._script("return document.querySelector('#message .ok').accessKey")

    def message_place(self):
        return self._script("const r = document.getElementById('message').getBoundingClientRect(); "
                            "return [r.left, r.top, r.width, r.height];")

    def viewport_centre(self):
        return self._script("return [innerWidth / 2, innerHeight / 2];")

    def message_shown(self):
        return self._script("return document.getElementById('message').open")

    def dismiss_message(self):
        wait_for(self.message_shown, what="the message")
        self.key("Return")
        wait_for(lambda: not self.message_shown(), what="the message to close")

    # --- ending -------------------------------------------------------------------------------

    def close_box(self):
        """The browser's own close of the page's window."""
        self.browser.close()

    def ended(self):
        """Whether the page's window is gone, or the page has taken itself down."""
        try:
            return not self.browser.window_handles or self._script("return document.documentElement.dataset.ended !== undefined")
        except self.GONE:
            return True

    def wait_exit(self, timeout=10.0):
        wait_for(self.ended, timeout=timeout, what="the page's window to end")
        return 0
