// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour library's module as the page meets it, under Node: instantiated with exactly the
// imports its border lists (web/border.json), and each of its exports called once or more as a
// page calls it, what the library asks of the page recorded.
//
//     node border_test.mjs border.json korpometer_web.wasm
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

const [borderFile, moduleFile] = process.argv.slice(2);
const border = JSON.parse(readFileSync(borderFile, "utf8"));
const module = new WebAssembly.Module(readFileSync(moduleFile));

// A page that records what the library asks of it; the separators German's.
function instantiate() {
    const asked = [];
    const page = {
        startRepeat: (intervalMs) => asked.push(`startRepeat ${intervalMs}`),
        stopRepeat: () => asked.push("stopRepeat"),
        changing: () => (asked.push("changing"), true),
        separators: (decimalAt, thousandsAt, room) => {
            asked.push(`separators ${room}`);
            write(",", decimalAt);
            write(".", thousandsAt);
        },
    };
    const imports = { page: Object.fromEntries(border.page.map((name) => [name, page[name]])) };
    for (const [place, names] of Object.entries(border.system))
        imports[place] = Object.fromEntries(names.map((name) => [name, () => { throw new Error(`${place}.${name} called`); }]));
    const calls = new WebAssembly.Instance(module, imports).exports;
    calls._initialize();
    const memory = () => new Uint8Array(calls.memory.buffer);
    const write = (text, at) => {
        const { written } = new TextEncoder().encodeInto(text, memory().subarray(at));
        memory()[at + written] = 0;
        return written;
    };
    const read = (at) => JSON.parse(new TextDecoder().decode(memory().subarray(at, memory().indexOf(0, at))));
    return { calls, asked, write, read };
}

// Each release's emscripten asks the system for some of what the border lists (Debian 13's no
// proc_exit); the page's functions it asks for all of.
test("the module imports every function of the page its border lists, and from elsewhere only what it lists", () => {
    const system = Object.entries(border.system).flatMap(([place, names]) => names.map((name) => `${place}.${name}`));
    const imported = WebAssembly.Module.imports(module).map(({ module: place, name }) => `${place}.${name}`);
    assert.deepEqual(imported.filter((name) => name.startsWith("page.")).sort(), border.page.map((name) => `page.${name}`).sort());
    assert.deepEqual(imported.filter((name) => !name.startsWith("page.") && !system.includes(name)), []);
});

test("the library names each value of the enums the page compares and hands in, each apart", () => {
    const { calls, read } = instantiate();
    const names = read(calls.korpometer_library());
    const named = { Key: ["Up", "Down", "Other"], ArrowEvent: ["Press", "DoubleClick", "MoveTo", "Release"],
                    WheelOver: ["HeightBox", "Spinner", "Elsewhere"] };
    for (const [kind, values] of Object.entries(named)) {
        assert.deepEqual(Object.keys(names[kind]), values, kind);
        assert.equal(new Set(Object.values(names[kind])).size, values.length, `${kind}: each value apart`);
    }
});

test("every export answers as the page reads it", () => {
    const { calls, asked, write, read } = instantiate();
    const names = read(calls.korpometer_library());
    const { Key, ArrowEvent, WheelOver } = names;

    assert.equal(calls.korpometer_first_focus(4, 0b1010), 1);
    assert.equal(calls.korpometer_first_focus(4, 0), -1);

    const rules = calls.korpometer_window_rules(100, 250, 175);
    const texts = calls.korpometer_texts(rules, 64);
    // The buffer stays where it is while it has room enough.
    assert.equal(calls.korpometer_texts(rules, 32), texts);
    const heightText = (text) => write(text, texts);

    const weightLength = write("70,5", texts);
    write("175", texts + weightLength);
    const calculated = read(calls.korpometer_calculate(rules, weightLength, 3));
    assert.deepEqual([calculated.announce, calculated.result.line], [true, "Dein BMI beträgt: 23"]);
    assert.deepEqual(asked, ["separators 16"], "the separators asked for once, when first needed");
    assert.equal(read(calls.korpometer_clear_result(rules)).line, "");

    // A click on the upper arrow of a spinner 17 by 23 pixels: held at the press, one step at the release.
    asked.length = 0;
    const press = read(calls.korpometer_pointer(rules, ArrowEvent.Press, 17, 23, 8, 3, heightText("175")));
    assert.deepEqual(press, { heightText: "175", height: 175, held: true, looksPressed: { up: true, down: false } });
    assert.equal(read(calls.korpometer_pointer(rules, ArrowEvent.MoveTo, 17, 23, 8, 20, heightText("175"))).looksPressed.up, false);
    read(calls.korpometer_pointer(rules, ArrowEvent.MoveTo, 17, 23, 8, 3, heightText("175")));
    const released = read(calls.korpometer_pointer(rules, ArrowEvent.Release, 17, 23, 8, 3, heightText("175")));
    assert.deepEqual(released, { heightText: "176", height: 176, held: false, looksPressed: { up: false, down: false } });
    assert.deepEqual(asked, ["startRepeat 300", "stopRepeat", "changing"]);

    // A double click's second press steps at once; so does a second tap within 500 ms.
    assert.equal(read(calls.korpometer_pointer(rules, ArrowEvent.DoubleClick, 17, 23, 8, 20, heightText("176"))).heightText, "175");
    read(calls.korpometer_taken_away(rules, heightText("175")));
    read(calls.korpometer_tap(rules, 17, 23, 8, 20, 1000, heightText("175")));
    assert.equal(read(calls.korpometer_pointer(rules, ArrowEvent.Release, 17, 23, 8, 20, heightText("175"))).heightText, "174");
    const secondTap = read(calls.korpometer_tap(rules, 17, 23, 8, 20, 1500, heightText("174")));
    assert.equal(secondTap.heightText, "173");
    // Held, each tick steps.
    assert.equal(read(calls.korpometer_tick(rules, heightText("173"))).heightText, "172");
    assert.equal(read(calls.korpometer_taken_away(rules, heightText("172"))).held, false);

    const key = read(calls.korpometer_key(rules, Key.Up, false, false, false, false, heightText("172")));
    assert.deepEqual([key.goesNoFurther, key.spinner.heightText], [true, "173"]);
    const wheel = read(calls.korpometer_wheel(rules, WheelOver.HeightBox, 1, 0, heightText("173")));
    assert.deepEqual([wheel.goesNoFurther, wheel.spinner.heightText], [true, "174"]);
    assert.equal(calls.korpometer_height_in(rules, heightText("180")), 180);

    // A change of language: the separators asked for anew at the next need.
    asked.length = 0;
    calls.korpometer_language_changed(rules);
    calls.korpometer_height_in(rules, heightText("180"));
    calls.korpometer_height_in(rules, heightText("180"));
    assert.deepEqual(asked, ["separators 16"]);
});

test("the texts' buffer grows where the page asks for more room", () => {
    const { calls, write, read } = instantiate();
    const rules = calls.korpometer_window_rules(100, 250, 175);
    const long = "9".repeat(5000);
    const texts = calls.korpometer_texts(rules, 3 * long.length);
    const length = write(long, texts);
    const { Key } = read(calls.korpometer_library());
    assert.equal(read(calls.korpometer_key(rules, Key.Up, false, false, false, false, length)).spinner.heightText, "250");
});
