# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page's window from the window definition as the build writes it as data
(Unit1Window.json): the page (index.html) with every control of the definition, named and
described for screen readers as the definition says, and its look (form.css): the client area,
every control in its place and size in CSS pixels, the faces by name with the system's fallback,
a push button's own face. What the page says of itself to the web (its description, its light
theme's colour) is the web app manifest's. The page's behaviour is korpometer.js's, over the
behaviour library.

    python3 page_from_definition.py Unit1Window.json manifest.webmanifest <folder>"""

import html
import json
import os
import sys

# The generic family a face falls back to where the system has no face of its name.
FALLBACK = "sans-serif"
# The page's own files and nothing else (every kind of request the default's), its scripts with
# WebAssembly but no eval; no plug-ins, no other base address, no form sent anywhere.
CONTENT_SECURITY_POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
                           "object-src 'none'; base-uri 'none'; form-action 'none'")


def refuse(why):
    sys.exit(f"page_from_definition.py: {why}")


def attribute(name, value):
    return f' {name}="{html.escape(str(value), quote=True)}"'


def described(control):
    """The hidden text that describes a control to screen readers, where it has a description."""
    if "description" not in control:
        return ""
    return f'<span id="{control["control"]}-description" hidden>{html.escape(control["description"])}</span>'


def element(control, window, spinner_box):
    name = control["control"]
    kind = control["kind"]
    attributes = attribute("id", name)
    if "description" in control:
        attributes += attribute("aria-describedby", f"{name}-description")
    if kind == "Picture":
        picture = os.path.basename(control["picture"])
        stem, suffix = os.path.splitext(picture)
        return (f"<img{attributes}{attribute('src', picture)}{attribute('srcset', f'{picture} 1x, {stem}@2x{suffix} 2x')}"
                f"{attribute('alt', control['name'])}>")
    if kind == "PushButton":
        return f'<button{attributes} type="button">{html.escape(control["text"])}</button>'
    if kind == "Edit":
        attributes += attribute("aria-label", control["name"]) + attribute("value", control["text"])
        # A phone's keyboard for figures with a decimal separator; a text box still, which takes
        # "72,5" in any browser language.
        attributes += ' type="text" inputmode="decimal" autocomplete="off" spellcheck="false"'
        if name == spinner_box["control"]:
            limits = spinner_box["range"]
            attributes += (' role="spinbutton"' + attribute("aria-valuemin", limits["minimum"]) +
                           attribute("aria-valuemax", limits["maximum"]) + attribute("aria-valuenow", limits["position"]))
        return f"<input{attributes}>"
    if kind == "UpDown":
        # Two arrows, which the pointer steps and which never take the focus.
        attributes += ' role="group"' + attribute("aria-label", control["name"])
        return f'<div{attributes}><div class="up" aria-hidden="true"></div><div class="down" aria-hidden="true"></div></div>'
    if name == window["resultLine"]:
        # A live region: what it says is announced, its guidance with it as its name and its
        # description. Screen readers tell a region's name (Orca 51 nothing else of it; Orca 43 and
        # 48 its description where it has no name) before its text. The guidance stands outside
        # the region, which would otherwise tell it twice. The region is never without text to
        # screen readers (form.css: RESULT_LINE_NEVER_EMPTY).
        return (f'<div{attributes} role="status" aria-labelledby="{name}-guidance" aria-describedby="{name}-guidance">'
                f'<span class="line"></span></div>\n  <span id="{name}-guidance" hidden></span>')
    # The label that repeats the window's title heads the page, as the title bar heads a window.
    tag = "h1" if kind == "Label" and control["text"] == window["title"] else "div"
    return f"<{tag}{attributes}>{html.escape(control['text'])}</{tag}>"


def page(window, manifest):
    controls = window["controls"]
    spinner = next(c for c in controls if c["kind"] == "UpDown")
    spinner_box = dict(next(c for c in controls if c["control"] == spinner["box"]), range=spinner["range"])
    # The page's boxes and buttons stand in the tab order: the Tab key, and the shell, go by it.
    focusable = [c["control"] for c in controls if c["kind"] in ("PushButton", "Edit")]
    if focusable != [name for name in window["tabOrder"]]:
        refuse(f"the tab order {window['tabOrder']} must be the definition's order of its boxes and buttons, {focusable}")
    body = "\n".join("  " + element(c, window, spinner_box) for c in controls)
    descriptions = "\n".join("  " + described(c) for c in controls if "description" in c)
    # The message is an alert dialog, which screen readers tell as it opens (a plain modal dialog
    # Orca 43 leaves unsaid: the page behind it leaves the accessibility tree, and with it the
    # focus Orca knew). Its caption is the dialog's name, and is not read again as its text.
    return f"""<!DOCTYPE html>
<!-- Written from the window definition by web/page_from_definition.py at build time. -->
<html lang="de">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="{CONTENT_SECURITY_POLICY}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(window["title"])}</title>
<meta name="description" content="{html.escape(manifest["description"], quote=True)}">
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="scale.svg" type="image/svg+xml">
<link rel="apple-touch-icon" href="apple-touch-icon.png">
<meta name="theme-color" content="{html.escape(manifest["theme_color"], quote=True)}" media="(prefers-color-scheme: light)">
<meta name="theme-color" content="#121212" media="(prefers-color-scheme: dark)">
<link rel="stylesheet" href="window.css">
<link rel="stylesheet" href="form.css">
<script type="module" src="korpometer.js"></script>
</head>
<body>
<main id="Form1" aria-label="{html.escape(window["title"], quote=True)}">
{body}
{descriptions}
</main>
<dialog id="message" role="alertdialog" aria-labelledby="message-caption" aria-describedby="message-text">
  <div class="caption"><span id="message-caption" aria-hidden="true">{html.escape(window["title"])}</span><button type="button" class="close" aria-label="Schließen" tabindex="-1">×</button></div>
  <p id="message-text"></p>
  <div class="buttons"><button type="button" class="ok" accesskey="o"><u>O</u>K</button></div>
