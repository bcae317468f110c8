# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the faults of the web window's sources besides its script that no test was told of:
the C binding and its JSON writer, the page writer, the style sheet and the service worker.
Each mutant is one small change that a slip of the hand makes (a comparison turned, a condition
negated, a number moved by one, a text emptied, a statement or a style's declaration dropped),
planted alone in a copy of the sources, built, and held to the web preset's tests, the quick ones
first, then every browser suite (Chromium, the phone, WebKit, Firefox; not Orca): a mutant the
tests pass survives. One the build refuses (a compiler's error, the border check, the page
writer's own refusal) is counted apart, as it never reaches a user; so is one that
docs/testing.md argues changes nothing (its table of them, by each line as written and as
mutated), which is not planted again.

    mutate_sources.py <copy of the sources> [<file>[:<first>-<last>] ...] [--list | --resume]

The copy's web preset is built once before; the report is written to <copy>/mutation.json, after
each mutant. --resume takes up a report cut short, or one whose survivors have had tests
written for them: the mutants killed or refused stay, the rest is planted anew (the quick tests,
quick as they are, again), and the report keeps what it holds of the mutants not chosen."""

import json
import os
import re
import signal
import subprocess
import sys
import time
from collections import namedtuple

Mutant = namedtuple("Mutant", "file line operator before after")

# The files mutated, and the tests that hold each beyond every browser suite, the quickest first.
QUICK = {
    "web/korpometer_web.cpp": ["web_border", "web_shell"],
    "web/json_object.h": ["JsonObject\\.", "web_border", "web_shell"],
    "web/page_from_definition.py": ["web_page_writer", "web_shell"],
    # A rule of the style sheet shows first in how the window is drawn in either system style,
    # then on the smallest phone's screen.
    "web/window.css": ["web_e2e.DarkStyle", "web_e2e.ForcedColors", "web_phone.Portrait320"],
    # The service worker works where the page is opened again without the network.
    "web/sw.js.in": ["web_page"],
}

# --- the operators, on a line's code (its comments and, but for the text operator, its texts masked)

def swaps(pairs):
    """An operator turning each of `pairs` into the other, where it stands apart from its neighbours."""
    def operator(code):
        for before, after in pairs:
            for found in re.finditer(r"(?<=\s)" + re.escape(before) + r"(?=\s)", code):
                yield found.start(), found.end(), after
    return operator


def numbers(code):
    """Each whole number one larger (a CSS length keeps its unit)."""
    for found in re.finditer(r"(?<![\w.#\\$-])\d+(?![\d.]|x[0-9a-f]|u\b)", code):
        yield found.start(), found.end(), str(int(found.group()) + 1)


def negations(pattern):
    """An operator dropping each negation."""
    def operator(code):
        for found in re.finditer(pattern, code):
            yield found.start(), found.end(), ""
    return operator


def membership(code):
    """Each test of membership turned (a loop's `in` stays)."""
    for found in re.finditer(r"(?<!not )(?<=\s)in(?=\s)", code):
        if not re.search(r"\bfor\s+\w+\s+$", code[:found.start()]):
            yield found.start(), found.end(), "not in"
    for found in re.finditer(r"(?<=\s)not in(?=\s)", code):
        yield found.start(), found.end(), "in"


def texts(code):
    """Each text emptied: a name, a message, a piece of the page or its style."""
    for found in re.finditer(r'(?<![\w\'])(f?)"((?:[^"\\]|\\.)+)"', code):
        if found.group() == '"C"':  # extern "C"
            continue
        yield found.start(), found.end(), found.group(1) + '""'


C_LIKE = {
    "comparison": swaps([("<", "<="), ("<=", "<"), (">", ">="), (">=", ">"), ("==", "!="), ("!=", "=="),
                         ("===", "!=="), ("!==", "===")]),
    "logic": swaps([("&&", "||"), ("||", "&&")]),
    "arithmetic": swaps([("+", "-"), ("-", "+")]),
    "negation": negations(r"!(?!=)"),
    "number": numbers,
    "truth": lambda code: ((m.start(), m.end(), {"true": "false", "false": "true"}[m.group()])
                           for m in re.finditer(r"\b(true|false)\b", code)),
    "text": texts,
}
PYTHON = {
    "comparison": swaps([("<", "<="), ("<=", "<"), (">", ">="), (">=", ">"), ("==", "!="), ("!=", "==")]),
    "membership": membership,
    "logic": swaps([("and", "or"), ("or", "and")]),
    "arithmetic": swaps([("+", "-"), ("-", "+")]),
    "negation": negations(r"\bnot (?!in\b)"),
    "number": numbers,
    "text": texts,
}
# A statement alone on its line, ended there, that does something: a call or an assignment.
STATEMENT = {"C": re.compile(r"^\s*(?!return\b|const\b|constexpr\b|using\b|case\b)[\w.:>\[\]*-]+\s*(\(.*\)|[+-]?=.*|\+\+|--);$"),
             "Python": re.compile(r"^\s*(?!return\b)[\w.\[\]\"]+\s*(\(.*\)|\+=.*)$")}


def code_of(line, comment):
    """The line with its comment blanked, and a copy with its texts blanked too."""
    at = line.find(comment)
    if at >= 0 and (comment != "#" or re.match(r"\s*#|.*\s\s#", line)):
        line = line[:at] + " " * (len(line) - at)
    blanked = re.sub(r'"(?:[^"\\]|\\.)*"', lambda m: '"' + " " * (len(m.group()) - 2) + '"', line)
    return line, blanked


def balanced(text):
    return text.count("(") == text.count(")") and text.count("{") == text.count("}")


def mutants_of_code(path, lines, operators, comment, statement):
    docstring = False
    for number, line in enumerate(lines, start=1):
        stripped = line.strip()
        if comment == "#" and stripped.startswith('"""'):
            docstring = stripped.count('"""') == 1 and not docstring
            continue
        if docstring or not stripped or stripped.startswith((comment, "#include", "#define", "#pragma")):
            continue
        code, blanked = code_of(line, comment)
        # The page writer's texts are the page and its style: their numbers and signs are mutated too.
        unmasked = ("text", "number", "arithmetic") if comment == "#" else ("text",)
        for name, operator in operators.items():
            for start, end, replacement in operator(code if name in unmasked else blanked):
                yield Mutant(path, number, name, line, line[:start] + replacement + line[end:])
        if statement.match(code.rstrip()) and balanced(code):
            indent = line[:len(line) - len(line.lstrip())]
            yield Mutant(path, number, "statement", line, indent + "pass\n" if comment == "#" else "\n")


def mutants_of_style(path, lines):
    """Each declaration of a rule dropped, each length moved by one."""
    comment = False
    for number, line in enumerate(lines, start=1):
        if "/*" in line:
            comment = "*/" not in line
            continue
        if comment:
            comment = "*/" not in line
            continue
        for declaration in re.finditer(r"(?:(?<=[{;])|^)\s*[\w-]+\s*:[^;{}]+;", line):
            yield Mutant(path, number, "declaration", line, line[:declaration.start()] + line[declaration.end():])
        for start, end, replacement in numbers(line):
            yield Mutant(path, number, "number", line, line[:start] + replacement + line[end:])


def mutants(sources, path):
    with open(os.path.join(sources, path), encoding="utf-8") as source:
        lines = source.readlines()
    if path.endswith(".css"):
        return list(mutants_of_style(path, lines))
    if path.endswith(".py"):
        return list(mutants_of_code(path, lines, PYTHON, "#", STATEMENT["Python"]))
    return list(mutants_of_code(path, lines, C_LIKE, "//", STATEMENT["C"]))

# --- the mutants argued equivalent -------------------------------------------------------------

# The table of docs/testing.md under this heading: | `file` | `as written` → `as mutated` | why |,
# a line dropped as "dropped", a | in code as \|, the second of two lines written alike with #2.
EQUIVALENT = "### The other sources' mutants that change nothing"


def argued_equivalent(docs):
    """The mutants the documentation argues change nothing: (file, as written, as mutated)."""
    with open(docs, encoding="utf-8") as text:
        section = text.read().partition(EQUIVALENT)[2].partition("\n#")[0]
    found = set()
    for row in section.splitlines():
        cells = [cell.strip().replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", row)[1:-1]]
        if len(cells) != 3 or not cells[0].startswith("`"):
            continue
        written, _, mutated = cells[1].partition(" → ")
        written, _, ordinal = written.partition("` #")
        found.add((cells[0].strip("`"), written.strip("`"), int(ordinal or 1),
                   "" if mutated == "dropped" else mutated.strip("`")))
    return found


def key(mutant, lines):
    """The mutant as the documentation names it: its file, its line as written and which of the
    lines written alike it is, and the line as mutated."""
    written = mutant.before.strip()
    ordinal = sum(line.strip() == written for line in lines[:mutant.line])
    return mutant.file, written, ordinal, "" if mutant.operator == "statement" else mutant.after.strip()

# --- planting and holding ---------------------------------------------------------------------

# The browser suites but Orca's (which hears what the others see), a group at a time: the
# Chromium scenarios, what only the page has with WebKit and Firefox, the phone's screens.
BROWSERS = ["^web_e2e\\.", "^web_(page|webkit\\..*|firefox\\..*)$", "^web_phone\\."]


def run(command, cwd):
    return subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def build(sources):
    return run(["cmake", "--build", "--preset", "web", "--target", "korpometer_site", "web_binding_tests"], sources)


def first_failing(sources, patterns, parallel):
    """The first group of tests that fails, or None where all pass."""
    for pattern in patterns:
        if not run(["ctest", "--preset", "web", "-R", pattern, "--stop-on-failure", "-j", str(parallel)], sources):
            return pattern
    return None


class Planted:
    """A mutant in its file for the length of a `with`, built."""

    def __init__(self, sources, mutant):
        self.file = os.path.join(sources, mutant.file)
        self.mutant = mutant
        self.sources = sources

    def __enter__(self):
        with open(self.file, encoding="utf-8") as source:
            self.original = source.readlines()
        planted = list(self.original)
        planted[self.mutant.line - 1] = self.mutant.after
        with open(self.file, "w", encoding="utf-8") as out:
            out.writelines(planted)
        # Stopped while it builds, the run still puts the file back: __exit__ is not called then.
        try:
            return build(self.sources)
        except BaseException:
            self.__exit__()
            raise

    def __exit__(self, *_):
        with open(self.file, "w", encoding="utf-8") as out:
            out.writelines(self.original)


def quick(sources, mutant):
    """The mutant held to its file's quick tests: killed, pending the browsers, or not built."""
    with Planted(sources, mutant) as built:
        if not built:
            return "not built", None
        patterns = [test if test.endswith(".") else f"^{test}$" for test in QUICK[mutant.file]]
        by = first_failing(sources, patterns, parallel=1)
        return ("killed", by) if by else ("pending", None)


def in_browsers(sources, mutant):
    with Planted(sources, mutant):
        by = first_failing(sources, BROWSERS, parallel=2)
        return ("killed", by) if by else ("survived", None)


def chosen(argument):
    path, _, lines = argument.partition(":")
    first, _, last = lines.partition("-")
    return path, (int(first), int(last or first)) if lines else None


def in_selection(selection, file, line):
    """Whether a line of a file is among those the run was given."""
    return any(path == file and (lines is None or lines[0] <= line <= lines[1]) for path, lines in selection)


def main():
    # Stopped from outside, the run still puts its mutant's file back.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    sources = sys.argv[1]
    arguments = [a for a in sys.argv[2:] if not a.startswith("--")]
    selection = [chosen(a) for a in arguments] or [(path, None) for path in QUICK]
    planted = [m for path, _ in selection for m in mutants(sources, path) if in_selection(selection, m.file, m.line)]
    if "--list" in sys.argv:
        for m in planted:
            print(f"{m.file}:{m.line} {m.operator}: {m.after.strip()}")
        return
    # As Stryker does, the tests first without a mutant (built anew: a run stopped leaves its last
    # mutant's build behind): a test failing then would kill them all.
    if not build(sources):
        sys.exit("mutate_sources.py: the sources do not build without a mutant")
    patterns = sorted({test for path, _ in selection for test in QUICK[path]})
    failing = first_failing(sources, [t if t.endswith(".") else f"^{t}$" for t in patterns] + BROWSERS, parallel=2)
    if failing:
        sys.exit(f"mutate_sources.py: without a mutant, the tests {failing} fail already")
    report, started = [None] * len(planted), time.monotonic()
    # Taken up, the report keeps what it holds of the lines not chosen this time; of those chosen,
    # only the mutants their sources still make (a line rewritten since makes others).
    others = []
    if "--resume" in sys.argv:
        with open(os.path.join(sources, "mutation.json"), encoding="utf-8") as kept:
            decided = {tuple(r[field] for field in Mutant._fields): r for r in json.load(kept)}
        report = [decided.get(tuple(m)) for m in planted]
        others = [r for r in decided.values() if not in_selection(selection, r["file"], r["line"])]

    def record(index, mutant, status, by):
        report[index] = dict(mutant._asdict(), status=status, by=by)
        print(f"[{index + 1}/{len(planted)} {int(time.monotonic() - started)} s] {status}{f' by {by}' if by else ''}: "
              f"{mutant.file}:{mutant.line} {mutant.operator}: {mutant.after.strip()}", flush=True)
        with open(os.path.join(sources, "mutation.json"), "w", encoding="utf-8") as out:
            json.dump(others + [r for r in report if r], out, ensure_ascii=False, indent=1)

    # Every mutant through the quick tests first, then those left through the browsers.
    equivalent = argued_equivalent(os.path.join(sources, "docs", "testing.md"))
    lines = {}
    for path in {m.file for m in planted}:
        with open(os.path.join(sources, path), encoding="utf-8") as source:
            lines[path] = source.readlines()
    for index, mutant in enumerate(planted):
        if key(mutant, lines[mutant.file]) in equivalent:
            record(index, mutant, "equivalent", None)
        elif report[index] is None or report[index]["status"] in ("equivalent", "pending", "survived"):
            record(index, mutant, *quick(sources, mutant))
    for index, mutant in enumerate(planted):
        if report[index]["status"] == "pending":
            record(index, mutant, *in_browsers(sources, mutant))
    build(sources)  # the copy as it was, for the next run
    counts = {s: sum(r["status"] == s for r in report) for s in ("killed", "survived", "not built", "equivalent")}
    valid = counts["killed"] + counts["survived"]
    print(f"{len(report)} mutants: {counts['killed']} killed, {counts['survived']} survived, "
          f"{counts['not built']} not built, {counts['equivalent']} argued equivalent; "
          f"{100 * counts['killed'] / max(valid, 1):.1f} % of the others killed")
    for r in report:
        if r["status"] == "survived":
            print(f"survived: {r['file']}:{r['line']} {r['operator']}: {r['after'].strip()}")


if __name__ == "__main__":
    main()
