// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script (korpometer.js) on the built page in Node, in jsdom's DOM, with the behaviour
// library's own module: each wiring of the shell (which event reaches which rule, with what, and
// what the page shows after it) in milliseconds, where the browser suites take seconds. What
// jsdom lacks is given as a browser gives it, and no more: the spinner's box (17 by 23 CSS
// pixels), pointer capture and PointerEvent, a modal dialog, TextEncoder and TextDecoder, the timers (run here by hand) and a
// browser that keeps the tab open when the page asks to close it. Node has no
// Uint8Array.fromBase64, so the library's bytes are decoded by hand unless a test gives it.
//
//     node shell_test.mjs <the built site's folder> [<the script, where not the site's>]
//
// A mutation run (scripts/mutate-web.sh) hands in a script with its mutants in it, and names the
// one to make active in __STRYKER_ACTIVE_MUTANT__, which the script looks for in its own realm.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { test } from "node:test";

const { JSDOM, VirtualConsole } = createRequire(import.meta.url)("jsdom");
const [site, scriptFile = join(site, "korpometer.js")] = process.argv.slice(2);
const page = readFileSync(join(site, "index.html"), "utf8");
const script = readFileSync(scriptFile, "utf8");
const SPINNER = { left: 100, top: 50, width: 17, height: 23 };
const UPPER = { clientX: SPINNER.left + 8, clientY: SPINNER.top + 5 };
const LOWER = { clientX: SPINNER.left + 8, clientY: SPINNER.top + 18 };

// The page opened and its script run, in a browser whose language is `language`.
// aroundImport: for a function the page gives the library, by its name, one taking its place,
// made from it and the library's memory.
function open({ language = "de-DE", fromBase64 = false, serviceWorker = null, aroundImport = {} } = {}) {
    // What the page's listeners throw, as a browser reports it.
    const errors = [];
    const virtualConsole = new VirtualConsole();
    virtualConsole.on("jsdomError", (error) => errors.push(error));
    const { window } = new JSDOM(page, { runScripts: "outside-only", pretendToBeVisual: true, virtualConsole });
    const { document } = window;
    Object.defineProperty(window.navigator, "language", { value: language, configurable: true });
    const intervals = new Map();
    let nextTimer = 1;
    window.setInterval = (run, ms) => (intervals.set(nextTimer, { run, ms }), nextTimer++);
    window.clearInterval = (id) => intervals.delete(id);
    // The page's tasks for after its start, run where a test asks (tasks()).
    const timeouts = [];
    window.setTimeout = (run) => (timeouts.push(run), 0);
    const frames = [];
    window.requestAnimationFrame = (run) => frames.push(run);
    window.close = () => {};
    Object.assign(window, { TextEncoder, TextDecoder });
    window.PointerEvent = class PointerEvent extends window.MouseEvent {
        constructor(type, init = {}) {
            super(type, init);
            this.pointerId = init.pointerId ?? 1;
            this.pointerType = init.pointerType ?? "mouse";
            if (init.timeStamp !== undefined) Object.defineProperty(this, "timeStamp", { value: init.timeStamp });
        }
    };
    const named = (id) => document.getElementById(id);
    const spinner = named("UpDown1");
    spinner.getBoundingClientRect = () => ({ ...SPINNER, right: SPINNER.left + SPINNER.width, bottom: SPINNER.top + SPINNER.height });
    const captured = new Set();
    spinner.setPointerCapture = (id) => captured.add(id);
    spinner.hasPointerCapture = (id) => captured.has(id);
    const message = named("message");
    message.showModal = () => message.setAttribute("open", "");
    message.close = () => {
        message.removeAttribute("open");
        message.dispatchEvent(new window.Event("close"));
    };
    // Each call into the library, by its export's name; what the page gives the library.
    const crossings = [];
    let libraryImports = null;
    const { Instance } = window.WebAssembly;
    window.WebAssembly.Instance = function (module, imports) {
        libraryImports = imports;
        let memory = null;
        for (const [name, around] of Object.entries(aroundImport))
            imports.page[name] = around(imports.page[name], () => new Uint8Array(memory.buffer));
        const { exports } = new Instance(module, imports);
        memory = exports.memory;
        return { exports: Object.fromEntries(Object.entries(exports).map(([name, value]) => [name, typeof value !== "function" ? value
            : (...values) => (crossings.push(name), value(...values))])) };
    };
    // A browser with service workers records what the page registers.
    if (serviceWorker) Object.defineProperty(window.navigator, "serviceWorker", { value: { register: (file) => serviceWorker.push(file) } });
    if (fromBase64) window.Uint8Array.fromBase64 = (text) => new window.Uint8Array(Buffer.from(text, "base64"));
    else delete window.Uint8Array.fromBase64;
    const mutant = process.env.__STRYKER_ACTIVE_MUTANT__;
    if (mutant !== undefined) window.process = { env: { __STRYKER_ACTIVE_MUTANT__: mutant } };
    window.eval(script);

    const fire = (target, event) => (target.dispatchEvent(event), event);
    return {
        window, document, named, intervals, crossings, errors,
        imports: () => libraryImports,
        tasks: () => timeouts.splice(0).forEach((run) => run()),
        // Runs what the page left for its next frame.
        frame: () => frames.splice(0).forEach((run) => run()),
        tick: () => [...intervals.values()].forEach(({ run }) => run()),
        looksPressed: () => ({ up: spinner.querySelector(".up").classList.contains("pressed"),
                               down: spinner.querySelector(".down").classList.contains("pressed") }),
        key: (target, key, held = {}) =>
            fire(target, new window.KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...held })),
        pointer: (type, at, init = {}) =>
            fire(spinner, new window.PointerEvent(type, { bubbles: true, cancelable: true, button: 0, ...at, ...init })),
        mouse: (type, target, at, init = {}) =>
            fire(target, new window.MouseEvent(type, { bubbles: true, cancelable: true, button: 0, detail: 1, ...at, ...init })),
        // Pointer capture ends after the release, as a browser ends it.
        release: (at, init = {}) => {
            const event = fire(spinner, new window.PointerEvent("pointerup", { bubbles: true, button: 0, ...at, ...init }));
            captured.clear();
            fire(spinner, new window.PointerEvent("lostpointercapture", { bubbles: true, ...init }));
            return event;
        },
        tabOrder: () => [...document.querySelectorAll("#Form1 button, #Form1 input")],
        resultLine: () => named("Label2").querySelector(".line").textContent,
        calculate(weight, height) {
            named("Edit1").value = weight;
            named("Edit2").value = height;
            named("Button1").click();
        },
    };
}

