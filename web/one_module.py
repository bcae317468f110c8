# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's one script: the library's bytes, compressed (raw deflate, which the browser's
DecompressionStream inflates) and in base64, as KorpometerWasm, then the shell. One file and nothing
fetched after it; compressed, the library is less than half the text the browser reads before the
page can start.

    one_module.py WASM SHELL OUTPUT"""

import base64
import sys
import zlib


def deflated(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)  # raw deflate: no zlib or gzip header
    return packer.compress(data) + packer.flush()


def main(wasm, shell, output):
    with open(wasm, "rb") as file:
        library = base64.b64encode(deflated(file.read())).decode("ascii")
    with open(shell, encoding="utf-8") as file:
        page = file.read()
    with open(output, "w", encoding="utf-8") as file:
        file.write(f"const KorpometerWasm = \"{library}\";\n{page}")


if __name__ == "__main__":
    main(*sys.argv[1:])
