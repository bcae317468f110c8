# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's start-up side by side in headless Chromium: navigation to ready (the module
instantiated, the focus on Berechnen) for Korpometer's page (a), and for the same page with no
module (b, the floor: the same page, stylesheets, Content-Security-Policy and pictures without the
library's bytes, its one script putting the focus on Berechnen), alternated N times, every
file fetched from the server each time (no cache, no service worker). Twice: in a warm renderer
(one tab, navigated again and again) and on a first visit in a fresh renderer (each load in a
new tab). Prints the medians, the ratios a/b and the size of the page and its script (the page
carrying the library), plain and compressed (gzip -9).

    PYTHONPATH=tests /usr/bin/python3 bench/web/startup.py build/web/web/site [N]"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile

from drivers.web.chromium import chromium
from drivers.web.page import Site, quit_browser
from drivers.waiting import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import library_in_page  # noqa: E402 (the page's writer, beside the page's sources)

# When the page says it is ready, measured from the navigation's start, for either page.
WATCH_READY = ("new MutationObserver((changes, watcher) => { if (document.documentElement.dataset.ready !== undefined) "
               "{ window.readyAt = performance.now(); watcher.disconnect(); } })"
               ".observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });")
FLOOR_SCRIPT = ("document.getElementById('Button1').focus(); document.documentElement.dataset.ready = '';\n")


def floor(site, folder):
    """The same page and pictures, without the library, with a script that only puts the focus on
    Berechnen."""
    for name in os.listdir(site):
        if not name.startswith("korpometer") and name != "sw.js":
            shutil.copy(os.path.join(site, name), folder)
    with open(os.path.join(folder, "floor.js"), "w") as script:
        script.write(FLOOR_SCRIPT)
    page = os.path.join(folder, "index.html")
    with open(page, encoding="utf-8") as read:
        text = read.read()
    text = text.replace('<script type="module" src="korpometer.js">', '<script type="module" src="floor.js">')
    text = library_in_page.without_library(text)
    if "floor.js" not in text:
        raise SystemExit("startup.py: the page no longer names its script as this floor expects")
    with open(page, "w", encoding="utf-8") as written:
        written.write(text)


def uncached(browser):
    """Every file from the server, the page's service worker left out, the ready time watched."""
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    browser.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_READY})


def ready_after(browser, address):
    browser.get(address + "index.html")
    return wait_for(lambda: browser.execute_script("return window.readyAt"), timeout=30, what="ready")


def in_a_new_tab(browser, address):
    """A first visit: the page loaded in a tab of its own, and so in a renderer of its own."""
    home = browser.current_window_handle
    browser.switch_to.new_window("tab")
    try:
        uncached(browser)
        return ready_after(browser, address)
    finally:
        browser.close()
        browser.switch_to.window(home)


def measure(runs, pages, load):
    times = {name: [] for name in pages}
    for _ in range(runs):
        for name, address in pages.items():
            times[name].append(load(address))
    return times


def report(title, times, runs):
    medians = {name: statistics.median(values) for name, values in times.items()}
    print(title)
    for name, values in times.items():
        print(f"  {name:16} median {medians[name]:6.1f} ms  (min {min(values):.1f}, max {max(values):.1f}) over {runs} loads")
    first, second = medians.values()
    print(f"  a/b {first / second:.2f}")


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    with tempfile.TemporaryDirectory() as plain, Site(site) as korpometer, Site(plain) as bare:
        floor(site, plain)
        pages = {"a: Korpometer": korpometer.address, "b: floor": bare.address}
        browser = chromium()
        try:
            uncached(browser)
            ready_after(browser, korpometer.address)  # the browser's own start-up, not counted
            warm = measure(runs, pages, lambda address: ready_after(browser, address))
            fresh = measure(runs, pages, lambda address: in_a_new_tab(browser, address))
        finally:
            quit_browser(browser)
    report("warm renderer (one tab):", warm, runs)
    report("first visit, fresh renderer (a new tab each):", fresh, runs)
    total = 0
    for name in ("index.html", "korpometer.js"):
        with open(os.path.join(site, name), "rb") as file:
            data = file.read()
        packed = len(gzip.compress(data, 9))
        total += packed
        print(f"{name:20} {len(data) / 1024:6.1f} KiB, gzip -9 {packed / 1024:5.1f} KiB")
    print(f"compressed in all   {total / 1024:6.1f} KiB")


if __name__ == "__main__":
    main()
