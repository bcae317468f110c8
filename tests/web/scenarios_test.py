# SPDX-License-Identifier: GPL-3.0-or-later
"""The scenarios every window shares (tests/scenarios), run on the web page in headless Chromium
with real input, read back through the page's accessibility tree. A page has no place of its own
on the screen: it is held to its size and title. Name a suite to run it alone:

    scenarios_test.py Calculation"""

import os
import time
import unittest

import scenarios
from drivers.web.chromium import ChromiumKorpometer, chromium
from drivers.web.page import Site, quit_browser
from drivers.waiting import wait_for
from scenarios.pixels import commonest, contrast, luminance, pixels, settled_screenshot

SITE = os.environ["KORPOMETER_WEB_SITE"]
# What the page's own timers and wheel events do, watched from before its first script: the
# repeat timers running, and whether the last wheel event went further than the page.
WATCH = ("window.timers = new Set(); const every = window.setInterval, stop = window.clearInterval;"
         "window.setInterval = (...a) => { const t = every(...a); timers.add(t); return t; };"
         "window.clearInterval = (t) => { timers.delete(t); stop(t); };"
         "document.addEventListener('wheel', (event) => { window.wheelWentNoFurther = event.defaultPrevented; });")


class PageTestCase(unittest.TestCase):
    language = "de-DE"
    DECIMAL = ","

    @classmethod
    def setUpClass(cls):
        cls.site = cls.enterClassContext(Site(SITE))

    def setUp(self):
        self.browser = chromium(self.language)
        self.addCleanup(quit_browser, self.browser)
        self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        self.app = self.enterContext(ChromiumKorpometer(self.site.address, self.browser))
        self.window = self.app.table


