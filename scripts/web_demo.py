# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows Korpometer's page working on a machine without a display: the page served on 127.0.0.1,
opened in headless Chromium, the typical calculation typed in with real input, a screenshot, the
result line read back, and "Beenden"."""

import os
import sys

from drivers import web_window
from headless_demo import typical_calculation

site, window, screenshot = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
with web_window.Site(site) as served:
    browser = web_window.chromium()
    try:
        with web_window.WebKorpometer(served.address, browser, web_window.WindowTable(window)) as app:
            print(f"Korpometer's page is served on {served.address}; typing 70 kg and 175 cm in headless Chromium ...")
            sys.exit(typical_calculation(app, screenshot))
    finally:
        web_window.quit_browser(browser)