</dialog>
</body>
</html>
"""


def colour(rgb):
    return "rgb({}, {}, {})".format(*rgb)


def style(window):
    _, _, width, height = window["clientArea"]
    rules = [
        "/* Written from the window definition by web/page_from_definition.py at build time. */",
        f"#Form1 {{ position: relative; width: {width}px; height: {height}px; background: Canvas; color: CanvasText; }}",
        "#Form1 > * { position: absolute; box-sizing: border-box; margin: 0; }",
        "#Form1 > div { white-space: nowrap; }",
    ]
    for c in window["controls"]:
        left, top, w, h = c["place"]
        declarations = [f"left: {left}px", f"top: {top}px"]
        # The result line sizes itself to its text, growing right and down from its corner.
        if c["control"] != window["resultLine"]:
            declarations += [f"width: {w}px", f"height: {h}px"]
        if "font" in c:
            declarations += [f'font-family: "{c["font"]["family"]}", {FALLBACK}', f'font-size: {c["font"]["pixelSize"]}px']
        if c.get("rightAligned"):
            declarations.append("text-align: right")
        if "face" in c:
            declarations += [f"background: {colour(c['face']['face'])}", f"color: {colour(c['face']['text'])}"]
        rules.append(f"#{c['control']} {{ {'; '.join(declarations)}; }}")
    rules.append(narrow(window))
    # The result line is never without text to screen readers: Orca 48 takes a live region that
    # is empty as the page loads for one that has none, and leaves its first change unsaid. A
    # zero-width space drawn after it is told with it, yet neither shown nor copied.
    rules.append(f'#{window["resultLine"]}::after {{ content: "\\200B"; }}')
    return "\n".join(rules) + "\n"


# The smallest target a finger can be sure of (WCAG 2.2's enhanced target size, the phones' own
# guidelines), and the smallest text in a box that no phone zooms into when the box takes the
# focus, in CSS pixels.
TARGET = 44
BOX_TEXT = 16


def rows(controls):
    """The controls in the definition's reading order: rows of those whose heights overlap, from
    the top, each from the left."""
    found = []
    for control in sorted(controls, key=lambda c: (c["place"][1], c["place"][0])):
        top, bottom = control["place"][1], control["place"][1] + control["place"][3]
        if found and top < found[-1]["bottom"]:
            found[-1]["controls"].append(control)
            found[-1]["bottom"] = max(found[-1]["bottom"], bottom)
        else:
            found.append({"controls": [control], "bottom": bottom})
    return [sorted(row["controls"], key=lambda c: c["place"][0]) for row in found]


def narrow(window):
    """The window on a screen narrower than itself, or under a finger: its rows one below the
    other as wide as the screen, each caption before its box, the spinner beside its box, every
    target at least TARGET pixels both ways (under a finger the message's buttons too), and a
    box's text large enough that no phone zooms into it. At the window's width and wider, with a
    mouse, none of it applies."""
    width = window["clientArea"][2]
    laid_out = rows(window["controls"])
    columns = max(len(row) for row in laid_out)
    rules = [f"@media (max-width: {width - 1}px), (pointer: coarse) {{",
             f"  #Form1 {{ display: grid; grid-template-columns: auto minmax(0, 1fr){' auto' * (columns - 2)}; "
             f"gap: 12px 8px; align-items: center; box-sizing: border-box; width: auto; max-width: {width}px; height: auto; padding: 16px; }}",
             "  #Form1 > * { position: static; }"]
    sizes = {"Label": "width: auto; height: auto; white-space: normal",
             "Edit": f"width: 100%; height: {TARGET}px; font-size: max({BOX_TEXT}px, 1em)",
             "PushButton": f"width: 100%; height: {TARGET}px",
             "UpDown": f"width: {TARGET}px; height: {2 * TARGET}px"}
    for row_number, row in enumerate(laid_out, start=1):
        for column, control in enumerate(row, start=1):
            # The last of a row takes what the row leaves.
            span = f"{column} / -1" if column == len(row) else str(column)
            declarations = [f"grid-row: {row_number}", f"grid-column: {span}"]
            if control["kind"] in sizes:
                declarations.append(sizes[control["kind"]])
            rules.append(f"  #{control['control']} {{ {'; '.join(declarations)}; }}")
    rules.append("}")
    rules.append(f"@media (pointer: coarse) {{ dialog#message .ok, dialog#message .close {{ min-width: {TARGET}px; "
                 f"min-height: {TARGET}px; }} }}")
    return "\n".join(rules)


def main():
    with open(sys.argv[1], encoding="utf-8") as table:
        window = json.load(table)
    with open(sys.argv[2], encoding="utf-8") as manifest:
        manifest = json.load(manifest)
    folder = sys.argv[3]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as out:
        out.write(page(window, manifest))
    with open(os.path.join(folder, "form.css"), "w", encoding="utf-8") as out:
        out.write(style(window))


if __name__ == "__main__":
    main()
