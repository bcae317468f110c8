# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window as the build writes it from its definition (form/Unit1Window.json): the title,
the client area and each control by its name in the definition (Edit1, Button1, ...), with its
kind, text and what screen readers call it. The drivers find controls, and the tests check the
windows, by this; no test restates it."""

import json
import os


class WindowTable:
    def __init__(self, path=None):
        with open(path or os.environ["KORPOMETER_WINDOW"], encoding="utf-8") as table:
            window = json.load(table)
        self.title = window["title"]
        self.client_area = tuple(window["clientArea"])
        self.controls = {control["control"]: control for control in window["controls"]}
        self.result_line = window["resultLine"]

    def name(self, control):
        """What screen readers call the control (Edit1: "Gewicht in kg")."""
        return self.controls[control]["name"]

    def text(self, control):
        return self.controls[control]["text"]

    def description(self, control):
        return self.controls[control].get("description", "")

    def place(self, control):
        return tuple(self.controls[control]["place"])

    def range(self, spinner):
        """The spinner's minimum, maximum and first position."""
        limits = self.controls[spinner]["range"]
        return limits["minimum"], limits["maximum"], limits["position"]

    def of_kind(self, kind):
        """The controls of one kind, in the definition's order, which is the order they are made in."""
        return [name for name, control in self.controls.items() if control["kind"] == kind]

    def captions(self):
        """The texts of the labels but the result line."""
        return [self.text(label) for label in self.of_kind("Label") if label != self.result_line]

    def named(self):
        """Every control screen readers call by a name, with its name and description."""
        return {c["control"]: (c["name"], c.get("description", "")) for c in self.controls.values() if "name" in c}
