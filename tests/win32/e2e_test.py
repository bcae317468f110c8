# SPDX-License-Identifier: GPL-3.0-or-later
"""korpometer.exe under Wine on Xvfb, driven with real X input: its window, a calculation, the
message for a missing number, the height spinner, the keyboard alone, and ending it."""

import json
import os
import shutil
import tempfile
import time
import unittest

from wine_program import WineKorpometer, file_properties, wait_for

PROGRAM = os.environ["KORPOMETER_EXE"]
PROBE = os.environ["WINDOW_PROBE"]
SESSION = os.environ["WINE_SESSION"]
SCREENSHOT = os.environ.get("KORPOMETER_SCREENSHOT", "korpometer-windows-70kg-175cm.png")
MESSAGE = "Du musst eine Zahl eingeben!"


class WindowsProgramTestCase(unittest.TestCase):
    locale = "en_US.UTF-8"

    def setUp(self):
        self.app = self.enterContext(WineKorpometer(PROGRAM, PROBE, SESSION, {"LC_ALL": self.locale}))

    def result_line_becomes(self, expected):
        wait_for(lambda: self.app.result_line().text == expected, what=f"the result line {expected!r}")

    def height_becomes(self, expected):
        wait_for(lambda: self.app.height() == expected, timeout=5, what=f"height {expected}")

    def calculate(self, weight, height):
        weight_box, height_box = self.app.boxes()
        self.app.type_into(weight_box, weight)
        self.app.type_into(height_box, height)
        self.app.click(self.app.button("Berechnen"))

    def berechnen_expecting_the_message(self):
        self.app.click(self.app.button("Berechnen"))
        box = wait_for(self.app.message_box, what="the message box")
        self.app.key("Return")
        wait_for(lambda: self.app.message_box() is None, what="the message box to close")
        self.app.give_keyboard_focus()
        return box


class Window(WindowsProgramTestCase):
    def test_opens_where_and_as_large_as_laid_out_with_the_focus_on_berechnen(self):
        window = self.app.main_window()
        self.assertEqual((window.left, window.top, window.width, window.height), (743, 269, 462, 300))
        self.assertEqual([c.text for c in window.controls if c.focused], ["Berechnen"])

    def test_tab_goes_from_berechnen_through_the_boxes_to_beenden_and_past_the_spinner(self):
        for expected in ("", "140", "Beenden", "Berechnen"):  # weight box, height box, ...
            self.app.key("Tab")
            wait_for(lambda: [c.text for c in self.app.main_window().controls if c.focused] == [expected],
                     timeout=5, what=f"the focus on {expected!r}")

    def test_typed_weight_and_height_give_the_result_line_drawn_as_shown(self):
        self.calculate("70", "175")
        self.result_line_becomes("Dein BMI beträgt: 23")
        self.app.xdotool("mousemove", 0, 0)
        self.app.screenshot(SCREENSHOT)

    def test_empty_weight_brings_the_message_and_the_focus_comes_back(self):
        box = self.berechnen_expecting_the_message()
        self.assertEqual([c.text for c in box.named("Static") if c.text], [MESSAGE])
        self.assertEqual([c.text for c in box.named("Button")], ["&OK"])
        self.assertEqual(self.app.result_line().text, "")
        wait_for(lambda: [c.text for c in self.app.main_window().controls if c.focused] == ["Berechnen"],
                 what="the focus back on Berechnen")

    def test_a_failed_calculation_leaves_the_last_result_and_the_pointer_clears_it(self):
        self.calculate("70", "175")
        self.result_line_becomes("Dein BMI beträgt: 23")
        self.app.type_into(self.app.boxes()[1], "0")
        self.berechnen_expecting_the_message()
        self.assertEqual(self.app.result_line().text, "Dein BMI beträgt: 23")
        self.app.xdotool("mousemove", 0, 0)
        self.app.xdotool("mousemove", *self.app.screen_point(self.app.boxes()[0]))
        self.result_line_becomes("")


