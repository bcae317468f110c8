# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in WebKit, the engine of Safari on every Mac and iPhone (WebKitGTK's MiniBrowser
on a private X server, driven by WebKitWebDriver with real input), held to what every engine is
(engines.py)."""

import os
import unittest

from drivers import web_window
from drivers.x_server import XServer
from engines import EngineScenarios

SITE = os.environ["KORPOMETER_WEB_SITE"]


class WebKit(EngineScenarios, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = cls.enterClassContext(web_window.Site(SITE))
        cls.server = cls.enterClassContext(XServer())
        os.environ["DISPLAY"] = cls.server.display  # for WebKitWebDriver and the MiniBrowser it starts

    def setUp(self):
        self.browser = web_window.webkit()
        self.addCleanup(web_window.quit_browser, self.browser)
        self.app = self.enterContext(web_window.WebKitKorpometer(self.site.address, self.browser))
        language = self.browser.execute_script("return navigator.language")
        self.decimal = "," if language.startswith("de") else "."


if __name__ == "__main__":
    unittest.main()
