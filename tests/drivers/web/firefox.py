# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer's page in Debian's Firefox ESR, driven over Firefox's own WebDriver BiDi (no
geckodriver, which Debian does not package): trusted pointer and key input (input.performActions),
controls found by role and name in the accessibility tree (browsingContext.locateNodes), the
page's own console watched (log.entryAdded). Headless, with a profile of its own that asks
nothing of the network. Needs firefox-esr and python3-websockets."""

import asyncio
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

import websockets

from drivers.waiting import wait_for
from drivers.web.page import ROLES, BrowserPage, end_all, process_tree

FIREFOX = "/usr/bin/firefox-esr"
# A profile that starts nothing of its own on the network: no updates, reports, safe-browsing
# lists, remote settings, captive-portal or connectivity checks, and no direct connection tried
# where a proxy fails.
PREFERENCES = {
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "network.proxy.failover_direct": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.update.enabled": False,
    "browser.safebrowsing.downloads.remote.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "extensions.update.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
}
LISTENING = re.compile(r"WebDriver BiDi listening on (ws://\S+)")


class Firefox:
    """Firefox ESR started headless with WebDriver BiDi on a free port, and a session on it: the
    few of WebDriver's calls the page's drivers make (get, execute_script, title, close)."""

    def __init__(self, language=None, proxy=None):
        """language: the browser's, where not Firefox's own; proxy: a port on 127.0.0.1 that every
        request for anything but the page's own server goes to (the page's server is on the
        loopback, which Firefox never sends through a proxy)."""
        self.language = language
        self.proxy = proxy
        self.loop = asyncio.new_event_loop()
        self.ids = itertools.count(1)
        self.console = []

    def start(self, address):
        """Firefox opened on the page: a fresh profile starts on its own page, the focus in it."""
        self.profile = tempfile.mkdtemp(prefix="korpometer-firefox-")
        preferences = dict(PREFERENCES)
        if self.language:
            preferences["intl.accept_languages"] = self.language
        if self.proxy:
            preferences.update({"network.proxy.type": 1, "network.proxy.share_proxy_settings": True,
                                "network.proxy.http": "127.0.0.1", "network.proxy.http_port": self.proxy,
                                "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": self.proxy})
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as user:
            user.writelines(f'user_pref("{name}", {json.dumps(value)});\n' for name, value in preferences.items())
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port=0", address],
            # Remote settings take another server only where this says so.
            env=dict(os.environ, MOZ_REMOTE_SETTINGS_DEVTOOLS="1"), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            return self._connect(address)
        except BaseException:
            self.quit()
            raise

    def _connect(self, address):
        for line in self.process.stderr:
            listening = LISTENING.search(line)
            if listening:
                break
        else:
            raise RuntimeError("Firefox ended without serving WebDriver BiDi")
        # Firefox goes on writing to its error output: read on, never read back.
        threading.Thread(target=self.process.stderr.read, daemon=True).start()
        asyncio.set_event_loop(self.loop)  # websockets 10 (Debian 12) takes the current loop
        self.socket = self.loop.run_until_complete(websockets.connect(listening.group(1) + "/session", max_size=None))
        self.command("session.new", capabilities={})
        self.command("session.subscribe", events=["log.entryAdded"])
        self.context = self.contexts()[0]
        wait_for(lambda: self.execute_script("return location.href") == address, timeout=30, what="the page opened")
        return self

    def quit(self):
        try:
            if hasattr(self, "socket"):
                self.loop.run_until_complete(self.socket.close())
        finally:
            end_all(process_tree(self.process.pid), self.process.terminate)
            self.process.wait()
            self.loop.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- the protocol ---------------------------------------------------------------------------

    def command(self, method, **parameters):
        return self.loop.run_until_complete(self._command(method, parameters))

    async def _command(self, method, parameters):
        number = next(self.ids)
        await self.socket.send(json.dumps({"id": number, "method": method, "params": parameters}))
        while True:
            message = json.loads(await self.socket.recv())
            if message.get("type") == "event":
                if message["method"] == "log.entryAdded":
                    self.console.append(message["params"])
            elif message.get("id") == number:
                if message["type"] == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message.get('message', '')}")
                return message["result"]

    def contexts(self):
        return [context["context"] for context in self.command("browsingContext.getTree")["contexts"]]

    @staticmethod
    def value(remote):
        """A BiDi remote value as Python's."""
        kind = remote["type"]
        if kind in ("undefined", "null"):
            return None
        if kind == "array":
            return [Firefox.value(item) for item in remote["value"]]
        if kind == "object":
            return {key: Firefox.value(item) for key, item in remote["value"]}
        if kind == "node":
            return {"sharedId": remote["sharedId"]}
        return remote.get("value")

    # --- what the page drivers ask of a browser --------------------------------------------------

    def get(self, address):
        self.command("browsingContext.navigate", context=self.context, url=address, wait="complete")

    def execute_script(self, body, *arguments):
        """Runs `function(...arguments) { body }` in the page; a node handed in stands for itself."""
        answer = self.command("script.callFunction", functionDeclaration=f"function() {{ {body} }}", awaitPromise=False,
                              target={"context": self.context}, arguments=[
                                  argument if isinstance(argument, dict) else {"type": "string", "value": argument}
                                  for argument in arguments], resultOwnership="none")
        if answer["type"] == "exception":
            raise RuntimeError(answer["exceptionDetails"]["text"])
        return self.value(answer["result"])

    @property
    def title(self):
        return self.execute_script("return document.title")

    @property
    def window_handles(self):
        return self.contexts()

    def close(self):
        self.command("browsingContext.close", context=self.context)


