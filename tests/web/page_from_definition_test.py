# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's writers: the page's heads the page with the label that repeats the window's title
and tells the manifest's description, and refuses a window definition whose tab order is not the
order of its boxes and buttons, which the page's Tab key and its shell go by; the library's writes
the module once, at the end of the page's body, or refuses a page without exactly one."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

from page_from_definition import rows

WRITER = os.path.join(os.environ["KORPOMETER_SOURCE"], "web", "page_from_definition.py")
MANIFEST = os.path.join(os.environ["KORPOMETER_SOURCE"], "web", "manifest.webmanifest")
LIBRARY_WRITER = os.path.join(os.environ["KORPOMETER_SOURCE"], "web", "library_in_page.py")


def definition():
    with open(os.environ["KORPOMETER_WINDOW"], encoding="utf-8") as table:
        return json.load(table)


class PageWriter(unittest.TestCase):
    def write(self, window):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        table = os.path.join(folder, "Unit1Window.json")
        with open(table, "w", encoding="utf-8") as out:
            json.dump(window, out)
        self.site = os.path.join(folder, "site")
        return subprocess.run([sys.executable, WRITER, table, MANIFEST, self.site], capture_output=True, text=True)

    def written_page(self, window):
        self.assertEqual(self.write(window).returncode, 0)
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as page:
            return page.read()

    def test_the_label_repeating_the_title_is_the_one_heading(self):
        window = definition()
        heading = next(c for c in window["controls"] if c["kind"] == "Label" and c["text"] == window["title"])
        page = self.written_page(window)
        self.assertEqual(page.count("<h1"), 1)
        self.assertIn(f'<h1 id="{heading["control"]}">{window["title"]}</h1>', page)
        # Another title, and no label repeats it: no heading.
        self.assertNotIn("<h1", self.written_page(dict(window, title="Waage")))

    def test_the_language_description_and_light_theme_colour_are_the_manifests(self):
        with open(MANIFEST, encoding="utf-8") as manifest:
            manifest = json.load(manifest)
        page = self.written_page(definition())
        # The language screen readers pick their voice by, and browsers their hyphens and quotes.
        self.assertIn(f'<html lang="{manifest["lang"]}">', page)
        self.assertIn(f'<meta name="description" content="{manifest["description"]}">', page)
        self.assertIn(f'<meta name="theme-color" content="{manifest["theme_color"]}" media="(prefers-color-scheme: light)">',
                      page)

    def test_a_tab_order_other_than_the_controls_order_is_refused_by_name(self):
        window = definition()
        self.assertEqual(self.write(window).returncode, 0)
        first, second, *rest = window["tabOrder"]
        window["tabOrder"] = [second, first, *rest]
        written = self.write(window)
        self.assertNotEqual(written.returncode, 0)
        self.assertIn(f"the tab order {window['tabOrder']}", written.stderr)


def placed(name, left, top, width, height):
    return {"control": name, "place": [left, top, width, height]}


class ReadingOrder(unittest.TestCase):
    """rows(): the controls in rows of those whose heights overlap, from the top, each from the left."""

    def test_rows(self):
        # Each row: controls (name, left, top, width, height) in any order, and the rows they make.
        table = [
            ("nothing", [], []),
            ("one control", [("A", 0, 0, 10, 10)], [["A"]]),
            ("side by side, given right to left", [("B", 50, 0, 10, 10), ("A", 0, 2, 10, 10)], [["A", "B"]]),
            ("one below the other, given bottom first", [("B", 0, 20, 10, 10), ("A", 0, 0, 10, 10)], [["A"], ["B"]]),
            ("touching edges are two rows", [("A", 0, 0, 10, 10), ("B", 0, 10, 10, 10)], [["A"], ["B"]]),
            ("a pixel of overlap is one row", [("A", 0, 0, 10, 10), ("B", 20, 9, 10, 10)], [["A", "B"]]),
            ("a tall control holds both shorter ones beside it", [("T", 0, 0, 10, 100), ("U", 20, 10, 10, 10),
                                                                  ("V", 40, 80, 10, 10)], [["T", "U", "V"]]),
            ("a row grows with what joins it", [("A", 0, 0, 10, 10), ("B", 20, 5, 10, 30), ("C", 40, 30, 10, 10)],
             [["A", "B", "C"]]),
            ("the same top, the left one first", [("B", 30, 0, 10, 10), ("A", 10, 0, 10, 10)], [["A", "B"]]),
        ]
        for what, controls, expected in table:
            with self.subTest(what):
                found = rows([placed(*control) for control in controls])
                self.assertEqual([[c["control"] for c in row] for row in found], expected)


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
