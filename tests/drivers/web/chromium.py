# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer's page in Chromium: headless, driven with real input (the DevTools protocol's input
events, which the page cannot tell from a user's) and read back as a screen reader meets it,
through the page's accessibility tree; on a phone's screen in its emulation (PhoneKorpometer);
and in an app window on an X server, on the AT-SPI bus for screen readers (ChromiumOnScreen).
Needs Debian's chromium, chromium-driver and python3-selenium."""

import base64
import json
import os
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

from drivers.waiting import wait_for
from drivers.web.page import KEYS, MODIFIERS, ROLES, BrowserPage, end_all, process_tree
from drivers.window_table import WindowTable
from drivers.x_input import XInput

# The mouse buttons xdotool counts: 1 to 3 left, middle and right, 4 and 5 turn the wheel away from
# the user and towards.
BUTTONS = {1: ("left", 1), 2: ("middle", 4), 3: ("right", 2)}
WHEEL = {4: -120, 5: 120}

# Chromium with a profile of its own, talking to nothing but the page.
QUIET = ("--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync")


def without_sandbox_as_root():
    """Chromium refuses to run as root with its sandbox."""
    return ["--no-sandbox"] if hasattr(os, "geteuid") and os.geteuid() == 0 else []


def chromium(language="de-DE", scale=1):
    """Headless Chromium."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in (*QUIET, "--headless=new", "--window-size=800,600", f"--force-device-scale-factor={scale}",
                     f"--lang={language}", *without_sandbox_as_root()):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class ChromiumOnScreen(XInput):
    """The page in a Chromium app window (the page alone, without the browser's controls) on the
    X server `environment`'s DISPLAY names, its accessibility tree on the AT-SPI bus for screen
    readers, driven with real X input. The browser's language is the page's reader's: Chromium
    takes it from its profile, and offers no translation of a page in it."""

    def __init__(self, address, environment, language="de-DE", window=None):
        self.address = address
        self.environment = environment
        self.language = language
        self.table = window or WindowTable()

    def __enter__(self):
        self.profile = tempfile.TemporaryDirectory(prefix="korpometer-chromium-")
        os.makedirs(os.path.join(self.profile.name, "Default"))
        with open(os.path.join(self.profile.name, "Default", "Preferences"), "w") as preferences:
            json.dump({"intl": {"accept_languages": self.language}, "translate": {"enabled": False}}, preferences)
        # --test-type: no bar over the page telling a test that it runs without the sandbox.
        self.process = subprocess.Popen(
            ["/usr/bin/chromium", *QUIET, *without_sandbox_as_root(), "--test-type", "--force-renderer-accessibility",
             f"--user-data-dir={self.profile.name}", f"--lang={self.language}", f"--app={self.address}"],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self._shown, timeout=60, what="the page loaded with the focus on Berechnen, on the accessibility bus")
        return self

    def __exit__(self, *exc):
        end_all(process_tree(self.process.pid), self.process.terminate)
        self.process.wait()
        self.profile.cleanup()

    def _shown(self):
        """Whether the browser tells screen readers that the page has loaded (its document, named
        as the window is, no longer busy) and that the focus is on Berechnen."""
        import pyatspi
        application = next((a for a in pyatspi.Registry.getDesktop(0)
                            if a is not None and a.get_process_id() == self.process.pid), None)
        if application is None:
            return False
        document = pyatspi.findDescendant(application, lambda node: node is not None and
                                          node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and node.name == self.table.title)
        if document is None or document.getState().contains(pyatspi.STATE_BUSY):
            return False
        berechnen = pyatspi.findDescendant(document, lambda node: node is not None and
                                           node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == self.table.name("Button1"))
        return berechnen is not None and berechnen.getState().contains(pyatspi.STATE_FOCUSED)


class ChromiumKorpometer(BrowserPage):
    """The page in Chromium, driven with real input through the DevTools protocol and read back
    through its accessibility tree, as the shared scenarios ask."""

    GONE = (WebDriverException,)

    def __enter__(self):
        super().__enter__()
        self.cdp("Accessibility.enable")
        return self

    def cdp(self, command, **parameters):
        return self.browser.execute_cdp_cmd(command, parameters)

    def text_size(self, pixels):
        """The browser's text size set, as its settings set it: the size of text the page leaves unsized."""
        self.cdp("Page.setFontSizes", fontSizes={"standard": pixels})

    # --- finding controls by role and name ----------------------------------------------------

    def node(self, control):
        """The accessibility node of the definition's control: its role and name."""
        name, roles = self.table.name(control), ROLES[self.table.controls[control]["kind"]]
        found = self.cdp("Accessibility.queryAXTree", backendNodeId=self._document(), accessibleName=name)["nodes"]
        node = next((n for n in found if n["role"]["value"] in roles and not n.get("ignored")), None)
        if node is None:
            raise LookupError(f"{control}: no {' or '.join(roles)} named {name!r}")
        return node

    def _document(self):
        return self.cdp("DOM.getDocument", depth=0)["root"]["backendNodeId"]

    def call(self, control, body):
        """Runs `function() { body }` on the control's element (for a text node, its parent)."""
        node = self.node(control)
        target = self.cdp("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]["objectId"]
        answer = self.cdp("Runtime.callFunctionOn", objectId=target, returnByValue=True,
                          functionDeclaration=f"function() {{ const element = this.nodeType === 3 ? this.parentElement : this; {body} }}")
        return answer["result"].get("value")

    def _rect(self, control):
        """Where a control stands in the page: x, y, width, height in CSS pixels."""
        return self.call(control, "const r = element.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")

    def place(self, control):
        """Where a control stands in the window's client area: x, y, width, height."""
        x, y, width, height = self._rect(control)
        left, top, _, _ = self.geometry()
        return round(x - left), round(y - top), round(width), round(height)

    def point_of(self, control):
        x, y, width, height = self._rect(control)
        return x + width / 2, y + height / 2

    def arrow(self, up):
        """The middle of the spinner's upper (up) or lower (down) half, in the page."""
        x, y, width, height = self._rect(self.table.of_kind("UpDown")[0])
        return x + width / 2, y + (height / 4 if up else 3 * height / 4)

    # --- real input ---------------------------------------------------------------------------

    def _mouse(self, kind, point, button="none", clicks=0, buttons=0):
        self.pointer = point
        self.cdp("Input.dispatchMouseEvent", type=kind, x=point[0], y=point[1], button=button, clickCount=clicks,
                 buttons=buttons)

    def click(self, point, button=1, repeat=1):
        """Clicks at a point of the page, or the middle of a control; buttons 4 and 5 turn the wheel."""
        if isinstance(point, str):
            point = self.point_of(point)
        self._mouse("mouseMoved", point)
        if button in WHEEL:
            self.cdp("Input.dispatchMouseEvent", type="mouseWheel", x=point[0], y=point[1], deltaX=0, deltaY=WHEEL[button])
            return
        name, held = BUTTONS[button]
        for click in range(1, repeat + 1):
            self._mouse("mousePressed", point, name, click, held)
            self._mouse("mouseReleased", point, name, click, 0)

    def press(self, point):
        """The left button pressed at a point, and held."""
        self._mouse("mouseMoved", point)
        self._mouse("mousePressed", point, "left", 1, 1)

    def release(self, point):
        """The held left button moved to a point and let go there."""
        self._mouse("mouseMoved", point, "left", 0, 1)
        self._mouse("mouseReleased", point, "left", 1, 0)

    def take_away(self, seconds, box):
        """Another tab brought to the front for a while, as a user does mid-press, then the page's
        again. What the box held when the page saw itself taken away (hidden, or without the
        focus), or None where it did not."""
        self.call(box, "window.watchedBox = element;")
        self._script("window.takenAway = null; const seen = () => { if (takenAway === null) takenAway = watchedBox.value; };"
                     "window.addEventListener('blur', seen); document.addEventListener('visibilitychange', seen);")
        page = self.browser.current_window_handle
        self.browser.switch_to.new_window("tab")
        time.sleep(seconds)
        self.browser.close()
        self.browser.switch_to.window(page)
        self.cdp("Page.bringToFront")
        return self._script("return window.takenAway")

    def hover(self, control):
        """The pointer from outside the window onto the control."""
        left, _, width, _ = self.geometry()
        self._mouse("mouseMoved", (left + width + 50, 5))
        self._mouse("mouseMoved", self.point_of(control))

    def _chord(self, held, key):
        modifiers = sum(modifier.bit for modifier in held)
        # What the key types: a character, or for Enter a carriage return, which presses a button.
        text = "\r" if key.key == "Enter" else key.key if len(key.key) == 1 and modifiers in (0, MODIFIERS["shift"].bit) else ""
        pressed = {"key": key.key, "code": key.code, "windowsVirtualKeyCode": key.virtual, "modifiers": modifiers}
        self.cdp("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text, **pressed)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **pressed)

    def key_held(self, name, repeats):
        """A key held down until the keyboard has repeated it `repeats` times, then let go."""
        key = KEYS[name]
        pressed = {"key": key.key, "code": key.code, "windowsVirtualKeyCode": key.virtual}
        for repeat in range(repeats + 1):
            self.cdp("Input.dispatchKeyEvent", type="rawKeyDown", autoRepeat=repeat > 0, **pressed)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **pressed)

    def move_to(self, point):
        self._mouse("mouseMoved", point)

    def type(self, text):
        for character in text:
            self.cdp("Input.dispatchKeyEvent", type="keyDown", key=character, text=character)
            self.cdp("Input.dispatchKeyEvent", type="keyUp", key=character)

    def activate(self):
        """The page's window brought to the front, as a user does."""
        self.cdp("Page.bringToFront")
        self._script("window.dispatchEvent(new FocusEvent('focus'))")

    def focused(self, control):
        return self.call(control, "return element === document.activeElement;")

    def focused_name(self):
        """The role and name of what has the keyboard focus, as screen readers are told: the
        innermost node that says it is focused (the document says so too)."""
        focused = [node for node in self.cdp("Accessibility.getFullAXTree")["nodes"]
                   if any(p["name"] == "focused" and p["value"].get("value") for p in node.get("properties", []))]
        return (focused[-1]["role"]["value"], focused[-1].get("name", {}).get("value", "")) if focused else None

    def text(self, box):
        return self.call(box, "return element.value;")

    def result_line_node(self):
        tree = self.cdp("Accessibility.getFullAXTree")["nodes"]
        return next(n for n in tree if n["role"]["value"] == "status")

    def result_line(self):
        node = self.result_line_node()
        target = self.cdp("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]["objectId"]
        return self.cdp("Runtime.callFunctionOn", objectId=target, returnByValue=True,
                        functionDeclaration="function() { return this.querySelector('.line').textContent; }")["result"]["value"]

    def result_line_copied(self):
        """What copying the whole result line takes: the page's selection of it, as text."""
        node = self.result_line_node()
        target = self.cdp("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]["objectId"]
        return self.cdp("Runtime.callFunctionOn", objectId=target, returnByValue=True,
                        functionDeclaration="function() { getSelection().selectAllChildren(this); "
                                            "const copied = getSelection().toString(); getSelection().removeAllRanges(); "
                                            "return copied; }")["result"]["value"]

    def result_line_description(self):
        return self.result_line_node().get("description", {}).get("value", "")

    def described(self):
        """What screen readers are told of the controls: {name: description}."""
        said = {}
        for node in self.cdp("Accessibility.getFullAXTree")["nodes"]:
            name = node.get("name", {}).get("value")
            if name and not node.get("ignored") and node["role"]["value"] not in ("RootWebArea", "main", "status"):
                said[name] = node.get("description", {}).get("value", "")
        return said

    def message_node(self):
        """The message's node in the accessibility tree: a dialog named as the window is."""
        return next(n for n in self._tree().values()
                    if n["role"]["value"] in ("dialog", "alertdialog") and not n.get("ignored"))

    def _tree(self):
        """The whole accessibility tree, by node id."""
        return {n["nodeId"]: n for n in self.cdp("Accessibility.getFullAXTree")["nodes"]}

    def parts(self, control):
        """The roles screen readers find right inside a control: its children not left out."""
        tree, backend = self._tree(), self.node(control)["backendDOMNodeId"]
        node = next(n for n in tree.values() if n.get("backendDOMNodeId") == backend)
        return [tree[c]["role"]["value"] for c in node.get("childIds", []) if not tree[c].get("ignored")]

    def message_texts(self):
        """The texts screen readers find inside the message, in its order."""
        tree = self._tree()

        def texts(node):
            own = [node["name"]["value"]] if node["role"]["value"] == "StaticText" and not node.get("ignored") else []
            return own + [text for child in node.get("childIds", []) for text in texts(tree[child])]
        return texts(tree[self.message_node()["nodeId"]])

    def message_part(self, role, name):
        """The middle of a part of the message (its OK button, its close box), found by role and name."""
        found = self.cdp("Accessibility.queryAXTree", backendNodeId=self._document(), accessibleName=name)["nodes"]
        node = next(n for n in found if n["role"]["value"] == role and not n.get("ignored"))
        quad = self.cdp("DOM.getBoxModel", backendNodeId=node["backendDOMNodeId"])["model"]["content"]
        return (quad[0] + quad[2]) / 2, (quad[1] + quad[5]) / 2

    def beyond_the_screen(self):
        """The page's controls (and its message, when open) that reach past the screen's edges,
        and how far the page scrolls sideways."""
        return self._script(
            "const out = []; for (const e of document.querySelectorAll('#Form1 > *:not([hidden]), #message[open]')) {"
            "  const r = e.getBoundingClientRect();"
            "  if (r.left < 0 || r.right > innerWidth + 0.5) out.push(e.id); }"
            "return [out, document.documentElement.scrollWidth - innerWidth];")

    def screenshot(self, path, area=None):
        """The window's client area, or another area of the page (x, y, width, height), as the page shows it."""
        x, y, width, height = area or self.geometry()
        shot = self.cdp("Page.captureScreenshot", format="png", captureBeyondViewport=False,
                        clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
        with open(path, "wb") as out:
            out.write(base64.b64decode(shot["data"]))
        return path

class PhoneKorpometer(ChromiumKorpometer):
    """The page on a phone's screen as Chromium's phone emulation shows it (a mobile viewport of
    `screen` CSS pixels at device scale 3, a touch screen with a coarse pointer), driven with
    trusted touches. A phone has no mouse buttons but the finger, no wheel and no pointer that
    hovers; keys come from an attached keyboard, as the DevTools protocol types them."""

    # How long a finger rests for a tap.
    TAP_SECONDS = 0.05

    def __init__(self, address, browser, screen, window=None):
        super().__init__(address, browser, window)
        self.screen = screen

    def __enter__(self):
        width, height = self.screen
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3, mobile=True,
                 screenOrientation={"type": "portraitPrimary" if height > width else "landscapePrimary",
                                    "angle": 0 if height > width else 90})
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        return super().__enter__()

    def _touch(self, kind, point=None):
        self.pointer = point or self.pointer
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": self.pointer[0], "y": self.pointer[1], "id": 0}]
        self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def click(self, point, button=1, repeat=1):
        """A tap on a point of the page or the middle of a control; `repeat` taps in a row."""
        if button != 1:
            raise NotImplementedError("a phone's finger has no other buttons, and it has no wheel")
        if isinstance(point, str):
            point = self.point_of(point)
        for _ in range(repeat):
            self._touch("touchStart", point)
            time.sleep(self.TAP_SECONDS)
            self._touch("touchEnd")

    def press(self, point):
        """A finger put down on a point, and held there."""
        self._touch("touchStart", point)

    def release(self, point):
        """The held finger slid to a point and lifted there."""
        self._touch("touchMove", point)
        self._touch("touchEnd")

    def move_to(self, point):
        """The held finger slid to a point."""
        self._touch("touchMove", point)

    def cancel(self):
        """The held touch taken away by the system (a call, a gesture of its own)."""
        self._touch("touchCancel")

    def hover(self, control):
        """A finger comes onto a control by touching it."""
        self.click(control)

    def message_part_size(self, name):
        """How large a part of the open message is (its OK button, its close box), found by name."""
        found = self.cdp("Accessibility.queryAXTree", backendNodeId=self._document(), accessibleName=name)["nodes"]
        node = next(n for n in found if n["role"]["value"] == "button" and not n.get("ignored"))
        model = self.cdp("DOM.getBoxModel", backendNodeId=node["backendDOMNodeId"])["model"]
        return [model["width"], model["height"]]

    def keyboard(self, box):
        """The on-screen keyboard a box asks for, and what kind of text it takes."""
        return self.call(box, "return [element.inputMode, element.type];")

    def zoom(self):
        """The page's zoom as pinching or a double tap would change it."""
        return self._script("return visualViewport.scale")
