# SPDX-License-Identifier: GPL-3.0-or-later
"""What a user does with Korpometer and what a screen reader reads of it, written once for every
window. Each class is mixed into a test case of a window's own harness, which gives:

    self.app     a driver of the running program (the Qt window over X11 and AT-SPI, the
                 Windows window under Wine over MSAA, the web page in Chromium over the DevTools
                 protocol), finding controls by their names in the window definition (Edit1,
                 Button1, ...)
    self.window  the window definition as the build writes it (window_table.WindowTable)
    DECIMAL      the decimal separator of the locale the program runs under, where a
                 scenario reads a fraction

A driver offers: title(), geometry(), focused(control), activate(), click(control or point,
button), type_into(control, text), type(text), key(*keys), text(control), result_line(),
result_line_description(), hover(control), arrow(up), press(point) and release(point) of the
left button,
message_shown(), dismiss_message(), close_box(), wait_exit(), described(), screenshot(path) of
the window's client area and place(control) in it."""

import os
import time

from drivers.waiting import wait_for
from scenarios.pixels import commonest, contrast, pixels, settled_screenshot

RESULT_70_175 = "Dein BMI beträgt: 23"


class Scenario:
    def guidance_70_175(self):
        return (f"BMI 22{self.DECIMAL}9: Normalgewicht. Normalgewicht bei 175 cm: 56{self.DECIMAL}7 bis "
                f"76{self.DECIMAL}3 kg. Gilt für Erwachsene.")

    def screenshot_path(self, name):
        """Where a screenshot of the test's goes: beside the build's other ones."""
        folder = os.path.dirname(os.path.abspath(os.environ.get("KORPOMETER_SCREENSHOT", "x.png")))
        return f"{folder}/korpometer-{name}.png"

    def result_line_becomes(self, expected):
        wait_for(lambda: self.app.result_line() == expected, what=f"the result line {expected!r}")

    def height_becomes(self, expected):
        wait_for(lambda: self.app.text("Edit2") == expected, timeout=5, what=f"height {expected}")

    def focus_becomes(self, control):
        wait_for(lambda: self.app.focused(control), timeout=5, what=f"the focus on {control}")

    def calculate(self, weight, height):
        self.app.type_into("Edit1", weight)
        self.app.type_into("Edit2", height)
        self.app.click("Button1")

    def berechnen_expecting_the_message(self):
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message box")
        self.app.dismiss_message()


class Calculation(Scenario):
    def test_the_window_opens_titled_where_and_as_large_as_laid_out(self):
        self.assertEqual(self.app.geometry(), self.window.client_area)
        self.assertEqual(self.app.title(), self.window.title)

    def test_typed_weight_and_height_give_the_result_line(self):
        self.calculate("70", "175")
        self.result_line_becomes(RESULT_70_175)

    def test_empty_weight_at_start_brings_the_message_that_return_closes(self):
        self.berechnen_expecting_the_message()
        self.assertEqual(self.app.result_line(), "")

    def test_a_failed_calculation_leaves_the_last_result_and_the_pointer_clears_it(self):
        self.calculate("70", "175")
        self.result_line_becomes(RESULT_70_175)
        self.app.type_into("Edit2", "0")
        self.berechnen_expecting_the_message()
        self.assertEqual(self.app.result_line(), RESULT_70_175)
        self.app.hover("Edit1")
        self.result_line_becomes("")


class Spinner(Scenario):
    def test_click_key_and_wheel_each_step_once(self):
        self.app.click(self.app.arrow(up=True))
        self.height_becomes("141")
        self.app.click("Edit2")
        self.app.key("Up")
        self.height_becomes("142")
        self.app.click("Edit1")  # the wheel steps whichever box has the focus
        self.app.click("Edit2", button=4)
        self.height_becomes("143")
        self.app.click("Edit2", button=5)
        self.height_becomes("142")
        self.assertEqual(self.app.text("Edit1"), "")

    def height_reaches(self, height):
        """Waits for the height to reach at least `height`: when it was seen there."""
        wait_for(lambda: int(self.app.text("Edit2")) >= height, timeout=20, what=f"the height {height}")
        return time.monotonic()

    def test_holding_the_up_arrow_repeats_faster_and_faster(self):
        # Held, the arrow steps at 300, 575, 825, ... 1800, 1900 ms after the press and then every
        # 100 ms: its first ten steps take 190 ms each on average, the twenty after them 100 ms.
        # A repeat that never speeds up takes as long for either; a loaded machine, or a window
        # read back slowly, blurs both alike.
        x, y = self.app.arrow(up=True)
        pressed = time.monotonic()
        self.app.press((x, y))
        tenth = self.height_reaches(150)
        thirtieth = self.height_reaches(170)
        self.app.release((x, y + 100))  # released off the arrow: no step at release
        first, then = (tenth - pressed) / 10, (thirtieth - tenth) / 20
        self.assertGreater(first / then, 1.3, f"{first * 1000:.0f} ms a step at first, {then * 1000:.0f} ms after")
        time.sleep(0.3)  # the release has arrived
        reached = self.app.text("Edit2")
        time.sleep(0.3)  # a repeat still running would step every 100 ms
        self.assertEqual(self.app.text("Edit2"), reached)


