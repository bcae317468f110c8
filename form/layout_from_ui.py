# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the window definition (form/Unit1.ui) as a C++ header, so both windows stand on one
definition: the Windows window is built from it, the Qt window takes from it what uic does not
apply.

It also writes the window as both windows' end-to-end tests meet it (Unit1Window.json): its
title and client area, and each control with its kind, its text and what screen readers must be
told of it by both windows alike, the name the definition gives it (its accessible name, or the
text it shows) and its description. The tests drive and check the windows by these.

    python3 layout_from_ui.py Unit1.ui Unit1Layout.h Unit1Window.json"""

import json
import re
import sys
import xml.etree.ElementTree as ET

from wcag import contrast

KINDS = {"TImage": "Picture", "TLabel": "Label", "TLiveLabel": "Label", "QLabel": "Label", "TButton": "PushButton",
         "TEdit": "Edit", "TUpDown": "UpDown"}
# The controls both windows' code works with: a definition without one of them is refused here,
# rather than as a compiler's puzzle or a window without it.
CONTROLS = ("Image1", "Label1", "Label2", "Label3", "Label4", "Edit1", "Edit2", "UpDown1", "Button1", "Button2")
# The box the spinner steps (both windows bind them): it tells the height's range as the spinner does.
SPINNER_BOX = "Edit2"


def refuse(source, why):
    sys.exit(f"{source}: {why}")


def wide(text):
    """A wide string literal; characters beyond ASCII as universal character names."""
    if text is None:
        return "nullptr"
    out = []
    for c in text:
        if c in '\\"':
            out.append("\\" + c)
        elif 32 <= ord(c) < 127:
            out.append(c)
        else:
            out.append(f"\\u{ord(c):04x}")
    return 'L"' + "".join(out) + '"'


def properties(widget):
    return {p.get("name"): p for p in widget.findall("property")}


def string(props, name):
    p = props.get(name)
    return None if p is None else (p.findtext("string") or "")


def number(props, name, default=0):
    p = props.get(name)
    return default if p is None else int(p.findtext("number"))


def colour(props, role):
    """An active palette role's colour as (red, green, blue), or None."""
    palette = props.get("palette")
    if palette is None:
        return None
    found = palette.find(f"palette/active/colorrole[@role='{role}']/brush/color")
    return None if found is None else tuple(int(found.findtext(c)) for c in ("red", "green", "blue"))


def face(source, widget):
    """A push button's own face and text colours (the palette's Button and ButtonText), which
    both windows draw it in; its text must read on it (4.5 : 1 at least, as WCAG asks)."""
    props = properties(widget)
    button, text = colour(props, "Button"), colour(props, "ButtonText")
    if button is None:
        return "std::nullopt"
    if text is None or contrast(button, text) < 4.5:
        refuse(source, f"{widget.get('name')}'s text must read on its face: give it a ButtonText of 4.5 : 1 or more")
    return "korpometer::ButtonFace{{" + ", ".join(map(str, button)) + "}, {" + ", ".join(map(str, text)) + "}}"


def bounds(props):
    rect = props["geometry"].find("rect")
    return "{" + ", ".join(rect.findtext(k) for k in ("x", "y", "width", "height")) + "}"


def control(source, widget, tab_stops):
    name = widget.get("name")
    props = properties(widget)
    font = props.get("font")
    family = font.findtext("font/family") if font is not None else None
    alignment = props.get("alignment")
    right = alignment is not None and "AlignRight" in alignment.findtext("set")
    text = string(props, "text") if "text" in props else string(props, "picture")
    return (f"inline constexpr ControlLayout k{name}{{{wide(name)}, ControlKind::{KINDS[widget.get('class')]}, "
            f"{bounds(props)}, {wide(text or '')}, {wide(family)}, {number(props, 'fontPixelSize')}, "
            f"{'true' if string(props, 'fontRequest') == 'ansi-variable-draft' else 'false'}, "
            f"{'true' if right else 'false'}, {'true' if name in tab_stops else 'false'}, "
            f"{wide(string(props, 'accessibleName'))}, {wide(string(props, 'accessibleDescription'))}, "
            f"{face(source, widget) if widget.get('class') == 'TButton' else 'std::nullopt'}}};")