class Spinner(WindowsProgramTestCase):
    # In order, each from where the last left the spinner; the comma groups digits here.
    CLICKS = [("abc", True, "141"), ("175", True, "176"), ("250", True, "200"), ("200", True, "200"),
              ("40000", True, "200"), ("150,5", True, "200"), ("175", False, "174"), ("12", False, "140")]

    def test_each_click_on_an_arrow_steps_once(self):
        for before, up, after in self.CLICKS:
            with self.subTest(before=before, up=up):
                self.app.type_into(self.app.boxes()[1], before)
                self.app.click(self.app.arrow(up))
                self.height_becomes(after)

    def test_up_key_and_wheel_step_and_the_wheel_whatever_the_focus(self):
        weight_box, height_box = self.app.boxes()
        self.app.click(self.app.screen_point(height_box))
        self.app.key("Up")
        self.height_becomes("141")
        self.app.click(self.app.screen_point(weight_box))
        self.app.click(self.app.screen_point(height_box), button=4)
        self.height_becomes("142")
        self.app.click(self.app.screen_point(height_box), button=5)
        self.height_becomes("141")
        self.assertEqual(self.app.boxes()[0].text, "")

    # Steps come at 300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800 and 1900 ms after the
    # press: ten in two seconds where timing is exact, fewer where the machine is loaded.
    def test_holding_the_up_arrow_repeats_faster_and_faster(self):
        x, y = self.app.arrow(up=True)
        self.app.xdotool("mousemove", x, y, "mousedown", 1)
        time.sleep(2.0)
        self.app.xdotool("mousemove", x, y + 100, "mouseup", 1)  # released off the arrow: no step
        time.sleep(0.3)
        steps = int(self.app.height()) - 140
        self.assertGreaterEqual(steps, 5)
        self.assertLessEqual(steps, 12)


class GermanSpinner(WindowsProgramTestCase):
    locale = "de_DE.UTF-8"

    def test_a_comma_is_no_digit_where_the_period_groups(self):
        self.app.type_into(self.app.boxes()[1], "150,5")
        self.app.click(self.app.arrow(up=True))
        self.height_becomes("141")


