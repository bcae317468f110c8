# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's writers: the page's refuses a window definition whose tab order is not the order
of its boxes and buttons, which the page's Tab key and its shell go by; the library's writes the
module once, at the end of the page's body, or refuses a page without exactly one."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

WRITER = os.path.join(os.environ["KORPOMETER_SOURCE"], "web", "page_from_definition.py")
LIBRARY_WRITER = os.path.join(os.environ["KORPOMETER_SOURCE"], "web", "library_in_page.py")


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


class LibraryWriter(unittest.TestCase):
    def write(self, page, library):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        paths = [os.path.join(folder, name) for name in ("index.html", "library.wasm", "written.html")]
        with open(paths[0], "w", encoding="utf-8") as out:
            out.write(page)
        with open(paths[1], "wb") as out:
            out.write(library)
        run = subprocess.run([sys.executable, LIBRARY_WRITER, *paths], capture_output=True, text=True)
        if run.returncode != 0:
            return run, None
        with open(paths[2], encoding="utf-8") as written:
            return run, written.read()

    def test_the_module_in_base64_once_at_the_end_of_the_body(self):
        _, written = self.write("<body>\n<main></main>\n</body>\n</html>\n", b"\0asm\x01\0\0\0")
        block = '<script id="KorpometerWasm" type="application/wasm;encoding=base64">AGFzbQEAAAA=</script>\n</body>'
        self.assertEqual(written.count("KorpometerWasm"), 1)
        self.assertTrue(written.startswith("<body>\n<main></main>\n<!-- "), written)
        self.assertTrue(written.endswith(block + "\n</html>\n"), written)

    def test_a_page_without_exactly_one_end_of_its_body_is_refused(self):
        for page in ("<body><main></main>", "<body></body><body></body>"):
            run, written = self.write(page, b"\0asm")
            self.assertNotEqual(run.returncode, 0, page)
            self.assertIn("not exactly one </body>", run.stderr)
            self.assertIsNone(written)


if __name__ == "__main__":
    unittest.main()