class Calculation(scenarios.Calculation, PageTestCase):
    def test_the_window_opens_titled_where_and_as_large_as_laid_out(self):
        self.assertEqual(self.app.geometry()[2:], self.window.client_area[2:])
        self.assertEqual(self.app.title(), self.window.title)

    def test_the_message_is_a_centred_modal_dialog_closed_by_each_of_its_ways(self):
        for close in (lambda: self.app.key("Return"), lambda: self.app.key("Escape"),
                      lambda: self.app.click(self.app.message_part("button", "OK")),
                      lambda: self.app.click(self.app.message_part("button", "Schließen"))):
            weight_box = self.app.point_of("Edit1")
            self.app.click("Button1")
            wait_for(self.app.message_shown, what="the message")
            dialog = self.app.message_node()
            self.assertEqual((dialog["role"]["value"], dialog["name"]["value"]), ("alertdialog", self.window.title))
            self.assertTrue({p["name"]: p["value"].get("value") for p in dialog["properties"]}["modal"])
            self.assertEqual(self.app.message_text(), "Du musst eine Zahl eingeben!")
            # Its caption is its name, and not read again among its texts; its text is its description.
            self.assertNotIn(self.window.title, self.app.message_texts())
            self.assertEqual(dialog.get("description", {}).get("value"), self.app.message_text())
            self.assertEqual(self.app.message_access_key(), "o")
            left, top, width, height = self.app.message_place()
            centre_x, centre_y = self.app.viewport_centre()
            self.assertLessEqual((abs(left + width / 2 - centre_x), abs(top + height / 2 - centre_y)), (1, 1))
            # Nothing else of the page takes input while it is open, nor is it told to screen readers.
            self.app.click(weight_box)
            self.app.type("5")
            self.assertRaises(LookupError, self.app.node, "Edit1")
            close()
            wait_for(lambda: not self.app.message_shown(), what="the message to close")
            self.focus_becomes("Button1")
            self.assertEqual((self.app.text("Edit1"), self.app.result_line()), ("", ""))

    def test_the_focus_stays_on_ok_while_the_message_is_open_and_enter_or_space_closes_it(self):
        weight_box = self.app.point_of("Edit1")
        for close in ("Return", "space"):
            self.app.click("Button1")
            wait_for(self.app.message_shown, what="the message")
            ok = ("button", "OK")
            self.assertEqual(self.app.focused_name(), ok)
            # Neither key goes anywhere, nor a press on the page behind or on the message's face.
            for away in (lambda: self.app.key("Tab"), lambda: self.app.key("shift+Tab"),
                         lambda: self.app.click(weight_box), lambda: self.app.click(self.app.message_place()[:2])):
                away()
                self.assertEqual(self.app.focused_name(), ok)
            self.app.key(close)
            wait_for(lambda: not self.app.message_shown(), what=f"{close} to close the message")
            self.focus_becomes("Button1")

    def test_each_control_is_lettered_as_the_definition_says_or_as_the_window_is(self):
        # A control the definition gives a font keeps its size; the others take the window's size
        # and the system's face, as a desktop control takes its form's font; none is bold, which
        # the definition never asks for. The message is in the system's face too.
        self.app.cdp("DOM.enable")
        self.app.cdp("CSS.enable")
        self.app._script("const probe = document.createElement('span'); probe.id = 'system-face';"
                         "probe.style.fontFamily = 'system-ui'; probe.textContent = 'Korpometer'; document.body.append(probe);")

        def face(selector):
            """The face the browser draws the element's text in: its platform font's family."""
            root = self.app.cdp("DOM.getDocument", depth=0)["root"]["nodeId"]
            node = self.app.cdp("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
            return [font["familyName"] for font in self.app.cdp("CSS.getPlatformFontsForNode", nodeId=node)["fonts"]]

        system = face("#system-face")
        window_size = self.app._script("return getComputedStyle(document.getElementById('Form1')).fontSize")
        for control, definition in self.window.controls.items():
            if definition["kind"] in ("Label", "PushButton", "Edit"):
                with self.subTest(control):
                    font = definition.get("font")
                    self.assertEqual(self.app._script(f"const s = getComputedStyle(document.getElementById('{control}'));"
                                                      "return [s.fontSize, s.fontWeight];"),
                                     [f"{font['pixelSize']}px" if font else window_size, "400"])
                    if not font and definition["kind"] == "PushButton":
                        self.assertEqual(face(f"#{control}"), system)
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message")
        self.assertEqual(face("#message p"), system)

    def test_every_control_stands_where_the_definition_places_it(self):
        for control in self.window.controls:
            if control != self.window.result_line:
                with self.subTest(control):
                    self.assertEqual(self.app.place(control), self.window.place(control))

    def test_the_same_result_again_is_told_again(self):
        self.browser.execute_script(
            "window.lines = []; const line = document.querySelector('[role=status] .line');"
            "new MutationObserver(() => lines.push(line.textContent))"
            ".observe(line, { childList: true, characterData: true, subtree: true });")
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.app.click("Button1")
        wait_for(lambda: self.browser.execute_script("return lines").count(scenarios.RESULT_70_175) == 2,
                 what="the line shown a second time")
        self.assertEqual(self.browser.execute_script("return lines"), [scenarios.RESULT_70_175, "", scenarios.RESULT_70_175])

    def test_moving_inside_the_weight_box_is_no_new_entry(self):
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        x, y, width, height = self.app._rect("Edit1")
        self.app.move_to((x + 5, y + height / 2))
        self.result_line_becomes("")
        self.app.key("Return")  # on Berechnen, which the click left with the focus
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.app.move_to((x + width - 5, y + height / 2))
        self.assertEqual(self.app.result_line(), scenarios.RESULT_70_175)

    def test_the_result_line_shown_and_copied_is_exactly_the_line(self):
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.assertEqual(self.app.result_line_copied(), scenarios.RESULT_70_175)


class Spinner(scenarios.Spinner, PageTestCase):
    def test_a_step_over_a_text_that_is_no_number_shows_the_limit(self):
        self.app.type_into("Edit2", "abc")
        self.app.click(self.app.arrow(up=False))
        self.height_becomes("140")

    def test_the_right_and_the_middle_button_step_nothing(self):
        up = self.app.arrow(up=True)
        self.app.click(up, button=3)
        self.app.click(up, button=2)
        time.sleep(0.4)  # a press held by either would have stepped at 300 ms
        self.app.click(up)
        self.height_becomes("141")
        self.assertEqual(self.app.text("Edit2"), "141")

    def test_the_arrows_meet_where_the_pixel_rows_do(self):
        # The upper half of the spinner's pixel rows is the up arrow's, however near to the middle
        # the pointer is.
        x, y, width, height = self.app._rect("UpDown1")
        self.app.click((x + width / 2, y + height / 2 - 0.4))
        self.height_becomes("141")

    def test_a_held_key_steps_once_per_key_down_and_goes_no_further(self):
        self.app.click("Edit2")
        self.app.key("End")
        self.app.key_held("Up", repeats=2)
        self.height_becomes("143")
        self.app.type("0")  # the caret still at the end: Up moved it nowhere
        self.height_becomes("1430")

    def test_the_wheel_over_the_height_box_goes_no_further_and_over_the_arrows_on(self):
        for where, goes_no_further in (("Edit2", True), (self.app.arrow(up=True), False)):
            self.browser.execute_script("window.wheelWentNoFurther = undefined")
            self.app.click(where, button=4)
            wait_for(lambda: self.browser.execute_script("return window.wheelWentNoFurther") is not None, what="the wheel")
            self.assertEqual(self.browser.execute_script("return window.wheelWentNoFurther"), goes_no_further, where)

    def test_a_press_on_what_takes_no_focus_leaves_it_where_it_was(self):
        left, top, width, height = self.app.geometry()
        for where in ("Label4", "Image1", "Label1", (left + width - 5, top + height - 5)):
            with self.subTest(where):
                self.app.click("Edit2")
                self.app.click(where)
                expected = str(int(self.app.text("Edit2")) + 1)
                self.app.key("Up")
                self.height_becomes(expected)

    def test_a_press_taken_away_steps_no_more(self):
        up = self.app.arrow(up=True)
        self.app.press(up)
        # Away for 1.2 s, a hold still running would step four times or more.
        height = self.app.take_away(seconds=1.2, box="Edit2")
        self.assertIsNotNone(height, "the page was not told it was taken away")
        self.app.release(up)
        self.assertEqual(self.app.text("Edit2"), height)
        self.app.click(up)  # and the arrows work as before
        self.height_becomes(str(int(height) + 1))

    def test_a_double_click_makes_two_steps_and_the_wheel_over_the_arrows_none(self):
        up = self.app.arrow(up=True)
        self.app.click(up, repeat=2)
        self.height_becomes("142")
        self.app.click(self.app.arrow(up=False), button=4)
        self.app.click(up)  # a step that shows the wheel's would have come first
        self.height_becomes("143")


class PageKeyboard(scenarios.Keyboard):
    """The keyboard on a page, wherever it is shown."""

    def test_return_on_beenden_ends_the_program(self):
        # Before Berechnen a page has the browser's own controls, not Beenden: it is reached forwards.
        self.app.key("Tab", "Tab", "Tab", "Return")
        self.assertEqual(self.app.wait_exit(), 0)


class Keyboard(PageKeyboard, PageTestCase):
    pass


class Exit(scenarios.Exit, PageTestCase):
    def test_beenden_stops_the_arrows_repeat(self):
        self.app.press(self.app.arrow(up=True))
        wait_for(lambda: self.browser.execute_script("return timers.size") == 1, what="the repeat timer")
        self.app.key("Tab", "Tab", "Tab", "Return")  # from Berechnen to Beenden
        self.app.wait_exit()
        self.assertEqual(self.browser.execute_script("return timers.size"), 0)


class Accessibility(scenarios.Accessibility, PageTestCase):
    def properties(self, node):
        return {p["name"]: p["value"].get("value") for p in node.get("properties", [])}

    def test_the_height_box_is_a_spin_button_telling_its_value_and_range(self):
        node = self.app.node("Edit2")
        self.assertEqual(node["role"]["value"], "spinbutton")
        minimum, maximum, position = self.window.range("UpDown1")
        self.assertEqual((self.properties(node)["valuemin"], self.properties(node)["valuemax"], node["value"]["value"]),
                         (minimum, maximum, position))
        self.app.click(self.app.arrow(up=True))
        wait_for(lambda: self.app.node("Edit2")["value"]["value"] == position + 1, timeout=5,
                 what="the spin button's value one step up")

    def test_the_spin_button_tells_the_height_typed(self):
        self.app.type_into("Edit2", "175")
        wait_for(lambda: self.app.node("Edit2")["value"]["value"] == 175, timeout=5, what="the spin button's value 175")

    def test_the_result_line_is_a_polite_live_region(self):
        self.assertEqual(self.properties(self.app.result_line_node())["live"], "polite")

    def test_the_result_line_is_named_by_what_it_means(self):
        # Besides its description: Orca 51 tells a live region's name and nothing else of it.
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.assertEqual(self.app.result_line_node()["name"]["value"], self.guidance_70_175())

    def test_the_arrows_are_the_pointers_alone(self):
        # Screen readers step the height on its box: the spinner is a named group with nothing in
        # it for them to stop on, as the desktop's arrows are no controls of their own.
        self.assertEqual(self.app.parts("UpDown1"), [])


class BerechnenFace(scenarios.BerechnenFace, PageTestCase):
    def test_the_focus_ring_lies_inside_the_frame_clear_of_the_caption(self):
        focused, unfocused = self.screenshots_of_the_focus_on_berechnen_and_then_not()
        x, y, width, height = self.app.place("Button1")
        row = y + height // 2
        changed = [column for column, (a, b) in enumerate(zip(pixels(focused, x, row, 10, 1), pixels(unfocused, x, row, 10, 1)))
                   if contrast(a, b) >= 3]
        # Three pixels in from the button's edge, two wide, as the desktop windows draw it.
        self.assertEqual(changed, [3, 4])


class SystemStyle(PageTestCase):
    """The page in a system style DevTools emulates (prefers-color-scheme, forced-colors)."""
    features = {}

    def setUp(self):
        super().setUp()
        self.app.cdp("Emulation.setEmulatedMedia", features=[{"name": n, "value": v} for n, v in self.features.items()])

    def shot(self, name, *area):
        return settled_screenshot(self.app, self.screenshot_path(f"web-{self.look}-{name}"), *area)

    def reads(self, shot, place, what):
        """The face of a place of a screenshot (its most common colour), its text held to 4.5 : 1 on it."""
        inside = pixels(shot, *place)
        face = commonest(inside)
        text = max(inside, key=lambda pixel: contrast(pixel, face))
        self.assertGreaterEqual(contrast(text, face), 4.5, f"{what}: text {text} on {face}")
        return face

    def test_the_arrows_point_their_ways_from_the_middle_of_their_halves(self):
        x, y, width, height = self.app.place("UpDown1")
        shot = self.shot("arrows")
        inside = width - 4

        def half(top):
            """One arrow's face inside its frame, as rows of how strongly each pixel stands out."""
            drawn = pixels(shot, x + 2, top + 2, inside, height // 2 - 4)
            face = commonest(drawn)
            ink = [contrast(pixel, face) - 1 for pixel in drawn]
            return [ink[row:row + inside] for row in range(0, len(ink), inside)]

        # Each arrow on a button's face, Beenden's, in a frame of one pixel.
        bx, by, bwidth, bheight = self.app.place("Button2")
        button_face = commonest(pixels(shot, bx + 4, by + 4, bwidth - 8, bheight - 8))
        for row in (y + height // 4, y + height * 3 // 4):
            frame, face = pixels(shot, x, row, 2, 1)
            self.assertEqual((frame != face, face), (True, button_face), f"the arrow's frame and face in row {row}")
        up, down = half(y), half(y + height // 2)
        shape = [tuple(pixel >= 2 for pixel in row) for row in up]
        self.assertTrue(any(any(row) for row in shape), "no up arrow drawn")
        self.assertTrue(shape != shape[::-1], "the up arrow is a bar, not a shape pointing one way")
        self.assertEqual(shape, [tuple(pixel >= 2 for pixel in row) for row in down[::-1]],
                         "the arrows are not each other's mirror image")
        # Each row of the glyph balanced on the middle, to a quarter of a pixel, and as far from
        # the half's top as from its bottom.
        drawn = [r for r, row in enumerate(up) if sum(row) > 0]
        for r in drawn:
            middle = sum(c * pixel for c, pixel in enumerate(up[r])) / sum(up[r])
            self.assertLessEqual(abs(middle - (inside - 1) / 2), 0.25, f"the up arrow's row {r} leans to a side")
        self.assertLessEqual(abs(drawn[0] - (len(up) - 1 - drawn[-1])), 1, "the up arrow is off its half's middle")


class DarkStyle(scenarios.BerechnenFace, SystemStyle):
    """A dark system style: the window, its boxes, captions and message dark, every text reading
    at 4.5 : 1 at least, Berechnen still red."""
    look = "dark"
    features = {"prefers-color-scheme": "dark"}

    def test_the_window_its_controls_and_the_message_are_dark_and_every_text_reads(self):
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        self.app.click("Label3")  # the focus off Berechnen, drawn as it is without it
        shot = self.shot("window")
        left, top, width, height = self.app.geometry()
        line = self.app._script("const r = document.querySelector('[role=status] .line').getBoundingClientRect();"
                                "return [r.left, r.top, r.width, r.height];")
        places = {control: self.app.place(control) for control in ("Label1", "Label3", "Label4", "Edit2", "Button2")}
        places["the result line"] = (round(line[0] - left), round(line[1] - top), round(line[2]), round(line[3]))
        for what, place in places.items():
            with self.subTest(what):
                self.assertLess(luminance(self.reads(shot, place, what)), 0.2, f"{what} is not dark")
        self.app.click("Edit1")
        self.app.key("ctrl+a", "BackSpace")
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message")
        message = [round(v) for v in self.app.message_place()]
        shot = self.shot("message")
        self.assertLess(luminance(self.reads(shot, (message[0] - left + 2, message[1] - top + 2, message[2] - 4, message[3] - 4),
                                             "the message")), 0.2, "the message is not dark")

    def test_the_message_is_drawn_as_a_desktop_message_box(self):
        # A frame of one pixel; a caption bar flush with it, in the buttons' face, the title at its
        # left and the close box, a bare ×, at its right; the text inset; OK in the middle below
        # it; the page behind it undimmed. Lengths in the message's ems, as the style sheet has them.
        # The whole page: the message stands in the middle of the browser's window, not of the window's.
        page = (0, 0, *self.app._script("return [innerWidth, innerHeight];"))
        before = self.shot("before-the-message", page)
        self.app.click("Button1")
        wait_for(self.app.message_shown, what="the message")
        em, ok_em, inner, close_size, title_size = self.app._script(
            "const d = document.getElementById('message'), size = (s) => getComputedStyle(document.querySelector(s)).fontSize;"
            "return [parseFloat(size('#message')), parseFloat(size('#message .ok')), d.clientWidth,"
            "        size('#message .close'), size('#message-caption')];")
        dialog, caption, title, close, text, ok = (self.app._script(
            f"const r = document.querySelector('{part}').getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];")
            for part in ("#message", "#message .caption", "#message-caption", "#message .close", "#message p", "#message .ok"))
        # The title's own line, not its box, which a caption's row may stretch.
        title_line = self.app._script("const range = document.createRange(); range.selectNodeContents(document.getElementById('message-caption'));"
                                      "const r = range.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];")
        frame = (dialog[2] - dialog[0] - inner) / 2
        inside = (dialog[0] + frame, dialog[1] + frame, dialog[2] - frame, dialog[3] - frame)
        lengths = {
            "the frame": (frame, 1),
            "the caption from the frame's left": (caption[0] - inside[0], 0),
            "the caption from the frame's right": (inside[2] - caption[2], 0),
            "the caption from the frame's top": (caption[1] - inside[1], 0),
            "the title from the caption's left": (title[0] - caption[0], 0.5 * em),
            "the close box from the caption's right": (caption[2] - close[2], 0.5 * em),
            "the title's middle from the caption's": ((title_line[1] + title_line[3] - caption[1] - caption[3]) / 2, 0),
            "the close box's middle from the caption's": ((close[1] + close[3] - caption[1] - caption[3]) / 2, 0),
            "the text from the frame's left": (text[0] - inside[0], em),
            "the text from the frame's right": (inside[2] - text[2], em),
            "the text below the caption": (text[1] - caption[3], 1.2 * em),
            "OK below the text": (ok[1] - text[3], 1.2 * em),
            "OK from the frame's bottom": (inside[3] - ok[3], em),
            "OK's middle from the message's": ((ok[0] + ok[2]) / 2 - (dialog[0] + dialog[2]) / 2, 0),
            "OK's width": (ok[2] - ok[0], 6 * ok_em),
        }
        for what, (length, expected) in lengths.items():
            self.assertAlmostEqual(length, expected, delta=0.5, msg=what)
        self.assertEqual(close_size, title_size, "the × is not the caption's size")
        shot = self.shot("message-box", page)
        patch = lambda r, inset=2: pixels(shot, round(r[0]) + inset, round(r[1]) + inset,
                                           round(r[2] - r[0]) - 2 * inset, round(r[3] - r[1]) - 2 * inset)
        caption_face, close_face = commonest(patch(caption)), commonest(patch(close, 0))
        self.assertEqual(close_face, caption_face, "the close box has a face of its own")
        self.assertEqual(set(pixels(shot, round(close[0]), round(close[1]), 1, round(close[3] - close[1]))), {caption_face},
                         "the close box has a frame")
        self.assertNotEqual(caption_face, commonest(patch(inside)), "the caption has the message's face")
        behind = (round(dialog[0]) - 8, round(dialog[1]))
        self.assertEqual(pixels(shot, *behind, 1, 1), pixels(before, *behind, 1, 1), "the page behind is dimmed")

    def test_a_held_arrow_looks_pressed_and_the_other_not(self):
        x, y, width, height = self.app.place("UpDown1")

        def faces(shot):
            return [commonest(pixels(shot, x + 2, top + 2, width - 4, height // 2 - 4)) for top in (y, y + height // 2)]

        up = self.app.arrow(up=True)
        self.app.press(up)
        held = faces(self.shot("up-arrow-held"))
        self.app.release(up)
        released = faces(self.shot("up-arrow-released"))
        self.assertNotEqual(held[0], held[1], "the held arrow looks as the other")
        self.assertEqual((held[1], released[0]), (released[1], released[1]), "an arrow not held looks pressed")

    def test_the_browsers_bar_takes_the_windows_face_in_either_style(self):
        # An installed page's title bar, and a phone browser's bar, are drawn in the theme colour
        # of the style in effect: the face the page is drawn on, light or dark.
        width, height = self.app._script("return [innerWidth, innerHeight];")
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                self.app.cdp("Emulation.setEmulatedMedia", features=[{"name": "prefers-color-scheme", "value": scheme}])
                colour = self.app._script(
                    "const meta = [...document.querySelectorAll('meta[name=theme-color]')].find((m) => matchMedia(m.media).matches);"
                    "return meta ? meta.content : null;")
                self.assertRegex(colour or "", "^#[0-9a-f]{6}$")
                corner = pixels(self.shot(f"page-{scheme}", (0, 0, width, height)), width - 2, height - 2, 1, 1)
                self.assertEqual([tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))], corner)


class ForcedColors(scenarios.BerechnenFace, SystemStyle):
    """A high-contrast theme (forced colours): every control in the theme's colours, each keeping
    what tells it apart: the arrows their shapes, Berechnen its focus ring."""
    look = "forced-colours"
    features = {"forced-colors": "active"}
    definition_face = False


if __name__ == "__main__":
    unittest.main()