// The left button pressed on the spinner at `at`, as a browser tells it: the pointer, then the mouse.
function pressed(app, at, detail = 1) {
    app.pointer("pointerdown", at);
    app.mouse("mousedown", app.named("UpDown1"), at, { detail });
}

test("the library's bytes give the same window decoded by hand and by the browser", () => {
    for (const fromBase64 of [false, true]) {
        const app = open({ fromBase64 });
        assert.equal(app.document.documentElement.dataset.ready, "");
        app.calculate("70", "175");
        app.frame();
        assert.equal(app.resultLine(), "Dein BMI beträgt: 23", `fromBase64 ${fromBase64}`);
    }
});

test("the first focus goes to the first control that can take it, and coming back to the window leaves it where it is", () => {
    const app = open();
    assert.equal(app.document.activeElement, app.named("Button1"));
    app.named("Edit2").focus();
    app.window.dispatchEvent(new app.window.FocusEvent("focus"));
    assert.equal(app.document.activeElement, app.named("Edit2"));
    app.document.activeElement.blur();
    app.window.dispatchEvent(new app.window.FocusEvent("focus"));
    assert.equal(app.document.activeElement, app.named("Button1"));
    app.named("Button1").disabled = true;
    app.named("Edit2").focus();
    app.named("Edit2").blur();
    app.window.dispatchEvent(new app.window.FocusEvent("focus"));
    assert.equal(app.document.activeElement, app.tabOrder()[1], "past a control that cannot take it");
});

