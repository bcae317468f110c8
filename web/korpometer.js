// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's window in the web browser: a thin shell that hands every event to the behaviour
// library (compiled to WebAssembly, korpometer_web.js) and shows what comes back. The controls
// keep the window definition's names, and so do the handlers.
import KorpometerModule from "./korpometer_web.js";

// What Intl says the browser's language writes as separators; nothing where it gives none
// (a language tag it does not know, as "C" is, included).
function separators() {
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
        const part = (type) => (parts.find((p) => p.type === type) || { value: "" }).value;
        return [part("decimal"), part("group")];
    } catch (error) {
        return ["", ""];
    }
}

class TForm1 {
    constructor(module) {
        const named = (name) => document.getElementById(name);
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

        const range = { minimum: Number(this.Edit2.getAttribute("aria-valuemin")),
                        maximum: Number(this.Edit2.getAttribute("aria-valuemax")),
                        position: Number(this.Edit2.getAttribute("aria-valuenow")) };
        this.rules = new module.WindowRules(this, range.minimum, range.maximum, range.position, ...separators());
        const ring = module.focusRing();
        document.documentElement.style.setProperty("--focus-ring-width", `${ring.width}px`);
        document.documentElement.style.setProperty("--focus-ring-offset", `${-(ring.inset + ring.width)}px`);

        this.Button1.addEventListener("click", () => this.Button1Click(this.Button1));
        this.Button2.addEventListener("click", () => this.Button2Click(this.Button2));
        this.Edit1.addEventListener("mouseenter", () => this.Edit1MouseEnter(this.Edit1));
        this.Edit2.addEventListener("keydown", (event) => this.heightKey(event));
        this.Edit2.addEventListener("input", () => this.showHeight());
        this.Edit2.addEventListener("wheel", (event) => this.wheel(event, 0), { passive: false });
        this.UpDown1.addEventListener("wheel", (event) => this.wheel(event, 1), { passive: false });
        // The press on the arrows comes as a mouse event, which counts the clicks of a double
        // click; the pointer's capture keeps its moves and its release coming to the arrows.
        this.UpDown1.addEventListener("pointerdown", (event) => {
            if (event.button === 0) this.UpDown1.setPointerCapture(event.pointerId);
        });
        this.UpDown1.addEventListener("mousedown", (event) => this.arrowPressed(event));
        this.UpDown1.addEventListener("pointermove", (event) => this.arrowMoved(event));
        this.UpDown1.addEventListener("pointerup", (event) => this.arrowReleased(event));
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
        window.addEventListener("languagechange", () => this.rules.setSeparators(...separators()));
        window.addEventListener("focus", () => this.focusFirstWhereNone());
        this.wireMessage();
        this.focusFirstWhereNone();
    }

    // --- what the behaviour library asks of the page ------------------------------------

    heightText() { return this.Edit2.value; }
    setHeightText(text) {
        this.Edit2.value = text;
        this.showHeight();
    }
    startRepeat(intervalMs) {
        this.stopRepeat();
        this.repeat = setInterval(() => this.tick(), intervalMs);
    }
    stopRepeat() {
        clearInterval(this.repeat);
        this.repeat = null;
    }

    // --- the handlers ------------------------------------------------------------------------

    // "Berechnen": the result line, or the message that a number is missing.
    Button1Click(Sender) {
        const message = this.rules.calculate(this.Edit1.value, this.Edit2.value);
        if (message) this.showMessage(message);
        else this.showResultLine(true);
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
    Edit1MouseEnter(Sender) {
        this.rules.clearResult();
        this.showResultLine(false);
    }

    // Before each step of the height spinner: the box shows the spinner's position.
    UpDown1Changing(Sender, AllowChange) { this.rules.showPositionInBox(); }

    // --- events handed to the behaviour library --------------------------------------------

    heightKey(event) {
        if (this.rules.key(event.key, event.shiftKey, event.ctrlKey, event.altKey, event.metaKey)) event.preventDefault();
    }

    // One step per wheel event over the height box, whatever its size; the page does not scroll
    // under it. DOM wheels count towards the user; the library's turns away from the user.
    wheel(event, over) {
        this.rules.wheel(over, -Math.sign(event.deltaY), -Math.sign(event.deltaX));
        if (over === 0) event.preventDefault();
    }

    arrowAt(event) {
        const place = this.UpDown1.getBoundingClientRect();
        return module.WindowRules.arrowAt(Math.round(place.width), Math.round(place.height),
                                          Math.floor(event.clientX - place.left), Math.floor(event.clientY - place.top));
    }

    // The left button on the arrows: never the focus; the pointer followed, captured by the
    // arrows, until it is let go or the press is taken away.
    arrowPressed(event) {
        if (event.button !== 0) return;
        event.preventDefault();
        if (event.detail === 2) this.rules.doubleClick(this.arrowAt(event));
        else this.rules.press(this.arrowAt(event));
        this.showArrows();
    }

    arrowMoved(event) {
        this.rules.moveTo(this.arrowAt(event));
        this.showArrows();
    }

    arrowReleased(event) {
        if (event.button !== 0) return;
        this.rules.release(this.arrowAt(event));
        this.showArrows();
    }

    pressTakenAway() {
        this.rules.takenAway();
        this.showArrows();
    }

    tick() {
        this.rules.tick();
        this.showArrows();
    }

    // --- what the page shows ---------------------------------------------------------------

    showArrows() {
        this.UpDown1.querySelector(".up").classList.toggle("pressed", this.rules.looksPressed(1));
        this.UpDown1.querySelector(".down").classList.toggle("pressed", this.rules.looksPressed(2));
    }

    showHeight() { this.Edit2.setAttribute("aria-valuenow", this.rules.position()); }

    // The line and what it means; told to screen readers once per calculation (a live region
    // speaks a change of its text, so the same result again is cleared first). The guidance is
    // the line's tooltip: on the region itself it would be the region's name, which Orca takes
    // for all there is to say.
    showResultLine(announce) {
        const line = this.Label2.querySelector(".line");
        const guidance = document.getElementById(`${this.Label2.id}-guidance`);
        if (announce) {
            line.textContent = "";
            guidance.textContent = "";
        }
        const show = () => {
            line.textContent = this.rules.resultLine();
            guidance.textContent = this.rules.guidance();
            line.title = this.rules.guidance();
        };
        if (announce) requestAnimationFrame(show);
        else show();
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
        const first = module.WindowRules.firstFocus(this.tabOrder.map((control) => !control.disabled));
        if (first >= 0) this.tabOrder[first].focus();
    }
}

// Kept for the next visit without the network: the page's own files, nothing else.
if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");

const module = await KorpometerModule();
const Form1 = new TForm1(module);
document.documentElement.dataset.ready = "";