class Keyboard(Scenario):
    """Keys alone, the focus starting on Berechnen: Tab through the window, type, press the
    focused button with Return or keypad Enter; in the boxes those keys do nothing."""

    def setUp(self):
        super().setUp()
        self.app.activate()

    def type_the_typical_figures(self):
        """Tab to the weight, type it, Tab to the height (its 140 selected), type it."""
        self.app.key("Tab")
        self.app.type("70")
        self.app.key("Tab")
        self.app.type("175")

    def calculate_pressing(self, key):
        self.type_the_typical_figures()
        self.app.key("shift+Tab", "shift+Tab", key)
        self.result_line_becomes(RESULT_70_175)

    def test_the_focus_starts_on_berechnen_and_tab_goes_through_the_boxes_to_beenden(self):
        self.focus_becomes("Button1")
        for control in ("Edit1", "Edit2", "Button2", "Button1"):
            self.app.key("Tab")
            self.focus_becomes(control)

    def test_return_on_berechnen_calculates(self):
        self.calculate_pressing("Return")

    def test_keypad_enter_on_berechnen_calculates(self):
        self.calculate_pressing("KP_Enter")

    def test_return_in_the_boxes_does_not_calculate(self):
        self.type_the_typical_figures()
        # A digit typed after the keys shows they have arrived; the result line shows what they did.
        self.app.key("Return", "KP_Enter", "End")
        self.app.type("0")
        self.height_becomes("1750")
        self.app.key("shift+Tab", "Return", "KP_Enter", "End")
        self.app.type("0")
        wait_for(lambda: self.app.text("Edit1") == "700", timeout=5, what="the weight 700")
        self.assertEqual(self.app.result_line(), "")

    def test_return_on_beenden_ends_the_program(self):
        self.app.key("shift+Tab", "Return")
        self.assertEqual(self.app.wait_exit(), 0)


class Exit(Scenario):
    def test_beenden_ends_the_program(self):
        self.app.click("Button2")
        self.assertEqual(self.app.wait_exit(), 0)

    def test_close_box_ends_the_program(self):
        self.app.close_box()
        self.assertEqual(self.app.wait_exit(), 0)


class Accessibility(Scenario):
    def test_every_control_says_the_name_and_description_the_window_definition_gives_it(self):
        described = self.app.described()
        for control, said in self.window.named().items():
            with self.subTest(control):
                self.assertEqual(described.get(said[0]), said[1])

    def test_the_result_line_says_what_it_means(self):
        self.calculate("70", "175")
        self.result_line_becomes(RESULT_70_175)
        self.assertEqual(self.app.result_line_description(), self.guidance_70_175())


class BerechnenFace(Scenario):
    """The text of "Berechnen" reads on its red face (WCAG AA: 4.5 : 1 at least) and its keyboard
    focus is plain to see (pixels at least one perimeter's worth that change by 3 : 1 or more when
    the focus arrives). `look` names the screenshots, kept beside the build's other ones."""
    look = "light"
    # Whether Berechnen shows the definition's red face; a high-contrast theme paints every face in
    # its own colours.
    definition_face = True

    def screenshots_of_the_focus_on_berechnen_and_then_not(self):
        self.app.activate()  # the focus starts on Berechnen
        self.focus_becomes("Button1")
        focused = settled_screenshot(self.app, self.screenshot_path(f"{self.look}-focus-on-berechnen"))
        self.app.key("Tab")
        self.focus_becomes("Edit1")
        return focused, settled_screenshot(self.app, self.screenshot_path(f"{self.look}-focus-on-weight"))

    def test_berechnen_text_reads_and_its_focus_shows(self):
        focused, unfocused = self.screenshots_of_the_focus_on_berechnen_and_then_not()
        x, y, width, height = self.app.place("Button1")
        inside = pixels(unfocused, x + 5, y + 5, width - 10, height - 10)
        face = commonest(inside)
        text = max(inside, key=lambda pixel: contrast(pixel, face))
        self.assertGreaterEqual(contrast(text, face), 4.5, f"text {text} on face {face}")
        if self.definition_face:
            self.assertGreater(face[0], 2 * max(face[1:]), f"the face {face} is not red")

        around = (x - 2, y - 2, width + 4, height + 4)
        changed = [contrast(a, b) for a, b in zip(pixels(focused, *around), pixels(unfocused, *around))]
        clear = sum(1 for ratio in changed if ratio >= 3)
        print(f"{self.look}: text on Berechnen {contrast(text, face):.1f} : 1; focus: {clear} pixels change by "
              f"3 : 1 or more (at least {2 * (width + height)} wanted)")
        self.assertGreaterEqual(clear, 2 * (width + height), f"only {clear} pixels change by 3 : 1 when the focus arrives")