test("Up and Down step the height with no modifier held, each modifier told to the library", () => {
    const rows = [
        { key: "ArrowUp", held: {}, shown: "151", goesNoFurther: true },
        { key: "ArrowDown", held: {}, shown: "149", goesNoFurther: true },
        { key: "ArrowUp", held: { shiftKey: true }, shown: "150", goesNoFurther: false },
        { key: "ArrowDown", held: { shiftKey: true }, shown: "150", goesNoFurther: false },
        { key: "ArrowDown", held: { ctrlKey: true }, shown: "150", goesNoFurther: false },
        { key: "ArrowUp", held: { altKey: true }, shown: "150", goesNoFurther: false },
        { key: "ArrowUp", held: { metaKey: true }, shown: "150", goesNoFurther: false },
        { key: "a", held: {}, shown: "150", goesNoFurther: false },
    ];
    for (const { key, held, shown, goesNoFurther } of rows) {
        const app = open();
        const box = app.named("Edit2");
        box.value = "150";
        const event = app.key(box, key, held);
        const row = `${key} ${JSON.stringify(held)}`;
        assert.equal(box.value, shown, row);
        assert.equal(event.defaultPrevented, goesNoFurther, row);
    }
});

test("a mouse click on an arrow looks pressed on that arrow alone, with one repeat timer, and steps at its release", () => {
    for (const [at, arrow, other, shown] of [[UPPER, "up", "down", "151"], [LOWER, "down", "up", "149"]]) {
        const app = open();
        app.named("Edit2").value = "150";
        pressed(app, at);
        assert.deepEqual(app.looksPressed(), { [arrow]: true, [other]: false }, `the ${arrow} arrow held`);
        assert.equal(app.intervals.size, 1, "one repeat timer");
        app.release(at);
        assert.equal(app.named("Edit2").value, shown);
        assert.equal(app.named("Edit2").getAttribute("aria-valuenow"), shown);
        assert.deepEqual(app.looksPressed(), { up: false, down: false });
        assert.equal(app.intervals.size, 0, "the repeat timer stopped");
    }
});

test("the pointer leaving the held arrow lets it go up, coming back presses it again; moves without a press cross nothing", () => {
    const app = open();
    pressed(app, UPPER);
    app.pointer("pointermove", LOWER);
    assert.deepEqual(app.looksPressed(), { up: false, down: false });
    app.pointer("pointermove", UPPER);
    assert.deepEqual(app.looksPressed(), { up: true, down: false });
    app.pointer("pointermove", LOWER);
    app.release(LOWER);
    assert.equal(app.named("Edit2").value, "140", "let go elsewhere: no step");
    app.crossings.length = 0;
    app.pointer("pointermove", UPPER);
    assert.deepEqual(app.crossings, []);
});

test("the capture lost before the release takes the press away; the page shown again, or taken away with nothing held, does nothing", () => {
    const app = open();
    app.crossings.length = 0;
    app.window.dispatchEvent(new app.window.Event("blur"));
    app.pointer("lostpointercapture", UPPER);
    assert.deepEqual(app.crossings, [], "nothing held: nothing to take away");
    pressed(app, UPPER);
    app.document.dispatchEvent(new app.window.Event("visibilitychange"));
    assert.equal(app.intervals.size, 1, "shown again: still held");
    app.pointer("lostpointercapture", UPPER);
    assert.equal(app.intervals.size, 0);
    assert.deepEqual(app.looksPressed(), { up: false, down: false });
});

test("a tick and a tap step from the height the box holds, typed or not", () => {
    const app = open();
    pressed(app, UPPER);
    app.named("Edit2").value = "160";
    app.tick();
    assert.equal(app.named("Edit2").value, "161");
    app.release(LOWER);
    app.named("Edit2").value = "170";
    app.pointer("pointerdown", UPPER, { pointerType: "pen" });
    app.release(UPPER, { pointerType: "pen" });
    assert.equal(app.named("Edit2").value, "171");
});

test("the spinner stops at the ends of the range the page gives, from where its box starts", () => {
    for (const [start, key, shown] of [["140", "ArrowDown", "140"], ["200", "ArrowUp", "200"], ["abc", "ArrowUp", "141"]]) {
        const app = open();
        app.named("Edit2").value = start;
        app.key(app.named("Edit2"), key);
        assert.equal(app.named("Edit2").value, shown, `${key} from ${start}`);
    }
});

test("texts longer than the library's first room for them are handed in whole", () => {
    for (const spaces of [300, 3000]) {
        const app = open();
        const padded = (figure) => " ".repeat(spaces) + figure;
        app.calculate(padded("70"), padded("175"));
        app.frame();
        assert.equal(app.resultLine(), "Dein BMI beträgt: 23", `${spaces} spaces before each figure`);
        app.named("Edit2").value = padded("175");
        app.key(app.named("Edit2"), "ArrowUp");
        assert.equal(app.named("Edit2").value, "176");
    }
});

