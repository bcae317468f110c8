# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's writer refuses a window definition whose tab order is not the order of its
boxes and buttons, which the page's Tab key and its shell go by."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

WRITER = os.path.join(os.environ["KORPOMETER_SOURCE"], "web", "page_from_definition.py")


class PageWriter(unittest.TestCase):
    def write(self, window):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        table = os.path.join(folder, "Unit1Window.json")
        with open(table, "w", encoding="utf-8") as out:
            json.dump(window, out)
        return subprocess.run([sys.executable, WRITER, table, os.path.join(folder, "site")], capture_output=True, text=True)

    def test_a_tab_order_other_than_the_controls_order_is_refused_by_name(self):
        with open(os.environ["KORPOMETER_WINDOW"], encoding="utf-8") as table:
            window = json.load(table)
        self.assertEqual(self.write(window).returncode, 0)
        first, second, *rest = window["tabOrder"]
        window["tabOrder"] = [second, first, *rest]
        written = self.write(window)
        self.assertNotEqual(written.returncode, 0)
        self.assertIn(f"the tab order {window['tabOrder']}", written.stderr)


if __name__ == "__main__":
    unittest.main()
