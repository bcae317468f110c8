# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program as a screen reader meets it over AT-SPI: the scenarios every window shares
(tests/scenarios), and what AT-SPI adds: the result line's tooltip and its clearing, the height
spinner as a spin button with its value and actions, the new height heard after each step, the
picture's role."""

import unittest

from e2e import ProgramTestCase

import scenarios
from drivers.qt_window import Role
from drivers.waiting import wait_for


class Accessibility(scenarios.Accessibility, ProgramTestCase):
    environment = {"LC_ALL": "de_DE.UTF-8"}
    DECIMAL = ","

    def test_the_result_line_shows_its_meaning_as_a_tooltip_until_it_is_cleared(self):
        self.calculate("70", "175")
        self.result_line_becomes(scenarios.RESULT_70_175)
        x, y, _, height = self.app.result_line_place()
        self.app.xdotool("mousemove", "--window", self.app.window, x + 20, y + height // 2)
        wait_for(lambda: self.app.tooltip() == self.guidance_70_175(), what="the tooltip")

        self.app.hover("Edit1")
        self.result_line_becomes("")
        self.assertEqual(self.app.result_line_description(), "")

    def test_the_spinner_is_a_spin_button_stepped_by_its_actions(self):
        spinner = self.app.named("UpDown1")
        self.assertEqual((spinner.getRole(), spinner.description), (Role.SPIN_BUTTON, self.window.description("UpDown1")))
        value = spinner.queryValue()
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue), (140, 140, 200))
        actions = spinner.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertEqual(names[:2], ["Increase", "Decrease"])

        heard = self.app.values_heard_during(lambda: actions.doAction(0))
        self.assertEqual(self.app.text("Edit2"), "141")
        # From the box too, where the focus is while the height is stepped by keys.
        self.assertEqual(heard, [(self.window.name("UpDown1"), 141), (self.window.name("Edit2"), 141)])
        actions.doAction(1)
        actions.doAction(1)
        self.height_becomes("140")

    def test_the_picture_is_a_picture(self):
        self.assertEqual(self.app.named("Image1").getRole(), Role.IMAGE)


if __name__ == "__main__":
    unittest.main()