test("no control that can take the focus: the window's activation focuses nothing, and fails nothing", () => {
    const app = open();
    for (const control of app.tabOrder()) control.disabled = true;
    // Nothing focused, as a browser has it once the focused control is disabled (jsdom keeps the focus there).
    Object.defineProperty(app.document, "activeElement", { get: () => app.document.body });
    const focused = [];
    for (const control of app.tabOrder()) control.addEventListener("focus", () => focused.push(control.id));
    app.window.dispatchEvent(new app.window.FocusEvent("focus"));
    assert.deepEqual(focused, []);
    assert.deepEqual(app.errors, []);
});

test("after its start the page registers its service worker, in a task of its own", () => {
    const app = open();
    const registered = [];
    Object.defineProperty(app.window.navigator, "serviceWorker", { value: { register: (file) => registered.push(file) } });
    app.tasks();
    assert.deepEqual(registered, []);
    const withWorker = open({ serviceWorker: registered });
    assert.deepEqual(registered, [], "not while the page starts");
    withWorker.tasks();
    assert.deepEqual(registered, ["sw.js"]);
});

test("the library's end stops the page with what the library said", () => {
    const app = open();
    const { proc_exit } = app.imports().wasi_snapshot_preview1;
    assert.throws(() => proc_exit(3), /Korpometer's library stopped \(3\)/);
});

test("a click is one call into the library for its press and one for its release: the capture's end after it takes nothing away", () => {
    const app = open();
    app.crossings.length = 0;
    pressed(app, UPPER);
    app.release(UPPER);
    assert.deepEqual(app.crossings, ["korpometer_pointer", "korpometer_pointer"]);
});

test("a held arrow steps ever faster on one repeat timer, and stops when the press is taken away", () => {
    for (const takeAway of [(app) => app.window.dispatchEvent(new app.window.Event("blur")),
                            (app) => app.pointer("pointercancel", UPPER),
                            (app) => {
                                Object.defineProperty(app.document, "hidden", { value: true, configurable: true });
                                app.document.dispatchEvent(new app.window.Event("visibilitychange"));
                            }]) {
        const app = open();
        pressed(app, UPPER);
        const first = [...app.intervals.values()][0].ms;
        app.tick();
        app.tick();
        assert.equal(app.named("Edit2").value, "142", "each tick steps");
        assert.equal(app.intervals.size, 1, "one repeat timer after each tick");
        assert.ok([...app.intervals.values()][0].ms < first, "faster");
        takeAway(app);
        assert.equal(app.intervals.size, 0);
        assert.deepEqual(app.looksPressed(), { up: false, down: false });
        app.release(UPPER);
        assert.equal(app.named("Edit2").value, "142", "a release after it does not step");
    }
});

test("a finger's or a pen's tap steps, a mouse's pointer alone does not, and only the left button presses", () => {
    const rows = [
        { name: "a finger", pointer: { pointerType: "touch" }, mouse: false, shown: "141" },
        { name: "a pen", pointer: { pointerType: "pen" }, mouse: false, shown: "141" },
        { name: "a mouse's pointer event alone", pointer: {}, mouse: false, shown: "140" },
        { name: "the left button", pointer: {}, mouse: true, shown: "141" },
        { name: "the right button", pointer: { button: 2 }, mouse: true, shown: "140" },
        { name: "a pen's barrel button", pointer: { pointerType: "pen", button: 2 }, mouse: false, shown: "140" },
    ];
    for (const { name, pointer, mouse, shown } of rows) {
        const app = open();
        app.pointer("pointerdown", UPPER, pointer);
        if (mouse) app.mouse("mousedown", app.named("UpDown1"), UPPER, { button: pointer.button ?? 0 });
        app.release(UPPER, pointer);
        assert.equal(app.named("Edit2").value, shown, name);
    }
    const app = open();
    const menu = app.mouse("contextmenu", app.named("UpDown1"), UPPER, { button: 2 });
    assert.ok(menu.defaultPrevented, "a long press opens no menu");
});

test("a double click's second press steps at once, and a second tap does too", () => {
    const app = open();
    pressed(app, UPPER);
    app.release(UPPER);
    pressed(app, UPPER, 2);
    assert.equal(app.named("Edit2").value, "142", "the second press steps");
    app.release(UPPER);
    assert.equal(app.named("Edit2").value, "142", "its release does not");
    for (let tap = 0; tap < 2; tap++) {
        app.pointer("pointerdown", LOWER, { pointerType: "pen" });
        app.release(LOWER, { pointerType: "pen" });
    }
    assert.equal(app.named("Edit2").value, "140");
});

test("a second tap is the double click's second press within the page's double-click time, half a second", () => {
    for (const [after, steps] of [[500, true], [501, false]]) {
        const app = open();
        const tap = { pointerType: "touch", timeStamp: 1000 };
        app.pointer("pointerdown", UPPER, tap);
        app.release(UPPER, tap);
        app.pointer("pointerdown", UPPER, { ...tap, timeStamp: 1000 + after });
        assert.equal(app.named("Edit2").value, steps ? "142" : "141", `${after} ms after the first: ${steps ? "" : "no "}step at the touch`);
    }
});

test("the wheel steps over the height box alone, whose page it does not scroll", () => {
    const rows = [
        { over: "Edit2", deltaY: -100, deltaX: 0, shown: "151", goesNoFurther: true },
        { over: "Edit2", deltaY: 3, deltaX: 0, shown: "149", goesNoFurther: true },
        { over: "Edit2", deltaY: 0, deltaX: -100, shown: "150", goesNoFurther: true },
        { over: "UpDown1", deltaY: -100, deltaX: 0, shown: "150", goesNoFurther: false },
    ];
    for (const { over, deltaY, deltaX, shown, goesNoFurther } of rows) {
        const app = open();
        app.named("Edit2").value = "150";
        const event = new app.window.WheelEvent("wheel", { deltaY, deltaX, bubbles: true, cancelable: true });
        app.named(over).dispatchEvent(event);
        const row = `over ${over}, ${deltaY} down, ${deltaX} right`;
        assert.equal(app.named("Edit2").value, shown, row);
        assert.equal(event.defaultPrevented, goesNoFurther, row);
    }
});

test("the result line is announced anew, its guidance the tooltip, and cleared when the pointer enters the weight box", () => {
    const app = open();
    app.calculate("70", "175");
    assert.equal(app.resultLine(), "", "emptied for the next frame");
    assert.equal(app.named("Label2-guidance").textContent, "", "its guidance too");
    app.frame();
    const guidance = "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene.";
    assert.equal(app.resultLine(), "Dein BMI beträgt: 23");
    assert.equal(app.named("Label2").title, guidance);
    assert.equal(app.named("Label2-guidance").textContent, guidance);
    app.named("Edit1").dispatchEvent(new app.window.MouseEvent("mouseenter"));
    assert.equal(app.resultLine(), "");
    assert.equal(app.named("Label2").title, "");
});

test("the figures are read with the separators of the browser's language", () => {
    const rows = [
        { language: "de-DE", weight: "72,5", line: "Dein BMI beträgt: 24" },
        { language: "de-DE", weight: "72.5", line: null },
        { language: "en-US", weight: "72.5", line: "Dein BMI beträgt: 24" },
        { language: "de-CH", weight: "72.5", line: "Dein BMI beträgt: 24" },
        // French groups digits with a space, which a figure may not hold, even at its end.
        { language: "fr-FR", weight: "72,5", line: "Dein BMI beträgt: 24" },
        { language: "fr-FR", weight: "70 ", line: null },
        { language: "de-DE", weight: "70 ", line: "Dein BMI beträgt: 23" },
        // A language Intl knows nothing of: no separators, so the defaults.
        { language: "C", weight: "72.5", line: "Dein BMI beträgt: 24" },
        { language: "C", weight: "72,5", line: null },
    ];
    for (const { language, weight, line } of rows) {
        const app = open({ language });
        app.calculate(weight, "175");
        app.frame();
        const row = `${weight} in ${language}`;
        if (line === null) assert.equal(app.named("message").hasAttribute("open"), true, row);
        else assert.equal(app.resultLine(), line, row);
    }
});

test("the separators are written within the library's room for them, one too long for it as none", () => {
    const long = "\u066b".repeat(8); // 16 bytes of UTF-8: one more than the room holds beside its zero
    const rows = [
        { separators: "German's", intl: null, weight: "72,5" },
        { separators: "too long", intl: [{ type: "integer", value: "1" }, { type: "group", value: long }, { type: "decimal", value: long }],
          weight: "72.5" },
    ];
    for (const { separators, intl, weight } of rows) {
        // The bytes just outside each room, which the page is never to write.
        const outside = [];
        const aroundImport = { separators: (write, memory) => (decimalAt, thousandsAt, room) => {
            const rooms = [[decimalAt, decimalAt + room], [thousandsAt, thousandsAt + room]];
            const edges = [decimalAt - 1, decimalAt + room, thousandsAt - 1, thousandsAt + room]
                .filter((at) => !rooms.some(([from, to]) => at >= from && at < to));
            edges.forEach((at) => (memory()[at] = 0xa5));
            write(decimalAt, thousandsAt, room);
            outside.push(...edges.map((at) => memory()[at]));
        } };
        const app = open({ aroundImport });
        if (intl) app.window.Intl = { NumberFormat: class { formatToParts() { return intl; } } };
        app.calculate(weight, "175");
        app.frame();
        assert.equal(app.resultLine(), "Dein BMI beträgt: 24", `${separators}: the figures read`);
        assert.ok(outside.length > 0 && outside.every((byte) => byte === 0xa5), `${separators}: nothing outside the rooms (${outside})`);
    }
});

test("a change of the browser's language changes the separators the figures are read with", () => {
    const app = open();
    app.calculate("72,5", "175");
    app.frame();
    assert.equal(app.resultLine(), "Dein BMI beträgt: 24");
    Object.defineProperty(app.window.navigator, "language", { value: "en-US" });
    app.window.dispatchEvent(new app.window.Event("languagechange"));
    app.calculate("80.5", "175");
    app.frame();
    assert.equal(app.resultLine(), "Dein BMI beträgt: 26");
});

test("the message is modal, on OK, and closed by Enter gives the focus back", () => {
    const app = open();
    app.named("Button1").focus();
    app.calculate("", "175");
    const message = app.named("message");
    assert.ok(message.hasAttribute("open"));
    assert.equal(app.named("message-text").textContent, "Du musst eine Zahl eingeben!");
    assert.equal(app.document.activeElement, message.querySelector(".ok"));
    assert.ok(app.key(message.querySelector(".ok"), "Tab").defaultPrevented, "Tab goes nowhere");
    app.key(message.querySelector(".ok"), "Enter");
    assert.ok(!message.hasAttribute("open"));
    assert.equal(app.document.activeElement, app.named("Button1"));
});

test("the message closes by its OK and its close box; Tab and other keys leave it open, and only Tab and Enter go no further", () => {
    for (const button of [".ok", ".close"]) {
        const app = open();
        app.calculate("", "175");
        app.named("message").querySelector(button).click();
        assert.ok(!app.named("message").hasAttribute("open"), button);
        assert.equal(app.document.activeElement, app.named("Button1"), `${button}: the focus back`);
    }
    const app = open();
    app.calculate("", "175");
    const ok = app.named("message").querySelector(".ok");
    for (const [key, goesNoFurther] of [["Tab", true], [" ", false], ["Escape", false], ["a", false]]) {
        assert.equal(app.key(ok, key).defaultPrevented, goesNoFurther, key);
        assert.ok(app.named("message").hasAttribute("open"), `${key}: still open`);
    }
});

test("a press on what takes no focus leaves the focus where it is", () => {
    const app = open();
    assert.ok(app.mouse("mousedown", app.named("Label3"), {}).defaultPrevented);
    assert.ok(!app.mouse("mousedown", app.named("Edit1"), {}).defaultPrevented);
});

test("the typed height is told to screen readers as the spinner's value", () => {
    const app = open();
    const box = app.named("Edit2");
    box.value = "180";
    box.dispatchEvent(new app.window.Event("input", { bubbles: true }));
    assert.equal(box.getAttribute("aria-valuenow"), "180");
});

test("Beenden takes the page down where the browser keeps the tab open", () => {
    const app = open();
    pressed(app, UPPER);
    app.named("Button2").click();
    assert.equal(app.document.body.children.length, 0);
    assert.equal(app.document.title, "Korpometer (beendet)");
    assert.equal(app.document.documentElement.dataset.ended, "");
    assert.equal(app.intervals.size, 0, "no repeat timer left");
});