class Accessibility(WindowsProgramTestCase):
    """What a screen reader reads and does over MSAA, from another process, as screen readers do."""
    GRAPHIC, STATIC_TEXT, TEXT, PUSH_BUTTON, SPIN_BUTTON = 0x28, 0x29, 0x2A, 0x2B, 0x34
    GUIDANCE = ("BMI 22.9: Normalgewicht. Normalgewicht bei 175 cm: 56.7 bis 76.3 kg. "
                "Gilt für Erwachsene.")

    def control(self, kind, name=None):
        return next(c for c in self.app.accessible() if c.kind == kind and (name is None or c.name == name))

    def test_every_control_says_the_name_and_description_the_window_definition_gives_it(self):
        # The table both windows' tests check, written from the window definition.
        described = {c.name: c.description for c in self.app.accessible()}
        with open(os.environ["KORPOMETER_ACCESSIBILITY"], encoding="utf-8") as table:
            for entry in json.load(table):
                with self.subTest(entry["control"]):
                    self.assertIn(entry["name"], described)
                    if "description" in entry:
                        self.assertEqual(described[entry["name"]], entry["description"])

    def test_the_controls_are_named_as_the_window_definition_names_them(self):
        self.assertEqual(self.control("Static", "Waage").role, self.GRAPHIC)
        weight = self.control("Edit", "Gewicht in kg")
        height = self.control("Edit", "Größe in cm")
        self.assertEqual((weight.role, weight.value), (self.TEXT, ""))
        # The box tells the height's range as the spinner does.
        self.assertEqual((height.value, height.description), ("140", self.control("TUpDown").description))

    def test_the_spinner_is_a_spin_button_with_its_value_range_and_two_buttons(self):
        spinner = self.control("TUpDown")
        self.assertEqual((spinner.role, spinner.name, spinner.value, spinner.description),
                         (self.SPIN_BUTTON, "Größe ändern", "140", "Von 140 bis 200 cm"))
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
        self.assertEqual(self.control("TUpDown").value, "141")
        # From the spinner and from the box, whose value is the height too.
        heard = self.app.heard()
        for kind in ("TUpDown", "Edit"):
            self.assertEqual([event for event in heard if event[1] == kind],
                             [("valuechange", kind, value, "0") for value in ("141", "142", "141")])

    def test_each_step_by_key_is_heard_from_the_focused_height_box(self):
        _, height_box = self.app.boxes()
        self.app.click(self.app.screen_point(height_box))
        self.app.listen(8000)
        for heard, key in enumerate(("Up", "Up", "Down"), start=1):
            self.app.key(key)
            self.app.hears(heard, "Edit")
        heard = [event for event in self.app.heard() if event[1] == "Edit"]
        self.assertEqual(heard, [("valuechange", "Edit", value, "1") for value in ("141", "142", "141")])

    def test_the_result_line_says_what_it_means(self):
        self.calculate("70", "175")
        self.result_line_becomes("Dein BMI beträgt: 23")
        line = self.control("Static", "Dein BMI beträgt: 23")
        self.assertEqual(line.description, self.GUIDANCE)

    def test_each_result_is_announced_once_and_a_failure_not(self):
        self.app.listen(10000)
        self.calculate("70", "175")
        self.result_line_becomes("Dein BMI beträgt: 23")
        self.app.click(self.app.button("Berechnen"))
        weight_box, _ = self.app.boxes()
        self.app.type_into(weight_box, "abc")
        self.berechnen_expecting_the_message()
        announced = ("liveregionchanged", "Static", "Dein BMI beträgt: 23", self.GUIDANCE)
        self.assertEqual([event for event in self.app.heard() if event[0] == "liveregionchanged"], [announced] * 2)


class Keyboard(WindowsProgramTestCase):
    """Keys alone, the focus starting on Berechnen: Return or keypad Enter press the focused
    button, and in the boxes they do nothing."""

    def type_the_typical_figures(self):
        self.app.key("Tab")
        self.app.xdotool("type", "--delay", 40, "70")
        self.app.key("Tab")  # the height's 140 selected
        self.app.xdotool("type", "--delay", 40, "175")

    def calculate_pressing(self, key):
        self.type_the_typical_figures()
        self.app.key("shift+Tab", "shift+Tab", key)
        self.result_line_becomes("Dein BMI beträgt: 23")

    def test_return_on_berechnen_calculates(self):
        self.calculate_pressing("Return")

    def test_keypad_enter_on_berechnen_calculates(self):
        self.calculate_pressing("KP_Enter")

    def test_return_in_the_boxes_does_not_calculate(self):
        self.type_the_typical_figures()
        # A digit typed after the keys shows they have arrived; the result line shows what they did.
        self.app.key("Return", "KP_Enter", "End")
        self.app.xdotool("type", "--delay", 40, "0")
        self.height_becomes("1750")
        self.app.key("shift+Tab", "Return", "KP_Enter", "End")
        self.app.xdotool("type", "--delay", 40, "0")
        wait_for(lambda: self.app.boxes()[0].text == "700", timeout=5, what="the weight 700")
        self.assertEqual(self.app.result_line().text, "")

    def test_return_on_beenden_ends_the_program_with_0(self):
        self.app.key("shift+Tab", "Return")
        self.assertEqual(self.app.wait_exit(), 0)


class Exit(WindowsProgramTestCase):
    def test_beenden_ends_the_program_with_0(self):
        self.app.click(self.app.button("Beenden"))
        self.assertEqual(self.app.wait_exit(), 0)

    def test_the_close_box_ends_the_program_with_0(self):
        self.app.close_box()
        self.assertEqual(self.app.wait_exit(), 0)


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
            self.assertIn("Gewicht in kg", [c.name for c in app.accessible()])  # a screen reader asked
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
