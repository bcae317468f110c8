# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the window definition (form/Unit1.ui) as a C++ header of plain data, so every window
stands on one definition: its title and place, each control's kind, place, texts (UTF-8), font,
accessible name and description and a push button's face, the spinner's range, the controls in
the definition's order and the tab order. It names no toolkit: the Windows window makes its wide
strings and font requests from it, the Qt window takes from it what uic does not apply.

It also writes the window as every window's end-to-end tests meet it (Unit1Window.json): its
title and client area, and each control with its kind, its text and what screen readers must be
told of it by every window alike, the name the definition gives it (its accessible name, or the
text it shows) and its description. The tests drive and check the windows by these.

    python3 layout_from_ui.py Unit1.ui Unit1Layout.h Unit1Window.json"""

import json
import re
import sys
import xml.etree.ElementTree as ET

from wcag import contrast

KINDS = {"TImage": "Picture", "TLabel": "Label", "TLiveLabel": "Label", "QLabel": "Label", "TButton": "PushButton",
         "TEdit": "Edit", "TUpDown": "UpDown"}
# The controls every window's code works with: a definition without one of them is refused here,
# rather than as a compiler's puzzle or a window without it.
CONTROLS = ("Image1", "Label1", "Label2", "Label3", "Label4", "Edit1", "Edit2", "UpDown1", "Button1", "Button2")
# The box the spinner steps (every window binds them): it tells the height's range as the spinner does.
SPINNER_BOX = "Edit2"
# The label that shows the result line, and tells screen readers of each new one.
RESULT_LINE = "Label2"


def refuse(source, why):
    sys.exit(f"{source}: {why}")


def utf8(text):
    """A string literal of the text's UTF-8 bytes, those beyond ASCII as octal escapes (which end
    after three digits, whatever follows), so it means the same whatever the compiler's own
    character set."""
    if text is None:
        return "nullptr"
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '\\"':
            out.append("\\" + c)
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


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
    every window draws it in, as (face, text), or None; its text must read on it (4.5 : 1 at
    least, as WCAG asks)."""
    props = properties(widget)
    button, text = colour(props, "Button"), colour(props, "ButtonText")
    if button is None:
        return None
    if text is None or contrast(button, text) < 4.5:
        refuse(source, f"{widget.get('name')}'s text must read on its face: give it a ButtonText of 4.5 : 1 or more")
    return button, text


def place(props):
    rect = props["geometry"].find("rect")
    return [int(rect.findtext(k)) for k in ("x", "y", "width", "height")]


def read_control(source, widget):
    """What the definition says of one control, read once for the header and the table alike."""
    props = properties(widget)
    font = props.get("font")
    alignment = props.get("alignment")
    read = {"control": widget.get("name"), "kind": KINDS[widget.get("class")], "place": place(props),
            "text": string(props, "text"), "picture": string(props, "picture"),
            "family": font.findtext("font/family") if font is not None else None,
            "pixelSize": number(props, "fontPixelSize"), "fontRequest": string(props, "fontRequest"),
            "rightAligned": alignment is not None and "AlignRight" in alignment.findtext("set"),
            "accessibleName": string(props, "accessibleName"), "description": string(props, "accessibleDescription"),
            "face": face(source, widget) if widget.get("class") == "TButton" else None}
    if widget.get("class") == "TUpDown":
        read["range"] = {limit: number(props, limit) for limit in ("minimum", "maximum", "position")}
    return read


def braced(numbers):
    return "{" + ", ".join(map(str, numbers)) + "}"


def control(c, tab_stops):
    """The control as the header's data."""
    name = c["control"]
    shown = c["text"] if c["text"] is not None else c["picture"]
    request = "AnsiVariableDraft" if c["fontRequest"] == "ansi-variable-draft" else "ByName"
    drawn = f"korpometer::ButtonFace{{{braced(c['face'][0])}, {braced(c['face'][1])}}}" if c["face"] else "std::nullopt"
    return (f"inline constexpr ControlLayout k{name}{{{utf8(name)}, ControlKind::{c['kind']}, "
            f"{braced(c['place'])}, {utf8(shown or '')}, {utf8(c['family'])}, {c['pixelSize']}, "
            f"FontRequest::{request}, {'true' if c['rightAligned'] else 'false'}, {'true' if name in tab_stops else 'false'}, "
            f"{utf8(c['accessibleName'])}, {utf8(c['description'])}, {drawn}}};")


