# SPDX-License-Identifier: GPL-3.0-or-later
"""korpometer.exe under Wine on Xvfb, driven with real X input: the scenarios every window shares
(tests/scenarios), and what only the Windows window is tested for: the message box's own text and
button, the spinner's clicks over a table of heights, the comma under a German locale, how a
screen reader meets it over MSAA, a failing start, planted DLLs and the program's properties.
Name a suite to run it alone:

    e2e_test.py Calculation"""

import os
import shutil
import tempfile
import unittest

import scenarios
from drivers.wine_window import WineKorpometer, file_properties, wait_for
from scenarios.pixels import commonest, contrast, pixels, settled_screenshot

PROGRAM = os.environ["KORPOMETER_EXE"]
PROBE = os.environ["WINDOW_PROBE"]
SESSION = os.environ["WINE_SESSION"]
SCREENSHOT = os.environ.get("KORPOMETER_SCREENSHOT", "korpometer-windows-70kg-175cm.png")
MESSAGE = "Du musst eine Zahl eingeben!"


class WindowsProgramTestCase(unittest.TestCase):
    locale = "en_US.UTF-8"

    def setUp(self):
        self.app = self.enterContext(WineKorpometer(PROGRAM, PROBE, SESSION, {"LC_ALL": self.locale}))
        self.window = self.app.table


class Calculation(scenarios.Calculation, WindowsProgramTestCase):
    def test_typed_weight_and_height_give_the_result_line_drawn_as_shown(self):
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.app.xdotool("mousemove", 0, 0)
        self.app.screenshot(SCREENSHOT)

    def test_the_message_says_what_is_wrong_and_the_focus_comes_back(self):
        self.app.click("Button1")
        box = wait_for(self.app.message_box, what="the message box")
        self.assertEqual([c.text for c in box.named("Static") if c.text], [MESSAGE])
        self.assertEqual([c.text for c in box.named("Button")], ["&OK"])
        self.app.dismiss_message()
        self.focus_becomes("Button1")


class Spinner(scenarios.Spinner, WindowsProgramTestCase):
    # In order, each from where the last left the spinner; the comma groups digits here.
    CLICKS = [("abc", True, "141"), ("175", True, "176"), ("250", True, "200"), ("200", True, "200"),
              ("40000", True, "200"), ("150,5", True, "200"), ("175", False, "174"), ("12", False, "140")]

    def test_each_click_on_an_arrow_steps_once(self):
        for before, up, after in self.CLICKS:
            with self.subTest(before=before, up=up):
                self.app.type_into("Edit2", before)
                self.app.click(self.app.arrow(up))
                self.height_becomes(after)


class GermanSpinner(scenarios.Scenario, WindowsProgramTestCase):
    locale = "de_DE.UTF-8"

    def test_a_comma_is_no_digit_where_the_period_groups(self):
        self.app.type_into("Edit2", "150,5")
        self.app.click(self.app.arrow(up=True))
        self.height_becomes("141")


class Accessibility(scenarios.Accessibility, WindowsProgramTestCase):
    """What a screen reader reads and does over MSAA, from another process, as screen readers do."""
    GRAPHIC, STATIC_TEXT, TEXT, PUSH_BUTTON, SPIN_BUTTON = 0x28, 0x29, 0x2A, 0x2B, 0x34
    DECIMAL = "."  # en_US

    def accessible(self, name):
        return next(c for c in self.app.accessible() if c.name == self.window.name(name))

    def test_each_control_has_the_role_and_value_a_screen_reader_expects(self):
        self.assertEqual(self.accessible("Image1").role, self.GRAPHIC)
        self.assertEqual((self.accessible("Edit1").role, self.accessible("Edit1").value), (self.TEXT, ""))
        self.assertEqual(self.accessible("Edit2").value, "140")

    def test_the_spinner_is_a_spin_button_with_its_value_range_and_two_buttons(self):
        spinner = self.accessible("UpDown1")
        self.assertEqual((spinner.kind, spinner.role, spinner.value, spinner.description),
                         ("TUpDown", self.SPIN_BUTTON, "140", self.window.description("UpDown1")))
        # Each button found where it says it is, as a screen reader following the pointer finds it.
        self.assertEqual(spinner.children, [(1, self.PUSH_BUTTON, "Increase", "Press", 1),
                                            (2, self.PUSH_BUTTON, "Decrease", "Press", 2)])

    def test_pressing_the_buttons_steps_and_each_step_is_heard(self):
        self.app.listen(8000)
        for heard, button in enumerate((1, 1, 2), start=1):
            self.app.press_accessible("TUpDown", button)
            self.app.hears(heard, "TUpDown")
            self.app.hears(heard, "Edit")
        self.height_becomes("141")
        self.assertEqual(self.accessible("UpDown1").value, "141")
        # From the spinner and from the box, whose value is the height too.
        heard = self.app.heard()
        for kind in ("TUpDown", "Edit"):
            self.assertEqual([event for event in heard if event[1] == kind],
                             [("valuechange", kind, value, "0") for value in ("141", "142", "141")])

    def test_each_step_by_key_is_heard_from_the_focused_height_box(self):
        self.app.click("Edit2")
        self.app.listen(8000)
        for heard, key in enumerate(("Up", "Up", "Down"), start=1):
            self.app.key(key)
            self.app.hears(heard, "Edit")
        heard = [event for event in self.app.heard() if event[1] == "Edit"]
        self.assertEqual(heard, [("valuechange", "Edit", value, "1") for value in ("141", "142", "141")])

    def test_each_result_is_announced_once_and_a_failure_not(self):
        self.app.listen(10000)
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.app.click("Button1")
        self.app.type_into("Edit1", "abc")
        self.berechnen_expecting_the_message()
        announced = ("liveregionchanged", "Static", scenarios.RESULT_70_175, self.guidance_70_175())
        self.assertEqual([event for event in self.app.heard() if event[0] == "liveregionchanged"], [announced] * 2)


