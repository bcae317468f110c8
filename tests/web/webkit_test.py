# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in WebKit, the engine of Safari on every Mac and iPhone (WebKitGTK's MiniBrowser
on a private X server, driven by WebKitWebDriver with real input), held to what every engine is
(engines.py)."""

import os
import unittest

from drivers.web.page import Site, quit_browser
from drivers.web.webkit import WebKitKorpometer, webkit
from drivers.x_server import XServer
from engines import EngineScenarios

SITE = os.environ["KORPOMETER_WEB_SITE"]


class WebKit(EngineScenarios, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = cls.enterClassContext(Site(SITE))
        cls.server = cls.enterClassContext(XServer())
        os.environ["DISPLAY"] = cls.server.display  # for WebKitWebDriver and the MiniBrowser it starts

    def setUp(self):
        self.browser = webkit()
        self.addCleanup(quit_browser, self.browser)
        self.app = self.enterContext(WebKitKorpometer(self.site.address, self.browser))
        language = self.browser.execute_script("return navigator.language")
        self.decimal = "," if language.startswith("de") else "."


if __name__ == "__main__":
    unittest.main()
