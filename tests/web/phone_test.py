# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on a phone, as Chromium's phone emulation shows it, driven with trusted touches: the
shared scenarios a phone can do (no wheel, no mouse pointer; the keyboard's an attached one) at 360 × 740 and 320 × 568 in
portrait and 740 × 360 in landscape, and what only a phone asks of it. Name a class to run it
alone:

    phone_test.py Portrait360.test_nothing_lies_beyond_the_screen"""

import os
import time
import unittest

import scenarios
from drivers.web.chromium import PhoneKorpometer, chromium
from drivers.web.page import Site, quit_browser
from drivers.waiting import wait_for
from page_from_definition import BOX_TEXT, TARGET, rows
from scenarios_test import PageKeyboard

SITE = os.environ["KORPOMETER_WEB_SITE"]
# The largest text size of a browser's own settings (Chromium's "very large"), in CSS pixels.
LARGEST_TEXT = 24


class PhoneTestCase:
    screen = (360, 740)
    DECIMAL = ","

    @classmethod
    def setUpClass(cls):
        cls.site = cls.enterClassContext(Site(SITE))

    def setUp(self):
        self.browser = chromium()
        self.addCleanup(quit_browser, self.browser)
        self.app = self.enterContext(PhoneKorpometer(self.site.address, self.browser, self.screen))
        self.window = self.app.table

    # --- the shared scenarios, where a phone meets them otherwise ------------------------------

    def test_the_window_opens_titled_where_and_as_large_as_laid_out(self):
        # A phone's screen holds the window as wide as it is, up to the window's own width.
        self.assertEqual(self.app.title(), self.window.title)
        left, top, width, height = self.app.geometry()
        self.assertEqual((left, top, width), (0, 0, min(self.screen[0], self.window.client_area[2])))

    def test_click_key_and_wheel_each_step_once(self):
        # A phone has no wheel: a tap on each arrow and the keys of an attached keyboard.
        self.app.click(self.app.arrow(up=True))
        self.height_becomes("141")
        self.app.click(self.app.arrow(up=False))
        self.height_becomes("140")
        self.app.click("Edit2")
        self.app.key("Up")
        self.height_becomes("141")

    # --- what only a phone asks ------------------------------------------------------------------

    def test_nothing_lies_beyond_the_screen(self):
        self.assertEqual(self.app.beyond_the_screen(), [[], 0])
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message")
        self.assertEqual(self.app.beyond_the_screen(), [[], 0])

    def test_the_controls_stand_in_the_definitions_reading_order(self):
        # The definition's rows, as the page writer finds them, but the result line, which stands
        # below them all once it has a result.
        reading_order = [[c["control"] for c in row if c["control"] != self.window.result_line]
                         for row in rows(self.window.controls.values())]
        reading_order = [row for row in reading_order if row]
        rects = {control: self.app._rect(control) for row in reading_order for control in row}
        for row in reading_order:
            for before, after in zip(row, row[1:]):
                self.assertLessEqual(rects[before][0] + rects[before][2], rects[after][0], f"{before} before {after}")
        for above, below in zip(reading_order, reading_order[1:]):
            bottom = max(rects[c][1] + rects[c][3] for c in above)
            self.assertLessEqual(bottom, min(rects[c][1] for c in below), f"{above} above {below}")
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        line_top = self.app._script("return document.querySelector('[role=status]').getBoundingClientRect().top")
        self.assertGreaterEqual(line_top, max(rects[c][1] + rects[c][3] for c in reading_order[-1]), "the result line below")

    def test_at_the_browsers_largest_text_the_message_keeps_the_windows_margins(self):
        # At the largest text size a browser's settings offer, the message's text is wider than a
        # phone's screen: the message keeps off the screen's sides as far as the window's controls
        # do, and where the screen is narrower than the window, spans them exactly.
        self.app.text_size(LARGEST_TEXT)
        first, last = self.app._rect("Button2"), self.app._rect("Button1")
        controls = (first[0], last[0] + last[2])
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message")
        left, _, width, _ = self.app.message_place()
        if self.screen[0] < self.window.client_area[2]:
            self.assertEqual((left, left + width), controls)
        else:
            self.assertGreaterEqual(left, controls[0])
            self.assertLessEqual(left + width, self.screen[0] - controls[0])

    def test_every_target_takes_a_finger(self):
        for control in ("Button1", "Button2", "Edit1", "Edit2"):
            with self.subTest(control):
                self.assertGreaterEqual(self.app._rect(control)[2:], [TARGET, TARGET])
        _, _, width, height = self.app._rect("UpDown1")
        self.assertGreaterEqual((width, height / 2), (TARGET, TARGET), "each arrow")
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message")
        for part in ("OK", "Schließen"):
            with self.subTest(part):
                self.assertGreaterEqual(self.app.message_part_size(part), [TARGET, TARGET])

    def test_the_boxes_ask_for_the_decimal_keyboard_in_text_no_phone_zooms_into(self):
        for box in ("Edit1", "Edit2"):
            with self.subTest(box):
                self.assertEqual(self.app.keyboard(box), ["decimal", "text"])
                # A figure is no word: no earlier entries offered, no spelling marked.
                self.assertEqual(self.app.call(box, "return [element.autocomplete, element.spellcheck];"), ["off", False])
                self.assertGreaterEqual(self.app.call(box, "return parseFloat(getComputedStyle(element).fontSize);"), BOX_TEXT)

    def test_a_double_tap_on_an_arrow_makes_two_steps_and_no_zoom(self):
        self.app.click(self.app.arrow(up=True), repeat=2)
        self.height_becomes("142")
        self.app.click("Label3", repeat=2)  # and nowhere else on the window either
        time.sleep(0.5)  # a zoom would have begun
        self.assertEqual(self.app.zoom(), 1)
        self.assertEqual(self.app.text("Edit2"), "142")

    def test_a_second_tap_within_the_double_click_time_steps_at_its_touch(self):
        up = self.app.arrow(up=True)
        self.app.click(up)
        self.height_becomes("141")
        self.app.press(up)
        self.app.release((up[0], up[1] + 150))  # slid off before lifting: only the double click's own step
        self.height_becomes("142")
        time.sleep(0.4)  # a hold still running would have stepped at 300 ms
        self.assertEqual(self.app.text("Edit2"), "142")

    def test_a_touch_taken_away_steps_no_more(self):
        up = self.app.arrow(up=True)
        self.app.press(up)
        wait_for(lambda: int(self.app.text("Edit2")) >= 142, timeout=10, what="the hold to repeat")
        self.app.cancel()
        time.sleep(0.3)  # the cancel has arrived
        taken_away = self.app.text("Edit2")
        time.sleep(0.6)  # a repeat still running would step every 175 ms or faster
        self.assertEqual(self.app.text("Edit2"), taken_away)

    def test_a_finger_rolling_on_a_held_arrow_keeps_it_repeating(self):
        # A finger moves a little as it rests: the browser must not take the press for a pan.
        up = self.app.arrow(up=True)
        self.app.press(up)
        wait_for(lambda: int(self.app.text("Edit2")) >= 142, timeout=10, what="the hold to repeat")
        _, top, _, height = self.app._rect("UpDown1")
        for rolled in range(2, round(top + height / 2 - up[1]), 2):  # down to the arrow's lower edge
            self.app.move_to((up[0], up[1] + rolled))
        stepped = int(self.app.text("Edit2"))
        wait_for(lambda: int(self.app.text("Edit2")) > stepped + 1, timeout=10, what="the repeat to go on")
        self.app.release(up)

    def test_sliding_off_the_arrow_stops_the_repeat_and_back_resumes_it(self):
        up = self.app.arrow(up=True)
        self.app.press(up)
        wait_for(lambda: int(self.app.text("Edit2")) >= 142, timeout=10, what="the hold to repeat")
        self.app.move_to((up[0], up[1] + 150))
        time.sleep(0.3)  # the move has arrived
        slid_off = self.app.text("Edit2")
        time.sleep(0.6)  # a repeat still running would step every 175 ms or faster
        self.assertEqual(self.app.text("Edit2"), slid_off)
        self.app.move_to(up)
        wait_for(lambda: int(self.app.text("Edit2")) > int(slid_off), timeout=10, what="the repeat to resume")
        self.app.release((up[0], up[1] + 150))


# Each screen's suite: the shared scenarios a phone can do, and the phone's own.
SUITE = (PhoneTestCase, scenarios.Calculation, scenarios.Spinner, PageKeyboard, scenarios.Exit, scenarios.Accessibility,
         unittest.TestCase)


class Portrait360(*SUITE):
    screen = (360, 740)


class Portrait320(*SUITE):
    screen = (320, 568)


class Landscape740(*SUITE):
    screen = (740, 360)

if __name__ == "__main__":
    unittest.main()
