# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's start-up side by side in headless Chromium: navigation to ready (the module
instantiated, the focus on Berechnen) for Korpometer's page (a), and for the same controls as a
plain page with no module (b, a floor this script builds from the same page), alternated N times,
every file fetched from the server each time (no cache, no service worker). Prints the medians,
the ratio a/b and the sizes of the module and its loader, plain and compressed (gzip -9).

    PYTHONPATH=tests /usr/bin/python3 bench/web/startup.py build/web/web/site [N]"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile

from drivers import web_window

# When the page says it is ready, measured from the navigation's start, for either page.
WATCH_READY = ("new MutationObserver((changes, watcher) => { if (document.documentElement.dataset.ready !== undefined) "
               "{ window.readyAt = performance.now(); watcher.disconnect(); } })"
               ".observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });")
FLOOR_SCRIPT = ("document.getElementById('Button1').focus(); document.documentElement.dataset.ready = '';\n")


def floor(site, folder):
    """The same page and pictures with a script that only puts the focus on Berechnen."""
    for name in os.listdir(site):
        if not name.startswith("korpometer") and name != "sw.js":
            shutil.copy(os.path.join(site, name), folder)
    with open(os.path.join(folder, "floor.js"), "w") as script:
        script.write(FLOOR_SCRIPT)
    page = os.path.join(folder, "index.html")
    with open(page, encoding="utf-8") as read:
        text = read.read().replace('<script type="module" src="korpometer.js">', '<script type="module" src="floor.js">')
    with open(page, "w", encoding="utf-8") as written:
        written.write(text)


def ready_after(browser, address):
    browser.get(address + "index.html")
    return web_window.wait_for(lambda: browser.execute_script("return window.readyAt"), timeout=30, what="ready")


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    with tempfile.TemporaryDirectory() as plain, web_window.Site(site) as korpometer, web_window.Site(plain) as bare:
        floor(site, plain)
        browser = web_window.chromium()
        try:
            browser.execute_cdp_cmd("Network.enable", {})
            browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            browser.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_READY})
            times = {"a: Korpometer": [], "b: plain page": []}
            ready_after(browser, korpometer.address)  # the browser's own start-up, not counted
            for _ in range(runs):
                times["a: Korpometer"].append(ready_after(browser, korpometer.address))
                times["b: plain page"].append(ready_after(browser, bare.address))
        finally:
            browser.quit()
    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print(f"{name:16} median {medians[name]:6.1f} ms  (min {min(values):.1f}, max {max(values):.1f}) over {runs} loads")
    print(f"a/b {medians['a: Korpometer'] / medians['b: plain page']:.2f}")
    total = 0
    for name in ("korpometer_web.wasm", "korpometer_web.js", "korpometer.js"):
        with open(os.path.join(site, name), "rb") as file:
            data = file.read()
        packed = len(gzip.compress(data, 9))
        total += packed
        print(f"{name:20} {len(data) / 1024:6.1f} KiB, gzip -9 {packed / 1024:5.1f} KiB")
    print(f"compressed in all   {total / 1024:6.1f} KiB")


if __name__ == "__main__":
    main()
