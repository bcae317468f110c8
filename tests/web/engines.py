# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page is held to in every browser engine besides Chromium (WebKit, Firefox): the
calculation, the message and the spinner by key and by arrow, in the locale the test process is
started under (a German one and C: the decimal separator the browser's language gives, or the
period). A test case gives self.app, a driver of the page, and self.decimal."""

import scenarios
from drivers.waiting import wait_for


class EngineScenarios:
    def test_typed_figures_give_the_result_line_and_a_wrong_separator_the_message(self):
        self.app.type_into("Edit1", "70")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == scenarios.RESULT_70_175, what="the result line")
        # (In the height box: the pointer entering the weight box would clear the line.)
        self.app.type_into("Edit2", "175" + ("." if self.decimal == "," else ",") + "5")
        self.app.click("Button1")
        self.app.dismiss_message()
        self.assertEqual(self.app.result_line(), scenarios.RESULT_70_175)
        self.app.type_into("Edit1", "72" + self.decimal + "5")
        self.app.type_into("Edit2", "175")
        self.app.click("Button1")
        wait_for(lambda: self.app.result_line() == "Dein BMI beträgt: 24", what="the result line for 72.5 kg")

    def test_the_message_on_an_empty_weight_closes_on_return_and_gives_the_focus_back(self):
        self.app.click("Button1")
        self.app.dismiss_message()
        wait_for(lambda: self.app.focused("Button1"), timeout=5, what="the focus back on Berechnen")
        self.assertEqual(self.app.result_line(), "")

    def test_the_spinner_steps_by_key_and_by_arrow(self):
        self.app.click("Edit2")
        self.app.key("Up")
        wait_for(lambda: self.app.text("Edit2") == "141", timeout=5, what="height 141")
        self.app.click_arrow(up=True)
        wait_for(lambda: self.app.text("Edit2") == "142", timeout=5, what="height 142")
        self.app.click_arrow(up=False)
        wait_for(lambda: self.app.text("Edit2") == "141", timeout=5, what="height 141 again")
        self.assertTrue(self.app.focused("Edit2"))  # the arrows never take the focus
