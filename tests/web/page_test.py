# SPDX-License-Identifier: GPL-3.0-or-later
"""What only the web window has: it starts with the network gone once it has been opened, the
browser offers to install it as an app, it asks for nothing but its own files and keeps nothing
of the user's, its Content-Security-Policy is never broken, it reads the separators of a new
browser language, a desktop window too narrow for it lays it out as a phone does, and on a dense
screen (a device scale factor of 2) it is twice as large with the sharp picture."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

import scenarios
from drivers.web.chromium import ChromiumKorpometer, chromium
from drivers.web.page import Site, quit_browser
from drivers.waiting import wait_for
from scenarios.pixels import pixels
from page_from_definition import TARGET

SITE = os.environ["KORPOMETER_WEB_SITE"]
# Every violation of the page's Content-Security-Policy, gathered from before its first script.
GATHER_VIOLATIONS = ("window.violations = []; document.addEventListener('securitypolicyviolation', "
                     "(event) => window.violations.push(event.violatedDirective + ' ' + event.blockedURI));")


class Page(unittest.TestCase):
    scale = 1
    folder = SITE
    before_load = ""  # a script of the test's, run before the page's own

    def setUp(self):
        self.site = self.enterContext(Site(self.folder))
        self.browser = chromium(scale=self.scale)
        self.addCleanup(quit_browser, self.browser)
        self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": GATHER_VIOLATIONS + self.before_load})
        self.app = self.enterContext(ChromiumKorpometer(self.site.address, self.browser))

    def kept_for_offline(self):
        """Whether the page's service worker runs and has kept its files."""
        return self.browser.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready"
            ".then(() => caches.keys()).then((names) => done(names.length > 0 && !!navigator.serviceWorker.controller))"
            ".catch(() => done(false));")


class Offline(Page):
    def test_it_starts_and_calculates_with_the_network_gone_after_the_first_visit(self):
        wait_for(self.kept_for_offline, timeout=30, what="the page's files kept for offline use")
        self.site.stop()
        self.browser.refresh()
        wait_for(self.app.ready, timeout=30, what="the page ready without the network")
        self.app.type_into("Edit1", "70")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == scenarios.RESULT_70_175, what="the result line")
        # Every file of the page is there to be had, the pictures for a dense screen among them.
        files = sorted(name for name in os.listdir(SITE) if name != "sw.js")
        self.assertEqual(self.browser.execute_async_script(
            "const [files, done] = arguments; Promise.all(files.map((file) => fetch(file).then((r) => r.ok, () => false)))"
            ".then((found) => done(files.filter((file, i) => !found[i])));", files), [])
        # From an address with a query too, as a link or a home screen's shortcut may add one.
        self.browser.get(f"{self.site.address}?from=a-link")
        wait_for(self.app.ready, timeout=30, what="the page ready from an address with a query")


class Update(Page):
    """A returning visitor gets a new build: the page's folder is served from a copy, whose files
    the browser's own cache may take as fresh for a long while (they were last changed years
    ago, and the server says nothing of caching), and a changed build is then served there."""

    def setUp(self):
        copy = tempfile.TemporaryDirectory(prefix="korpometer-site-")
        self.addCleanup(copy.cleanup)
        self.folder = os.path.join(copy.name, "site")
        shutil.copytree(SITE, self.folder)
        for file in os.listdir(self.folder):
            os.utime(os.path.join(self.folder, file), (1577836800, 1577836800))  # 2020-01-01
        super().setUp()

    def serve_a_changed_build(self):
        """A build whose shell differs, its service worker written as the build writes it."""
        with open(os.path.join(self.folder, "korpometer.js"), "a", encoding="utf-8") as shell:
            shell.write('document.documentElement.dataset.build = "changed";\n')
        source = os.environ["KORPOMETER_SOURCE"]
        subprocess.run(["cmake", f"-DSITE={self.folder}", f"-DKEPT={os.environ['KORPOMETER_WEB_KEPT']}",
                        f"-DTEMPLATE={source}/web/sw.js.in", "-P", f"{source}/web/WriteServiceWorker.cmake"], check=True)

    def kept_builds(self):
        return self.browser.execute_async_script("const done = arguments[0]; caches.keys().then(done);")

    def test_a_changed_build_runs_after_a_reload_or_two_and_then_offline(self):
        wait_for(self.kept_for_offline, timeout=30, what="the first build's files kept for offline use")
        first = self.kept_builds()
        self.serve_a_changed_build()
        for reload in (1, 2):
            self.browser.refresh()
            wait_for(self.app.ready, timeout=30, what=f"the page ready after reload {reload}")
            if self.browser.execute_script("return document.documentElement.dataset.build") == "changed":
                break
            # The reload found the new service worker: it keeps the new build, and the old one goes.
            wait_for(lambda: self.kept_builds() not in ([], first) and len(self.kept_builds()) == 1, timeout=30,
                     what="the changed build kept in place of the first")
        self.assertEqual(self.browser.execute_script("return document.documentElement.dataset.build"), "changed")
        self.site.stop()
        self.browser.refresh()
        wait_for(self.app.ready, timeout=30, what="the changed build ready without the network")
        self.assertEqual(self.browser.execute_script("return document.documentElement.dataset.build"), "changed")
        self.app.type_into("Edit1", "70")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == scenarios.RESULT_70_175, what="the result line")


