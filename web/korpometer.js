// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's window in the web browser: a thin shell that hands every event to the behaviour
// library (compiled to WebAssembly, korpometer_web.cpp) and shows what comes back. The controls
// keep the window definition's names, and so do the handlers.
//
// The page carries the library: the build writes its WebAssembly module, in base64, into the end
// of the page (#KorpometerWasm), which the browser has read before this script arrives, so that
// nothing is fetched after it and the library is ready as soon as the shell runs.

// The library through its C interface: texts written as UTF-8 into its own buffer and handed in
// by their lengths, answers read back as JSON objects, the enums as the values the library names
// (Key, ArrowEvent, WheelOver). Each of the page's events is one call. The functions the
// library asks of the page, by the names the module imports them under, go to `page`, set by the
// window's rules.
class Library {
    constructor(bytes) {
        this.page = null;
        const module = new WebAssembly.Module(bytes);
        const asked = WebAssembly.Module.imports(module).filter((wanted) => wanted.module === "page");
        const imports = {
            page: Object.fromEntries(asked.map(({ name }) => [name, (...values) => this.page[name](...values)])),
            // The memory is looked at anew each time (memory()), so its growing needs nothing here.
            env: { emscripten_notify_memory_growth: () => {} },
            // Only an internal failure ends the library; the page then stops where it is.
            wasi_snapshot_preview1: { proc_exit: (code) => { throw new Error(`Korpometer's library stopped (${code})`); } },
        };
        this.calls = new WebAssembly.Instance(module, imports).exports;
        this.calls._initialize();
        this.encoder = new TextEncoder();
        this.decoder = new TextDecoder();
        Object.assign(this, this.read(this.calls.korpometer_library()));
    }

    memory() { return new Uint8Array(this.calls.memory.buffer); }

    // An answer: the JSON text the library keeps at `at`, up to its end (a zero byte).
    read(at) {
        const memory = this.memory();
        return JSON.parse(this.decoder.decode(memory.subarray(at, memory.indexOf(0, at))));
    }

    // Writes a text as UTF-8 and a zero into `room` bytes at `at`; an empty text where it is longer.
    writeText(text, at, room) {
        const into = this.memory().subarray(at, at + room - 1);
        const { read, written } = this.encoder.encodeInto(text, into);
        this.memory()[at + (read === text.length ? written : 0)] = 0;
    }

    // Where the focus goes first: the place of the first of the tab order's controls that can
    // take it, or -1.
    firstFocus(canTakeFocus) {
        return this.calls.korpometer_first_focus(canTakeFocus.length,
                                                 canTakeFocus.reduce((bits, can, place) => bits | (can ? 1 << place : 0), 0));
    }
}

// The window's rules, as the library keeps them for one page: what the page hands in with each
// event, and what it is to show after it. page: the page's repeat timer, changing handler and
// separators, which the library asks for.
class WindowRules {
    constructor(library, page, minimum, maximum, position) {
        this.library = library;
        this.calls = library.calls;
        library.page = page;
        this.rules = this.calls.korpometer_window_rules(minimum, maximum, position);
        this.makeRoom(WindowRules.firstRoom);
    }

    // The texts written one after another into the rules' buffer, which grows (a call of its
    // own) only where they do not fit: their lengths in bytes.
    placed(texts) {
        for (;;) {
            const memory = this.library.memory();
            const end = this.texts.at + this.texts.room;
            let at = this.texts.at;
            const lengths = [];
            for (const text of texts) {
                const { read, written } = this.library.encoder.encodeInto(text, memory.subarray(at, end));
                if (read < text.length) break;
                lengths.push(written);
                at += written;
            }
            if (lengths.length === texts.length) return lengths;
            // UTF-8 takes at most three bytes for each of a text's UTF-16 units.
            this.makeRoom(3 * texts.reduce((units, text) => units + text.length, 0));
        }
    }
    makeRoom(bytes) { this.texts = { at: this.calls.korpometer_texts(this.rules, bytes), room: bytes }; }

    // The library's answer to a call with these numbers and texts.
    answer(call, numbers, texts) { return this.library.read(call(this.rules, ...numbers, ...this.placed(texts))); }

