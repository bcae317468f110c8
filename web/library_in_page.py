# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page with the behaviour library in it: the page as the window definition gives it,
and at the end of its body the library's WebAssembly module in base64, in a data block
(#KorpometerWasm) the page's script reads. The browser reads the page before the script has
arrived, so the library is there when the script starts, nothing is fetched for it and nothing
waits on it.

    library_in_page.py PAGE WASM OUTPUT"""

import base64
import sys

BLOCK = ('<!-- The behaviour library: its WebAssembly module in base64, written in by web/library_in_page.py. -->\n'
         '<script id="KorpometerWasm" type="application/wasm;encoding=base64">{}</script>\n')


def without_library(text):
    """The page as it was before the library was written into it (start-up benchmark's floor)."""
    before, block, after = BLOCK.partition("{}")
    start = text.index(before)
    return text[:start] + text[text.index(after, start) + len(after):]


def main(page, wasm, output):
    with open(page, encoding="utf-8") as file:
        text = file.read()
    with open(wasm, "rb") as file:
        library = base64.b64encode(file.read()).decode("ascii")
    if text.count("</body>") != 1:
        sys.exit(f"library_in_page.py: {page} has not exactly one </body>")
    with open(output, "w", encoding="utf-8") as file:
        file.write(text.replace("</body>", BLOCK.format(library) + "</body>"))


if __name__ == "__main__":
    main(*sys.argv[1:])