def window_table(form, widgets):
    """The window for the end-to-end tests: {"title", "clientArea": [x, y, width, height],
    "controls"}, each control {"control", "kind", "text", "place": [x, y, width, height]} and, where it has them, the "name"
    screen readers call it and its "description", in the definition's order."""
    controls = []
    for w in widgets:
        props = properties(w)
        rect = props["geometry"].find("rect")
        entry = {"control": w.get("name"), "kind": KINDS[w.get("class")], "text": string(props, "text") or "",
                 "place": [int(rect.findtext(k)) for k in ("x", "y", "width", "height")]}
        name = string(props, "accessibleName") or string(props, "text")
        if name:
            entry["name"] = name
        if string(props, "accessibleDescription"):
            entry["description"] = string(props, "accessibleDescription")
        controls.append(entry)
    rect = properties(form)["geometry"].find("rect")
    return {"title": string(properties(form), "windowTitle"),
            "clientArea": [int(rect.findtext(k)) for k in ("x", "y", "width", "height")],
            "controls": controls}


def range_told(source, spinner):
    """The spinner's description tells screen readers its range: it must name the range the
    definition gives it, or it would tell them a wrong one."""
    props = properties(spinner)
    numbers = re.findall(r"\d+", string(props, "accessibleDescription") or "")
    limits = [str(number(props, "minimum")), str(number(props, "maximum"))]
    if numbers != limits:
        refuse(source, f"{spinner.get('name')}'s description must name its range, {' and '.join(limits)}, in that order")


def box_tells_range(source, spinner, box):
    """The box the spinner steps tells screen readers the same range, word for word."""
    said = string(properties(box), "accessibleDescription")
    if said != string(properties(spinner), "accessibleDescription"):
        refuse(source, f"{box.get('name')}'s description must be {spinner.get('name')}'s, which tells the range")


def creation(form_name, widgets):
    """A function that creates every control into the member of its name, in the order the
    definition lists them: a control the window class lacks does not compile."""
    lines = [f"template <typename Form> void Create{form_name}Controls(Form& form) {{"]
    for w in widgets:
        name = w.get("name")
        if w.get("class") == "TUpDown":
            lines.append(f"    form.{name} = form.createSpinner(k{name}, k{name}Range);")
        else:
            lines.append(f"    form.{name} = form.create(k{name});")
    return lines + ["}"]


def main():
    source, target, table = sys.argv[1], sys.argv[2], sys.argv[3]
    root = ET.parse(source).getroot()
    form = root.find("widget")
    tab_stops = [t.text for t in root.findall("tabstops/tabstop")]
    widgets = form.findall("widget")
    names = [w.get("name") for w in widgets]
    missing = [name for name in CONTROLS if name not in names]
    if missing:
        refuse(source, f"the window definition lacks {', '.join(missing)}, which both windows need")
    unknown = [f"{w.get('name')} ({w.get('class')})" for w in widgets if w.get("class") not in KINDS]
    if unknown:
        refuse(source, f"no Windows control stands for {', '.join(unknown)}; known: {', '.join(KINDS)}")
    spinner = next(w for w in widgets if w.get("class") == "TUpDown")
    range_told(source, spinner)
    box_tells_range(source, spinner, next(w for w in widgets if w.get("name") == SPINNER_BOX))
    spinner_props = properties(spinner)
    lines = [
        "// Written from form/Unit1.ui by form/layout_from_ui.py at build time: edit the .ui, not this.",
        "#pragma once",
        "",
        '#include "FormLayout.h"',
        "",
        "#include <array>",
        "#include <utility>",
        "",
        f"inline constexpr FormLayout k{form.get('name')}{{{wide(string(properties(form), 'windowTitle'))}, "
        f"{bounds(properties(form))}}};",
        "",
        *(control(source, w, tab_stops) for w in widgets),
        "",
        f"inline constexpr SpinnerRange k{spinner.get('name')}Range{{{number(spinner_props, 'minimum')}, "
        f"{number(spinner_props, 'maximum')}, {number(spinner_props, 'position')}}};",
        "",
        *creation(form.get("name"), widgets),
        "",
        "// Every control with its layout, in the definition's order.",
        f"template <typename Form> auto {form.get('name')}EveryControl(const Form& form) {{",
        "    return std::array{" + ", ".join(
            f"std::pair{{&k{w.get('name')}, form.{w.get('name')}{'->handle()' if w.get('class') == 'TUpDown' else ''}}}"
            for w in widgets) + "};",
        "}",
        "",
        "// The controls the Tab key visits, in its order.",
        f"template <typename Form> auto {form.get('name')}TabOrder(const Form& form) {{",
        "    return std::array{" + ", ".join(f"form.{t}" for t in tab_stops) + "};",
        "}",
        "",
    ]
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))
    with open(table, "w", encoding="utf-8") as out:
        json.dump(window_table(form, widgets), out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
