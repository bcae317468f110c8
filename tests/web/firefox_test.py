# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in Firefox, the default browser of Debian's desktops (Debian's firefox-esr,
headless, driven over its own WebDriver BiDi with real input), held to what every engine is
(engines.py), in the locale the test process is started under, with nothing in its console and
nothing asked of the network."""

import os
import socket
import threading
import unittest

from drivers.web import firefox
from drivers.web.page import Site
from engines import EngineScenarios

SITE = os.environ["KORPOMETER_WEB_SITE"]


class Network:
    """A proxy that takes every request Firefox sends past the page's server and answers none:
    what it was asked for, in the order asked."""

    def __enter__(self):
        self.asked = []
        self.server = socket.create_server(("127.0.0.1", 0))
        self.port = self.server.getsockname()[1]
        threading.Thread(target=self._take, daemon=True).start()
        return self

    def _take(self):
        while True:
            try:
                connection, _ = self.server.accept()
            except OSError:
                return
            with connection:
                self.asked.append(connection.recv(4096).split(b"\r\n", 1)[0].decode(errors="replace"))

    def __exit__(self, *exc):
        self.server.close()


def browser_language():
    """The browser's language as a German desktop sets it; elsewhere Firefox's own."""
    return "de-DE" if os.environ.get("LC_ALL", os.environ.get("LANG", "")).startswith("de") else None


class Firefox(EngineScenarios, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = cls.enterClassContext(Site(SITE))

    def setUp(self):
        self.network = self.enterContext(Network())
        # Asked last: nothing went to the network, from the page or the browser.
        self.addCleanup(lambda: self.assertEqual(sorted(set(self.network.asked)), []))
        self.browser = firefox.Firefox(browser_language(), proxy=self.network.port).start(self.site.address)
        self.addCleanup(self.browser.quit)
        self.app = self.enterContext(firefox.FirefoxKorpometer(self.site.address, self.browser))
        language = self.browser.execute_script("return navigator.language")
        self.decimal = "," if language.startswith("de") else "."
        self.addCleanup(lambda: self.assertEqual(self.app.console_errors(), []))


if __name__ == "__main__":
    unittest.main()