    languageChanged() { this.calls.korpometer_language_changed(this.rules); }
    calculate(weight, height) { return this.answer(this.calls.korpometer_calculate, [], [weight, height]); }
    clearResult() { return this.answer(this.calls.korpometer_clear_result, [], []); }
    press(at, heightText) { return this.pointer(this.library.ArrowEvent.Press, at, heightText); }
    doubleClick(at, heightText) { return this.pointer(this.library.ArrowEvent.DoubleClick, at, heightText); }
    tap(at, timeMs, heightText) {
        return this.answer(this.calls.korpometer_tap, [...WindowRules.placeIn(at), timeMs], [heightText]);
    }
    moveTo(at, heightText) { return this.pointer(this.library.ArrowEvent.MoveTo, at, heightText); }
    release(at, heightText) { return this.pointer(this.library.ArrowEvent.Release, at, heightText); }
    takenAway(heightText) { return this.answer(this.calls.korpometer_taken_away, [], [heightText]); }
    tick(heightText) { return this.answer(this.calls.korpometer_tick, [], [heightText]); }
    key(key, held, heightText) {
        return this.answer(this.calls.korpometer_key, [key, held.shift, held.control, held.alt, held.meta], [heightText]);
    }
    wheel(over, turn, heightText) {
        return this.answer(this.calls.korpometer_wheel, [over, turn.vertical, turn.horizontal], [heightText]);
    }
    heightIn(heightText) { return this.calls.korpometer_height_in(this.rules, ...this.placed([heightText])); }

    pointer(event, at, heightText) {
        return this.answer(this.calls.korpometer_pointer, [event, ...WindowRules.placeIn(at)], [heightText]);
    }

    // The pointer in the spinner and the spinner's size, as the library takes them.
    static placeIn(at) { return [at.width, at.height, at.x, at.y]; }
}
// Room for any height a user types and a weight beside it; more is asked for when needed.
WindowRules.firstRoom = 256;

// What Intl says the browser's language writes as separators; nothing where it gives none
// (a language tag it does not know, as "C" is, included).
function browserSeparators() {
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
        const part = (type) => (parts.find((p) => p.type === type) || { value: "" }).value;
        return { decimal: part("decimal"), thousands: part("group") };
    } catch (error) {
        return { decimal: "", thousands: "" };
    }
}

// The keys the height box hands to the spinner, by the names the browser gives them.
function keyOf(library, name) {
    return name === "ArrowUp" ? library.Key.Up : name === "ArrowDown" ? library.Key.Down : library.Key.Other;
}

class TForm1 {
    constructor(library) {
        const named = (name) => document.getElementById(name);
        this.library = library;
        this.Button1 = named("Button1");
        this.Button2 = named("Button2");
        this.Edit1 = named("Edit1");
        this.Edit2 = named("Edit2");
        this.Label2 = named("Label2");
        this.UpDown1 = named("UpDown1");
        this.message = named("message");
        // The page lists the boxes and buttons in the definition's tab order.
        this.tabOrder = Array.from(document.querySelectorAll("#Form1 button, #Form1 input"));
        this.repeat = null;
        // Whether an arrow is held, as the library last answered: only a held press can be taken away.
        this.held = false;

        const range = { minimum: Number(this.Edit2.getAttribute("aria-valuemin")),
                        maximum: Number(this.Edit2.getAttribute("aria-valuemax")),
                        position: Number(this.Edit2.getAttribute("aria-valuenow")) };
        this.rules = new WindowRules(library, this, range.minimum, range.maximum, range.position);

        this.Button1.addEventListener("click", () => this.Button1Click(this.Button1));
        this.Button2.addEventListener("click", () => this.Button2Click(this.Button2));
        this.Edit1.addEventListener("mouseenter", () => this.Edit1MouseEnter(this.Edit1));
        this.Edit2.addEventListener("keydown", (event) => this.heightKey(event));
        this.Edit2.addEventListener("input", () => this.showHeight());
        this.Edit2.addEventListener("wheel", (event) => this.wheel(event, library.WheelOver.HeightBox), { passive: false });
        this.UpDown1.addEventListener("wheel", (event) => this.wheel(event, library.WheelOver.Spinner), { passive: false });
        // A mouse's press on the arrows comes as a mouse event, which counts the clicks of a
        // double click; a finger's or a pen's as the pointer's own. The pointer's capture keeps
        // its moves and its release coming to the arrows. Only the left button (a finger, a
        // pen's tip) presses them.
        const leftButton = (handler) => (event) => {
            if (event.button === 0) handler.call(this, event);
        };
        this.UpDown1.addEventListener("pointerdown", leftButton(this.arrowPointerDown));
        this.UpDown1.addEventListener("mousedown", leftButton(this.arrowPressed));
        // A long press on the arrows opens no menu.
        this.UpDown1.addEventListener("contextmenu", (event) => event.preventDefault());
        this.UpDown1.addEventListener("pointermove", (event) => {
            if (this.UpDown1.hasPointerCapture(event.pointerId)) this.arrowMoved(event);
        });
        this.UpDown1.addEventListener("pointerup", leftButton(this.arrowReleased));
        for (const [target, type] of [[this.UpDown1, "lostpointercapture"], [this.UpDown1, "pointercancel"], [window, "blur"]])
            target.addEventListener(type, () => this.pressTakenAway());
        document.addEventListener("visibilitychange", () => {
            if (document.hidden) this.pressTakenAway();
        });
        // A press on what takes no focus (a caption, the picture, the window's background, the
        // message's own face) leaves the focus where it was, as in a desktop window.
        document.addEventListener("mousedown", (event) => {
            if (!event.target.closest("button, input")) event.preventDefault();
        });
        window.addEventListener("languagechange", () => this.rules.languageChanged());
        window.addEventListener("focus", () => this.focusFirstWhereNone());
        this.wireMessage();
        this.focusFirstWhereNone();
    }

