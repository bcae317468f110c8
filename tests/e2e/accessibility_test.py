# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program as a screen reader meets it over AT-SPI: what the result means (the result
line's description and tooltip), the height spinner as a spin button with its value and actions,
the new height heard after each step, the picture's name and the height box's range."""

import json
import os
import unittest

from e2e import ProgramTestCase
from xsession import BERECHNEN, HEIGHT_BOX, SPINNER, WEIGHT_BOX, Role, wait_for

GUIDANCE = "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene."


class Accessibility(ProgramTestCase):
    environment = {"LC_ALL": "de_DE.UTF-8"}

    def test_the_result_line_says_what_the_result_means_until_it_is_cleared(self):
        self.app.type_into(WEIGHT_BOX, "70")
        self.app.type_into(HEIGHT_BOX, "175")
        self.app.click(BERECHNEN)
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 23", what="the result line")
        self.assertEqual(self.app.result_line_description(), GUIDANCE)

        x, y, _, height = self.app.result_line_place()
        self.app.xdotool("mousemove", "--window", self.app.window, x + 20, y + height // 2)
        wait_for(lambda: self.app.tooltip() == GUIDANCE, what="the tooltip")

        self.app.xdotool("mousemove", "--window", self.app.window, *self.app.centre(WEIGHT_BOX))
        wait_for(lambda: self.app.result_line() == "", what="the result line to clear")
        self.assertEqual(self.app.result_line_description(), "")

    def test_the_spinner_is_a_spin_button_stepped_by_its_actions(self):
        spinner = self.app.named(SPINNER)
        self.assertEqual((spinner.getRole(), spinner.description), (Role.SPIN_BUTTON, "Von 140 bis 200 cm"))
        value = spinner.queryValue()
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue), (140, 140, 200))
        actions = spinner.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertEqual(names[:2], ["Increase", "Decrease"])

        heard = self.app.values_heard_during(lambda: actions.doAction(0))
        self.assertEqual(self.app.height(), "141")
        # From the box too, where the focus is while the height is stepped by keys.
        self.assertEqual(heard, [(SPINNER, 141), (HEIGHT_BOX, 141)])
        actions.doAction(1)
        actions.doAction(1)
        wait_for(lambda: self.app.height() == "140", what="height 140 again, at the minimum")

    def test_every_control_says_the_name_and_description_the_window_definition_gives_it(self):
        # The table both windows' tests check, written from the window definition.
        with open(os.environ["KORPOMETER_ACCESSIBILITY"], encoding="utf-8") as table:
            for entry in json.load(table):
                with self.subTest(entry["control"]):
                    control = self.app.named(entry["name"])
                    if "description" in entry:
                        self.assertEqual(control.description, entry["description"])

    def test_the_picture_and_the_height_box_are_described(self):
        picture = self.app.named("Waage")
        self.assertEqual(picture.getRole(), Role.IMAGE)
        # The box tells the height's range as the spinner does.
        self.assertEqual(self.app.named(HEIGHT_BOX).description, self.app.named(SPINNER).description)


if __name__ == "__main__":
    unittest.main()
