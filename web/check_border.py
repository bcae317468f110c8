#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the behaviour library's WebAssembly module and the page's script to the border between
them (border.json): the module imports from the page exactly the functions listed, and nothing
from elsewhere but what the script gives every module; it exports every function listed; the
script answers each of the page's imports with a method of the same name and calls the library
only by the names listed, each of them. A misspelt name on either side fails the build here,
not a page's start.

    check_border.py border.json korpometer_web.wasm korpometer.js stamp"""

import json
import re
import sys

IMPORT_SECTION, EXPORT_SECTION = 2, 7
FUNCTION = 0


class Reader:
    """Reads a WebAssembly module's unsigned LEB128 numbers and names."""

    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def number(self):
        value = shift = 0
        while True:
            byte = self.data[self.at]
            self.at += 1
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value

    def name(self):
        length = self.number()
        self.at += length
        return self.data[self.at - length:self.at].decode()

    def skip_limits(self):
        flags = self.number()
        self.number()
        if flags & 1:
            self.number()


def imports_and_exports(module):
    """The module's imported functions as (module, name) and its exported functions' names."""
    if module[:4] != b"\0asm":
        raise ValueError("not a WebAssembly module")
    reader, imports, exports = Reader(module, 8), set(), set()
    while reader.at < len(module):
        section, size = module[reader.at], None
        reader.at += 1
        size = reader.number()
        end = reader.at + size
        if section == IMPORT_SECTION:
            for _ in range(reader.number()):
                place = (reader.name(), reader.name())
                kind = module[reader.at]
                reader.at += 1
                if kind == FUNCTION:
                    reader.number()
                    imports.add(place)
                elif kind == 1:  # a table: its element type, then its limits
                    reader.at += 1
                    reader.skip_limits()
                elif kind == 2:  # a memory
                    reader.skip_limits()
                else:  # a global: its type and mutability
                    reader.at += 2
        elif section == EXPORT_SECTION:
            for _ in range(reader.number()):
                name = reader.name()
                kind = module[reader.at]
                reader.at += 1
                reader.number()
                if kind == FUNCTION:
                    exports.add(name)
        reader.at = end
    return imports, exports


def page_methods(script):
    """The methods of the script's class that stands for the page (TForm1)."""
    body = script[script.index("class TForm1"):]
    return set(re.findall(r"^    (\w+)\(", body, re.MULTILINE))


def library_calls(script):
    """The library's functions the script calls (calls.<name>), the module's own start aside."""
    return set(re.findall(r"\bcalls\.(korpometer_\w+)", script))


def faults(border, module, script):
    imports, exports = imports_and_exports(module)
    page = {("page", name) for name in border["page"]}
    given = page | {(place, name) for place, names in border["system"].items() for name in names}
    listed = set(border["library"])
    found = []
    found += [f"the library imports {place}.{name}, which the border does not give" for place, name in sorted(imports - given)]
    found += [f"the library does not import page.{name}" for _, name in sorted(page - imports)]
    found += [f"the library does not export {name}" for name in sorted(listed - exports)]
    found += [f"the page has no method {name} for the library's import" for name in sorted(set(border["page"]) - page_methods(script))]
    found += [f"the page calls {name}, which the border does not list" for name in sorted(library_calls(script) - listed)]
    found += [f"the page never calls {name}" for name in sorted(listed - library_calls(script))]
    return found


def main(border_file, module_file, script_file, stamp):
    with open(border_file) as border, open(module_file, "rb") as module, open(script_file) as script:
        found = faults(json.load(border), module.read(), script.read())
    for fault in found:
        print(f"{module_file}: {fault}", file=sys.stderr)
    if found:
        return 1
    with open(stamp, "w") as checked:
        checked.write("held to the border\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