    // --- what the behaviour library asks of the page ------------------------------------

    startRepeat(intervalMs) {
        this.stopRepeat();
        this.repeat = setInterval(() => this.tick(), intervalMs);
    }
    stopRepeat() {
        clearInterval(this.repeat);
        this.repeat = null;
    }
    // The browser language's separators, asked for when the rules first need them and after the
    // language changed.
    separators(decimalAt, thousandsAt, room) {
        const { decimal, thousands } = browserSeparators();
        this.library.writeText(decimal, decimalAt, room);
        this.library.writeText(thousands, thousandsAt, room);
    }
    // Before each step of the height spinner: whether it may go ahead.
    changing() {
        const change = { AllowChange: true };
        this.UpDown1Changing(this.UpDown1, change);
        return change.AllowChange;
    }

    // --- the handlers ------------------------------------------------------------------------

    // "Berechnen": the result line, or the message that a number is missing.
    Button1Click(Sender) {
        const calculated = this.rules.calculate(this.Edit1.value, this.Edit2.value);
        if ("message" in calculated) this.showMessage(calculated.message);
        else this.showResultLine(calculated.result, calculated.announce);
    }

    // "Beenden": ends the program. A page may close only a window it was opened in alone; where
    // the browser keeps it open, the page takes itself down.
    Button2Click(Sender) {
        this.stopRepeat();
        window.close();
        document.body.replaceChildren();
        document.title = `${document.title} (beendet)`;
        document.documentElement.dataset.ended = "";
    }

    // The pointer entered the weight box: the last result goes.
    Edit1MouseEnter(Sender) { this.showResultLine(this.rules.clearResult(), false); }

    // Before each step of the height spinner, its box showing the position as read: clearing
    // change.AllowChange would hold the step back; Korpometer lets every step go ahead.
    UpDown1Changing(Sender, change) {}

    // --- events handed to the behaviour library --------------------------------------------

    heightKey(event) {
        const held = { shift: event.shiftKey, control: event.ctrlKey, alt: event.altKey, meta: event.metaKey };
        this.stepped(event, this.rules.key(keyOf(this.library, event.key), held, this.Edit2.value));
    }

    // One step per wheel event over the height box, whatever its size. DOM wheels count towards
    // the user; the library's turns away from the user.
    wheel(event, over) {
        const turn = { vertical: -Math.sign(event.deltaY), horizontal: -Math.sign(event.deltaX) };
        this.stepped(event, this.rules.wheel(over, turn, this.Edit2.value));
    }

    // A key or a wheel event as the library took it: its default prevented where it goes no
    // further, the spinner as it is after it.
    stepped(event, answer) {
        if (answer.goesNoFurther) event.preventDefault();
        this.showSpinner(answer.spinner);
    }

    // The pointer in the spinner, in whole CSS pixels from its corner.
    pointerIn(event) {
        const place = this.UpDown1.getBoundingClientRect();
        return { width: Math.round(place.width), height: Math.round(place.height),
                 x: Math.floor(event.clientX - place.left), y: Math.floor(event.clientY - place.top) };
    }

