# SPDX-License-Identifier: GPL-3.0-or-later
"""Korpometer's page in WebKit, the engine of Safari, driven with WebDriver's actions (real input,
as a user's). Needs Debian's WebKitGTK MiniBrowser and its WebDriver, python3-selenium and an X
server."""

import inspect

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from drivers.web.page import ROLES, BrowserPage

def webkit():
    """WebKit, the engine of Safari, as Debian gives it: WebKitGTK's MiniBrowser driven by
    WebKitWebDriver, on the X server DISPLAY names (it has no headless mode), in the environment
    (the locale) the test process was started with."""
    options = webdriver.WebKitGTKOptions()
    options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    options.add_argument("--automation")
    # Selenium 4.8 (Debian 12) takes the driver's path itself, 4.24 (Debian 13) in a Service.
    if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        from selenium.webdriver.webkitgtk.service import Service as WebKitService
        return webdriver.WebKitGTK(options=options, service=WebKitService(executable_path="/usr/bin/WebKitWebDriver"))
    return webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)


class WebKitKorpometer(BrowserPage):
    """The page in WebKit, driven with WebDriver's actions (real input, as a user's) and read
    back by WebDriver's computed role and accessible name of each control. WebKitWebDriver gives
    the left and the right button; the middle button and the wheel it cannot give."""

    GONE = (WebDriverException,)

    def element(self, control):
        name, roles = self.table.name(control), ROLES[self.table.controls[control]["kind"]]
        found = [e for e in self.browser.find_elements(By.CSS_SELECTOR, "#Form1 > *")
                 if e.aria_role in roles and e.accessible_name == name]
        if not found:
            raise LookupError(f"{control}: no {' or '.join(roles)} named {name!r}")
        return found[0]

    def click(self, control, button=1, repeat=1):
        """Clicks on the middle of a control with the left (1) or the right (3) button."""
        if button not in (1, 3):
            raise NotImplementedError(f"WebKitWebDriver gives no button {button}")
        actions = ActionChains(self.browser)
        for _ in range(repeat):
            if button == 1:
                actions.click(self.element(control))
            else:
                actions.context_click(self.element(control))
        actions.perform()

    def click_arrow(self, up):
        """A click on the middle of the spinner's upper (up) or lower (down) half."""
        spinner = self.element(self.table.of_kind("UpDown")[0])
        ActionChains(self.browser).move_to_element_with_offset(spinner, 0, -spinner.rect["height"] / 4 if up else
                                                               spinner.rect["height"] / 4).click().perform()

    def _chord(self, held, key):
        actions = ActionChains(self.browser)
        for modifier in held:
            actions.key_down(modifier.webdriver)
        actions.send_keys(key.webdriver)
        for modifier in reversed(held):
            actions.key_up(modifier.webdriver)
        actions.perform()

    def type(self, text):
        ActionChains(self.browser).send_keys(text).perform()