def window_table(form, controls, tab_stops):
    """The window as data, for the end-to-end tests and the web page: {"title", "clientArea": [x,
    y, width, height], "controls", "tabOrder", "resultLine"}, each control {"control", "kind", "text", "place":
    [x, y, width, height]} and, where it has them, the "name" screen readers call it, its
    "description", its "font" {"family", "pixelSize"}, "rightAligned", a picture's resource
    "picture", a push button's "face" {"face", "text"} as [red, green, blue], and the spinner's
    "range" {"minimum", "maximum", "position"} and the "box" it steps, in the definition's order."""
    entries = []
    for c in controls:
        entry = {"control": c["control"], "kind": c["kind"], "text": c["text"] or "", "place": c["place"]}
        if c["accessibleName"] or c["text"]:
            entry["name"] = c["accessibleName"] or c["text"]
        if c["description"]:
            entry["description"] = c["description"]
        if c["family"]:
            entry["font"] = {"family": c["family"], "pixelSize": c["pixelSize"]}
        if c["rightAligned"]:
            entry["rightAligned"] = True
        if c["picture"]:
            entry["picture"] = c["picture"]
        if c["face"]:
            entry["face"] = {"face": list(c["face"][0]), "text": list(c["face"][1])}
        if "range" in c:
            entry["range"] = c["range"]
            entry["box"] = SPINNER_BOX
        entries.append(entry)
    return {"title": string(properties(form), "windowTitle"), "clientArea": place(properties(form)),
            "controls": entries, "tabOrder": tab_stops, "resultLine": RESULT_LINE}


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


def main():
    source, target, table = sys.argv[1], sys.argv[2], sys.argv[3]
    root = ET.parse(source).getroot()
    form = root.find("widget")
    tab_stops = [t.text for t in root.findall("tabstops/tabstop")]
    widgets = form.findall("widget")
    names = [w.get("name") for w in widgets]
    missing = [name for name in CONTROLS if name not in names]
    if missing:
        refuse(source, f"the window definition lacks {', '.join(missing)}, which every window needs")
    unknown = [f"{w.get('name')} ({w.get('class')})" for w in widgets if w.get("class") not in KINDS]
    if unknown:
        refuse(source, f"no Windows control stands for {', '.join(unknown)}; known: {', '.join(KINDS)}")
    spinner = next(w for w in widgets if w.get("class") == "TUpDown")
    range_told(source, spinner)
    box_tells_range(source, spinner, next(w for w in widgets if w.get("name") == SPINNER_BOX))
    controls = [read_control(source, w) for w in widgets]
    limits = next(c["range"] for c in controls if "range" in c)
    lines = [
        "// Written from form/Unit1.ui by form/layout_from_ui.py at build time: edit the .ui, not this.",
        "#pragma once",
        "",
        '#include "FormLayout.h"',
        "",
        "#include <array>",
        "",
        f"inline constexpr FormLayout k{form.get('name')}{{{utf8(string(properties(form), 'windowTitle'))}, "
        f"{braced(place(properties(form)))}}};",
        "",
        *(control(c, tab_stops) for c in controls),
        "",
        f"inline constexpr SpinnerRange k{spinner.get('name')}Range{{{limits['minimum']}, {limits['maximum']}, "
        f"{limits['position']}}};",
        "",
        "// Every control, in the definition's order, which is the order a window makes them in.",
        f"inline constexpr std::array<const ControlLayout*, {len(widgets)}> k{form.get('name')}Controls{{"
        + ", ".join(f"&k{w.get('name')}" for w in widgets) + "};",
        "",
        "// The controls the Tab key visits, in its order.",
        f"inline constexpr std::array<const ControlLayout*, {len(tab_stops)}> k{form.get('name')}TabOrder{{"
        + ", ".join(f"&k{t}" for t in tab_stops) + "};",
        "",
    ]
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))
    with open(table, "w", encoding="utf-8") as out:
        json.dump(window_table(form, controls, tab_stops), out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