    // The left button on the arrows: never the focus; the pointer followed, captured by the
    // arrows, until it is let go or the press is taken away.
    arrowPressed(event) {
        event.preventDefault();
        const press = event.detail === 2 ? this.rules.doubleClick : this.rules.press;
        this.showSpinner(press.call(this.rules, this.pointerIn(event), this.Edit2.value));
    }
    // Any pointer on the arrows: captured; a finger or a pen presses them here (and makes no
    // mouse events after it, which would press them again).
    arrowPointerDown(event) {
        this.UpDown1.setPointerCapture(event.pointerId);
        if (event.pointerType === "mouse") return;
        event.preventDefault();
        this.showSpinner(this.rules.tap(this.pointerIn(event), event.timeStamp, this.Edit2.value));
    }
    arrowMoved(event) { this.showSpinner(this.rules.moveTo(this.pointerIn(event), this.Edit2.value)); }
    arrowReleased(event) { this.showSpinner(this.rules.release(this.pointerIn(event), this.Edit2.value)); }
    pressTakenAway() {
        if (this.held) this.showSpinner(this.rules.takenAway(this.Edit2.value));
    }
    tick() { this.showSpinner(this.rules.tick(this.Edit2.value)); }

    // --- what the page shows ---------------------------------------------------------------

    showSpinner(spinner) {
        if (this.Edit2.value !== spinner.heightText) this.Edit2.value = spinner.heightText;
        this.Edit2.setAttribute("aria-valuenow", spinner.height);
        this.held = spinner.held;
        this.UpDown1.querySelector(".up").classList.toggle("pressed", spinner.looksPressed.up);
        this.UpDown1.querySelector(".down").classList.toggle("pressed", spinner.looksPressed.down);
    }

    showHeight() { this.Edit2.setAttribute("aria-valuenow", this.rules.heightIn(this.Edit2.value)); }

    // The line and what it means. A live region speaks a change of its text, so a line to be
    // announced is emptied first and shown in the next frame: the same result again is told
    // too. The guidance is the region's tooltip: on the line inside it, it would make the line
    // an object of its own, whose change Orca 51 tells once more.
    showResultLine(result, announce) {
        const line = this.Label2.querySelector(".line");
        const guidance = document.getElementById(`${this.Label2.id}-guidance`);
        const show = () => {
            line.textContent = result.line;
            guidance.textContent = result.guidance;
            this.Label2.title = result.guidance;
        };
        if (announce) {
            line.textContent = "";
            guidance.textContent = "";
            requestAnimationFrame(show);
        } else {
            show();
        }
    }

    // The message as a modal dialog: nothing else of the page takes input while it is open;
    // closed by its button, Enter, Escape or its close box, the focus back where it was.
    showMessage(text) {
        this.message.querySelector("#message-text").textContent = text;
        this.focusBefore = document.activeElement;
        this.message.showModal();
        this.message.querySelector(".ok").focus();
    }

    wireMessage() {
        const close = () => this.message.close();
        this.message.querySelector(".ok").addEventListener("click", close);
        this.message.querySelector(".close").addEventListener("click", close);
        // The focus stays on OK while the message is open: Tab and Shift+Tab go nowhere, and a
        // press anywhere takes no focus (above). Enter closes it wherever the focus is; Space
        // presses OK as it presses any button.
        this.message.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" && event.key !== "Tab") return;
            event.preventDefault();
            if (event.key === "Enter") close();
        });
        this.message.addEventListener("close", () => {
            if (this.focusBefore) this.focusBefore.focus();
        });
    }

    // The focus goes to the first control of the tab order that can take it where none has it.
    focusFirstWhereNone() {
        if (document.activeElement && document.activeElement !== document.body) return;
        const place = this.library.firstFocus(this.tabOrder.map((control) => !control.disabled));
        if (place >= 0) this.tabOrder[place].focus();
    }
}

// The library's bytes, out of the page's base64: by the browser where it can, else by hand.
function libraryInPage() {
    const base64 = document.getElementById("KorpometerWasm").textContent;
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    return Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
}

const Form1 = new TForm1(new Library(libraryInPage()));
document.documentElement.dataset.ready = "";
// Once the window is ready, each in a task of its own: Intl asked once, whose first answer is
// slow in a new renderer, so that the library's first ask for the separators, at the user's first
// figure, is quick; and the page's own files kept for the next visit without the network.
setTimeout(browserSeparators);
if ("serviceWorker" in navigator) setTimeout(() => navigator.serviceWorker.register("sw.js"));