class FirefoxKorpometer(BrowserPage):
    """The page in Firefox, driven with WebDriver BiDi's actions (real input, as a user's) and
    read back through Firefox's accessibility tree: each control found by its role and name."""

    def __enter__(self):
        # Firefox opened on the page already: its profile's first page is the page's own.
        wait_for(self.ready, timeout=30, what="the page's window to be ready")
        return self

    def element(self, control):
        name, roles = self.table.name(control), ROLES[self.table.controls[control]["kind"]]
        for role in roles:
            found = self.browser.command("browsingContext.locateNodes", context=self.browser.context,
                                         locator={"type": "accessibility", "value": {"role": role, "name": name}})["nodes"]
            if found:
                return {"type": "sharedReference", "sharedId": found[0]["sharedId"]}
        raise LookupError(f"{control}: no {' or '.join(roles)} named {name!r}")

    def _actions(self, *sources):
        self.browser.command("input.performActions", context=self.browser.context, actions=list(sources))

    def _click_at(self, origin, x=0, y=0, repeat=1):
        presses = [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}] * repeat
        self._actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": origin}, *presses]})

    def click(self, control, button=1, repeat=1):
        """Clicks on the middle of a control with the left button."""
        if button != 1:
            raise NotImplementedError("the Firefox scenarios use the left button only")
        self._click_at({"type": "element", "element": self.element(control)}, repeat=repeat)

    def click_arrow(self, up):
        """A click on the middle of the spinner's upper (up) or lower (down) half."""
        spinner = self.element(self.table.of_kind("UpDown")[0])
        height = self._script("return arguments[0].getBoundingClientRect().height", spinner)
        self._click_at({"type": "element", "element": spinner}, y=round(-height / 4 if up else height / 4))

    def _chord(self, held, key):
        pressed = [modifier.webdriver for modifier in held] + [key.webdriver]
        self._actions({"type": "key", "id": "keyboard", "actions": [{"type": "keyDown", "value": value} for value in pressed] +
                       [{"type": "keyUp", "value": value} for value in reversed(pressed)]})

    def type(self, text):
        self._actions({"type": "key", "id": "keyboard", "actions": [
            action for character in text for action in ({"type": "keyDown", "value": character},
                                                        {"type": "keyUp", "value": character})]})

    def console_errors(self):
        return [entry.get("text") for entry in self.browser.console if entry.get("level") == "error"]