class Keyboard(scenarios.Keyboard, WindowsProgramTestCase):
    pass


class BerechnenFace(scenarios.BerechnenFace, WindowsProgramTestCase):
    """Drawn by the window itself, so its other states are the window's to show too."""
    look = "windows"

    def shot(self, state):
        folder = os.path.dirname(os.path.abspath(SCREENSHOT))
        return settled_screenshot(self.app, f"{folder}/korpometer-windows-berechnen-{state}.png")

    def face_in(self, screenshot):
        x, y, width, height = self.app.place("Button1")
        inside = pixels(screenshot, x + 5, y + 5, width - 10, height - 10)
        return commonest(inside)

    def test_the_pointer_over_it_and_pressing_it_show(self):
        self.app.xdotool("mousemove", 0, 0)
        plain = self.shot("plain")
        self.app.hover("Button1")
        hot = self.shot("hot")
        self.app.xdotool("mousedown", 1)
        pressed = self.shot("pressed")
        self.app.xdotool("mousemove", 0, 0, "mouseup", 1)  # let go off the button: no click
        self.assertEqual(self.face_in(plain), (255, 0, 0))
        self.assertEqual(self.face_in(hot), (255, 63, 63))  # a quarter of the way to white
        x, y, width, height = self.app.place("Button1")
        edge = (x, y, width, height)
        changed = sum(1 for a, b in zip(pixels(plain, *edge), pixels(pressed, *edge)) if contrast(a, b) >= 3)
        self.assertGreaterEqual(changed, width + height, "pressing it hardly shows")
        self.assertEqual(self.app.result_line(), "")


class Exit(scenarios.Exit, WindowsProgramTestCase):
    pass


class FailingStart(unittest.TestCase):
    """Where Windows refuses the program a window, the user is told so and the program ends."""

    def test_a_refused_window_class_is_told_and_ends_the_program_with_1(self):
        program = WineKorpometer(os.environ["PLANTED_FAILURE_EXE"], PROBE, SESSION, {"LC_ALL": "en_US.UTF-8"})
        program.launch()
        self.addCleanup(program.__exit__)
        message = wait_for(lambda: next((w for w in program.windows() if w.named("Button")), None),
                           timeout=60, what="the message")
        texts = [c.text for c in message.named("Static") if c.text]
        self.assertEqual(len(texts), 1)
        self.assertIn("Korpometer kann nicht starten: RegisterClassExW(TForm1) ist fehlgeschlagen", texts[0])
        program.close_box()
        self.assertEqual(program.wait_exit(), 1)


class PlantedDlls(unittest.TestCase):
    """Unpacked into Downloads, where a web page can drop any file: DLLs planted beside the program
    under the names of the system DLLs it loads are not loaded, also where the search looks in the
    program's folder first, as Windows does for DLLs that are not KnownDLLs (Wine, told to prefer
    DLLs found there for those names)."""

    def test_dlls_beside_the_program_are_not_loaded_even_when_a_screen_reader_asks(self):
        folder = tempfile.mkdtemp(prefix="korpometer-downloads-")
        self.addCleanup(shutil.rmtree, folder)
        shutil.copy(PROGRAM, folder)
        planted = os.environ["PLANTED_DLLS"].split(",")
        for dll in planted:
            shutil.copy(dll, folder)
        program = WineKorpometer(os.path.join(folder, os.path.basename(PROGRAM)), PROBE, SESSION,
                                 {"LC_ALL": "en_US.UTF-8", "WINEDLLOVERRIDES": "oleacc,uxtheme=n,b"})
        with program as app:
            self.assertIn(app.table.name("Edit1"), [c.name for c in app.accessible()])  # a screen reader asked
        self.assertEqual([name for name in os.listdir(folder) if name.endswith(".loaded")], [])


class Properties(unittest.TestCase):
    """What Windows shows in the properties of korpometer.exe, read as Explorer reads it."""

    def test_the_version_resource_names_the_program_and_its_version(self):
        properties = file_properties(PROGRAM, PROBE, SESSION)
        version = os.environ["KORPOMETER_VERSION"]
        self.assertEqual(properties["fixed"], (version + ".0", version + ".0"))
        self.assertEqual(properties["language"], "040704b0")  # German (Germany), Unicode
        self.assertEqual(properties["ProductName"], "Korpometer")
        self.assertEqual((properties["FileVersion"], properties["ProductVersion"]), (version, version))
        self.assertEqual(properties["FileDescription"], "Korpometer: Body-Mass-Index aus Gewicht und Größe")
        self.assertEqual(properties["OriginalFilename"], "korpometer.exe")
        self.assertIn("GPL", properties["LegalCopyright"])


if __name__ == "__main__":
    unittest.main()
