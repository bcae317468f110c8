# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's one script: the library's loader as emscripten writes it (its export left
out: the shell that follows uses it by name), the library's bytes in base64 as KorpometerWasm, and
the shell. One file and nothing fetched after it: the page is ready as soon as it has run.

    one_module.py LOADER WASM SHELL OUTPUT"""

import base64
import sys

EXPORT = "export default KorpometerModule;"


def main(loader, wasm, shell, output):
    with open(loader, encoding="utf-8") as file:
        text = file.read().rstrip()
    if not text.endswith(EXPORT):
        sys.exit(f"{loader} does not end with {EXPORT!r}: the shell could not find the loader")
    with open(wasm, "rb") as file:
        library = base64.b64encode(file.read()).decode("ascii")
    with open(shell, encoding="utf-8") as file:
        page = file.read()
    with open(output, "w", encoding="utf-8") as file:
        file.write(f"{text[:-len(EXPORT)]}\nconst KorpometerWasm = \"{library}\";\n{page}")


if __name__ == "__main__":
    main(*sys.argv[1:])
