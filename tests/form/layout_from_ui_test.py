# SPDX-License-Identifier: GPL-3.0-or-later
"""The window definition as C++: what the header and the end-to-end tests' window table hold for
form/Unit1.ui, and that a definition lacking a control the windows need, holding one no Windows
control stands for, or describing the spinner's range wrongly (or the height box's other than
the spinner's), is refused with its name and no header."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "..", "form", "layout_from_ui.py")
DEFINITION = os.path.join(HERE, "..", "..", "form", "Unit1.ui")


class LayoutFromUi(unittest.TestCase):
    def generate(self, definition_text=None):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        definition = DEFINITION
        if definition_text is not None:
            definition = os.path.join(folder, "Unit1.ui")
            with open(definition, "w", encoding="utf-8") as out:
                out.write(definition_text)
        header = os.path.join(folder, "Unit1Layout.h")
        self.table = os.path.join(folder, "Unit1Window.json")
        run = subprocess.run([sys.executable, GENERATOR, definition, header, self.table], capture_output=True, text=True)
        written = open(header, encoding="utf-8").read() if os.path.exists(header) else None
        return run, written

    def definition_with(self, old, new):
        with open(DEFINITION, encoding="utf-8") as source:
            text = source.read()
        self.assertIn(old, text)
        return text.replace(old, new)

    def test_the_window_its_controls_the_spinner_and_the_tab_order(self):
        run, header = self.generate()
        self.assertEqual(run.returncode, 0, run.stderr)
        for expected in (
                'inline constexpr FormLayout kForm1{"Korpometer", {743, 269, ',
                'inline constexpr ControlLayout kEdit2{"Edit2", ControlKind::Edit, ',
                '"Gr\\303\\266\\303\\237e in cm"',            # accessible name, its UTF-8 beyond ASCII
                '"Arial", 20, FontRequest::AnsiVariableDraft,',
                "inline constexpr SpinnerRange kUpDown1Range{140, 200, 140};",
                '"Berechnen", nullptr, 0, FontRequest::ByName, false, true, nullptr, nullptr, '
                'korpometer::ButtonFace{{255, 0, 0}, {0, 0, 0}}};',
                '"Beenden", nullptr, 0, FontRequest::ByName, false, true, nullptr, nullptr, std::nullopt};',
                "kForm1TabOrder{&kButton1, &kEdit1, &kEdit2, &kButton2};"):
            self.assertIn(expected, header)
        with open(self.table, encoding="utf-8") as table:
            window = json.load(table)
        self.assertEqual((window["title"], window["clientArea"]), ("Korpometer", [743, 269, 462, 300]))
        entries = window["controls"]
        self.assertEqual([(e["control"], e["kind"], e["text"]) for e in entries][:4],
                         [("Image1", "Picture", ""), ("Label1", "Label", "Korpometer"),
                          ("Button1", "PushButton", "Berechnen"), ("Label2", "Label", "")])
        names = {entry["control"]: entry["name"] for entry in entries if "name" in entry}
        self.assertEqual(names, {"Image1": "Waage", "Label1": "Korpometer", "Button1": "Berechnen",
                                 "Edit1": "Gewicht in kg", "Edit2": "Größe in cm", "UpDown1": "Größe ändern",
                                 "Label3": "Gewicht in kg:", "Label4": "Größe in cm:", "Button2": "Beenden"})
        descriptions = {entry["control"]: entry["description"] for entry in entries if "description" in entry}
        self.assertEqual(descriptions, {"UpDown1": "Von 140 bis 200 cm", "Edit2": "Von 140 bis 200 cm"})

    def test_a_definition_without_a_control_the_windows_need_is_refused(self):
        run, header = self.generate(self.definition_with('name="Edit2"', 'name="Edit9"'))
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("lacks Edit2, which every window needs", run.stderr)
        self.assertIsNone(header)

    def test_a_spinner_description_that_does_not_name_its_range_is_refused(self):
        for old, new in (('<number>200</number>', '<number>210</number>'),     # the range moved, not its words
                         ('Von 140 bis 200 cm', 'Von 200 bis 140 cm'),
                         ('<string>Von 140 bis 200 cm</string>', '<string/>')):
            with self.subTest(new):
                run, header = self.generate(self.definition_with(old, new))
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("UpDown1's description must name its range", run.stderr)
                self.assertIsNone(header)

    def test_a_height_box_that_tells_another_range_than_the_spinner_is_refused(self):
        for new in ('<string>Von 140 bis 210 cm</string>', '<string/>'):
            with self.subTest(new):
                run, header = self.generate(self.definition_with(
                    '<string>Größe in cm</string>\n   </property>\n   <property name="accessibleDescription">\n'
                    '    <string>Von 140 bis 200 cm</string>',
                    '<string>Größe in cm</string>\n   </property>\n   <property name="accessibleDescription">\n    ' + new))
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("Edit2's description must be UpDown1's", run.stderr)
                self.assertIsNone(header)

    def test_a_button_whose_text_does_not_read_on_its_face_is_refused(self):
        black_text = ('<colorrole role="ButtonText">\n       <brush brushstyle="SolidPattern">\n'
                      '        <color alpha="255">\n         <red>0</red>')
        for new in (black_text.replace("<red>0</red>", "<red>200</red>"),              # light red on red: 1.4 : 1
                    black_text.replace('role="ButtonText"', 'role="Dark"')):            # no text colour given
            with self.subTest(new):
                run, header = self.generate(self.definition_with(black_text, new))
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("Button1's text must read on its face", run.stderr)
                self.assertIsNone(header)

    def test_a_control_no_windows_control_stands_for_is_refused(self):
        run, header = self.generate(self.definition_with('class="TEdit" name="Edit1"', 'class="QTextEdit" name="Edit1"'))
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("no Windows control stands for Edit1 (QTextEdit)", run.stderr)
        self.assertIsNone(header)


if __name__ == "__main__":
    unittest.main()