class Installable(Page):
    def test_the_browser_can_install_it_as_an_app(self):
        wait_for(self.kept_for_offline, timeout=30, what="the page's service worker")
        self.assertEqual(self.app.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = self.app.cdp("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])

    def test_a_tab_shows_the_scale(self):
        # The tab's icon is the manifest's picture for any size, of the type it is served as.
        with open(os.path.join(SITE, "manifest.webmanifest"), encoding="utf-8") as file:
            scale = next(icon for icon in json.load(file)["icons"] if icon["sizes"] == "any")
        address, declared, served = self.browser.execute_async_script(
            "const done = arguments[0], link = document.querySelector('link[rel~=icon]');"
            "fetch(link.href).then((answer) => done([link.href, link.type, answer.headers.get('Content-Type')]));")
        self.assertEqual((os.path.basename(address), declared), (scale["src"], scale["type"]))
        self.assertEqual(served, declared)

    def test_a_phone_puts_it_on_its_home_screen(self):
        with open(os.path.join(SITE, "manifest.webmanifest"), encoding="utf-8") as file:
            manifest = json.load(file)
        self.assertTrue(manifest.get("theme_color"))
        pictures = {(icon["sizes"], icon.get("purpose", "any")): icon["src"] for icon in manifest["icons"]
                    if icon["type"] == "image/png"}
        self.assertEqual(sorted(pictures), [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")])
        for (sizes, _), source in pictures.items():
            self.assertEqual(png_size(source), tuple(int(side) for side in sizes.split("x")), source)
        # A shape cut from the maskable icon keeps the scale: all of it within the middle circle
        # of 80 % that every shape holds.
        side = 512
        drawn = pixels(os.path.join(SITE, pictures[("512x512", "maskable")]), 0, 0, side, side)
        outside = {drawn[y * side + x] for y in range(side) for x in range(side)
                   if (x + 0.5 - side / 2) ** 2 + (y + 0.5 - side / 2) ** 2 > (0.4 * side) ** 2}
        self.assertEqual(len(outside), 1, "the scale reaches beyond the safe zone")
        # iOS takes the page's own touch icon, 180 px, and fills what is transparent with black.
        touch = os.path.basename(self.app._script("return document.querySelector('link[rel=apple-touch-icon]').href"))
        self.assertEqual(png_size(touch), (180, 180))
        self.assertNotIn(png_colour_type(touch), (4, 6), "the touch icon has transparency")


def png_header(name):
    with open(os.path.join(SITE, name), "rb") as file:
        return file.read(26)


def png_size(name):
    header = png_header(name)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def png_colour_type(name):
    """PNG's colour type: 4 and 6 carry an alpha channel."""
    return png_header(name)[25]


class Private(Page):
    def test_it_asks_for_its_own_files_only_and_keeps_nothing_of_the_user(self):
        wait_for(self.kept_for_offline, timeout=30, what="the page's service worker")
        self.app.type_into("Edit1", "70")
        self.app.click("Button1")
        asked = self.browser.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name).concat([location.href]);")
        self.assertEqual([address for address in asked if not address.startswith(self.site.address)], [])
        self.assertEqual(self.browser.get_cookies(), [])
        self.assertEqual(self.browser.execute_script("return [localStorage.length, sessionStorage.length]"), [0, 0])
        self.assertEqual(self.browser.execute_async_script(
            "const done = arguments[0]; indexedDB.databases().then((found) => done(found.length));"), 0)

    def test_its_content_security_policy_is_never_broken(self):
        self.app.type_into("Edit1", "70")
        self.app.click("Button1")
        self.app.click("Edit1")
        self.app.type_into("Edit1", "")
        self.app.click("Button1")
        self.app.dismiss_message()
        self.assertEqual(self.browser.execute_script("return window.violations"), [])

    def test_its_content_security_policy_runs_no_script_written_into_it(self):
        # What an injection could write into the page never runs: only the page's own files do.
        injected = self.browser.execute_script(
            "const script = document.createElement('script'); script.textContent = 'window.injected = true';"
            "document.head.append(script); return window.injected === true;")
        self.assertFalse(injected)
        wait_for(lambda: self.browser.execute_script("return window.violations"), timeout=5, what="the refusal reported")
        self.assertEqual(self.browser.execute_script("return window.violations"), ["script-src-elem inline"])


class Language(Page):
    def test_a_new_browser_language_brings_its_separators(self):
        self.app.type_into("Edit1", "72,5")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 24", what="72,5 kg read in German")
        # The browser's language becomes English, and the browser says so to the page, as a change
        # in its settings does.
        agent = self.browser.execute_script("return navigator.userAgent")
        self.app.cdp("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage="en-US")
        self.browser.execute_script("window.dispatchEvent(new Event('languagechange'))")
        self.app.click("Button1")
        self.app.dismiss_message()  # 72,5 is no number in English
        self.app.type_into("Edit1", "72.5")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 24", what="72.5 kg read in English")


class LanguageWithoutSeparators(Page):
    # A browser language Intl knows nothing of, as "C" is: no separators, so the defaults.
    before_load = "Object.defineProperty(Navigator.prototype, 'language', { get: () => 'C' });"

    def test_the_default_separators_read_the_figures(self):
        self.app.type_into("Edit1", "72.5")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 24", what="72.5 kg read with the default separators")
        self.app.type_into("Edit1", "72,5")
        self.app.click("Button1")
        self.app.dismiss_message()


# Every crossing of the border between the page and the library, in order, from before the
# page's first script: each call into the library by its export's name, each call out as
# page.<name>.
COUNT_CROSSINGS = """
window.crossings = [];
const Instance = WebAssembly.Instance;
const counted = (name, call) => (...values) => { crossings.push(name); return call(...values); };
WebAssembly.Instance = function (module, imports) {
    const page = Object.fromEntries(Object.entries(imports.page).map(([name, call]) => [name, counted(`page.${name}`, call)]));
    const { exports } = new Instance(module, { ...imports, page });
    return { exports: Object.fromEntries(Object.entries(exports).map(
        ([name, value]) => [name, typeof value === "function" ? counted(name, value) : value])) };
};
"""


class Border(Page):
    """The border between page and library is crossed once for each of the page's events; what
    the library asks of the page (the repeat timer, the changing handler) is called out."""

    before_load = COUNT_CROSSINGS

    def crossings(self):
        return self.browser.execute_script("return crossings.splice(0);")

    def test_the_start_is_five_calls_the_first_focus_one(self):
        self.assertEqual(self.crossings(), ["_initialize", "korpometer_library", "korpometer_window_rules", "korpometer_texts",
                                            "korpometer_first_focus"])
        self.browser.execute_script("document.activeElement.blur(); window.dispatchEvent(new FocusEvent('focus'));")
        self.assertTrue(self.app.focused("Button1"))
        self.assertEqual(self.crossings(), ["korpometer_first_focus"])

    def test_a_click_on_an_arrow_is_one_call_for_its_press_and_one_for_its_release(self):
        table = self.app.table
        position = table.range(table.of_kind("UpDown")[0])[2]
        # The first step asks for the browser's separators, once.
        self.app.click(self.app.arrow(up=True))
        wait_for(lambda: self.app.text("Edit2") == str(position + 1), what="the first step")
        self.assertEqual(self.crossings().count("page.separators"), 1)
        for up, shown in ((True, position + 2), (False, position + 1)):
            self.app.click(self.app.arrow(up=up))
            wait_for(lambda: self.app.text("Edit2") == str(shown), what=f"the step to {shown}")
            self.assertEqual(self.crossings(), ["korpometer_pointer", "page.startRepeat",
                                                "korpometer_pointer", "page.stopRepeat", "page.changing"])


class NarrowWindow(Page):
    """A desktop browser window with a mouse, as wide as the window definition's client area or
    narrower."""

    def set_width(self, width):
        self.app.cdp("Emulation.setDeviceMetricsOverride", width=width, height=600, deviceScaleFactor=1, mobile=False)
        wait_for(lambda: self.app._script("return innerWidth") == width, what=f"a window {width} px wide")
        self.assertFalse(self.app._script("return matchMedia('(pointer: coarse)').matches"), "a mouse")

    def test_a_window_narrower_than_the_page_lays_it_out_as_a_phone_does(self):
        for width in (400, self.app.table.client_area[2] - 1):
            with self.subTest(width=width):
                self.set_width(width)
                self.assertEqual(self.app.beyond_the_screen(), [[], 0])
                for control in ("Button1", "Button2", "Edit1", "Edit2"):
                    self.assertGreaterEqual(self.app._rect(control)[2:], [TARGET, TARGET], control)
                self.app.click(self.app.arrow(up=True))
                wait_for(lambda: self.app.text("Edit2") == "141", what="a step by the upper arrow")
                self.app.click(self.app.arrow(up=False))
                wait_for(lambda: self.app.text("Edit2") == "140", what="a step by the lower arrow")

    def test_a_window_as_wide_as_the_page_keeps_every_control_where_the_definition_places_it(self):
        self.set_width(self.app.table.client_area[2])
        # Every control found by its name: all but the result line, which sizes itself to its text.
        for control in self.app.table.named():
            with self.subTest(control):
                self.assertEqual(self.app.place(control), self.app.table.place(control))


class DenseScreen(Page):
    scale = 2

    def test_twice_as_large_with_the_sharp_picture(self):
        shot = self.app.screenshot(os.path.join(os.path.dirname(os.environ["KORPOMETER_SCREENSHOT"]), "korpometer-web-dense.png"))
        with open(shot, "rb") as taken:
            header = taken.read(24)
        width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
        self.assertEqual((width, height), tuple(2 * side for side in self.app.table.client_area[2:]))
        self.assertTrue(self.app.call("Image1", "return element.currentSrc;").endswith("/scale@2x.png"))


if __name__ == "__main__":
    unittest.main()
