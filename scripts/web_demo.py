# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows Korpometer's page working on a machine without a display: the page served on 127.0.0.1,
opened in headless Chromium, the typical calculation typed in with real input, a screenshot, the
result line read back, and "Beenden"."""

import os
import sys

from drivers.web.chromium import ChromiumKorpometer, chromium
from drivers.web.page import Site, quit_browser
from drivers.window_table import WindowTable
from headless_demo import typical_calculation

site, window, screenshot = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
with Site(site) as served:
    browser = chromium()
    try:
        with ChromiumKorpometer(served.address, browser, WindowTable(window)) as app:
            print(f"Korpometer's page is served on {served.address}; typing 70 kg and 175 cm in headless Chromium ...")
            sys.exit(typical_calculation(app, screenshot))
    finally:
        quit_browser(browser)
