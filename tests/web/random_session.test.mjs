// Seeded random sessions: every kind of action a user can take, by real input events, with the
// window's state checked against a model of the window after every action and its pixels against
// the renderer's picture now and then. The seed is printed; LK_SEED=<seed> replays a session.
// In CI (CI set in the environment, or LK_FIXED_SEEDS) each browser plays one fixed session, so
// that a run fails for a change of the program and never by the luck of the draw; a local run
// draws a new seed every time.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, open, fileUrl, pointIn, state, compareCanvas, browserName, waitForStart,
  startAgain, el, TAB_ORDER, control, elementId, idOf, form } from "./harness.mjs";

const FIXED_SEEDS = { chromium: 1414213562, firefox: 1732050807 };
const fixed = Boolean(process.env.CI || process.env.LK_FIXED_SEEDS);
const seed = Number(process.env.LK_SEED ||
                    (fixed ? FIXED_SEEDS[browserName] : Math.floor(Math.random() * 2 ** 31)));
const actions = Number(process.env.LK_ACTIONS || 300);
console.log(`random session (${process.env.LK_SEED ? "replayed" : fixed ? "fixed" : "drawn"} seed): ` +
            `LK_SEED=${seed} LK_ACTIONS=${actions}`);

// A small generator with a 32-bit state (mulberry32), the same sequence on every machine.
function generator(s) {
  let a = s >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = generator(seed);
const pick = (list) => list[Math.floor(random() * list.length)];

const BARS = ["xscrollbar", "yscrollbar", "stretch"];
const RANGES = [[-50, 500, 306], [0, 460, 372], [0, 150, 0]];
const RADIOS = ["RadioButton3", "RadioButton1", "RadioButton5", "RadioButton6", "RadioButton2",
                "RadioButton4"];  // top to bottom
const ENTRY = { RadioButton1: "SN 1995K", RadioButton5: "SN 2002kd", RadioButton6: "SN 2003eq",
                RadioButton2: "SN 1997ck", RadioButton4: "SN 2002fw" };
// The travel of a thumb on its bar: the bar less its arrows and the thumb, as described.
const BAR_WIDTH = control("stretch").width;
const { arrowWidth: ARROW, thumbWidth: THUMB } = form.scrollBar;
const TROUGH = BAR_WIDTH - 2 * ARROW - THUMB;

function zText(s) {
  const whole = Math.floor(s / 100);
  const cents = s % 100;
  if (cents === 0) return String(whole);
  return `${whole},${String(cents).padStart(2, "0").replace(/0$/, "")}`;
}

// What the window should show, kept up to date by the actions.
function startModel() {
  return { positions: [306, 372, 0], enabled: [false, false, false], redraws: 0, z: "",
           choice: "RadioButton3", label5: true, info: false, data: false, evaluation: false,
           focus: "Button5", entry: null, recorded: false, unsaved: false };
}

function redraw(m) {
  ++m.redraws;
  m.z = zText(m.positions[2]);
}

function setPosition(m, bar, value) {
  const [min, max] = RANGES[bar];
  const v = Math.max(min, Math.min(max, value));
  if (v === m.positions[bar]) return;
  m.positions[bar] = v;
  redraw(m);
}

function enableShiftControls(m, enabled) {
  m.enabled = [enabled, enabled, enabled];
  if (!enabled && (BARS.includes(m.focus) || m.focus === "Button6")) m.focus = "";
  m.label5 = !enabled;
  for (let bar = 0; bar < 3; ++bar) setPosition(m, bar, RANGES[bar][2]);
}

function choose(m, radio) {
  if (radio === m.choice) return;
  m.choice = radio;
  if (radio === "RadioButton3") {
    enableShiftControls(m, false);
  } else {
    enableShiftControls(m, true);
    m.entry = ENTRY[radio];
    redraw(m);
  }
}

// The back buttons of the pages, and the button each hands the focus to.
const BACK = { Button3: "Button5", Button4: "Button1", Button8: "Button7" };

function pressButton(m, button) {
  if (button === "Button5") { m.info = true; m.data = false; m.evaluation = false; }
  if (button === "Button1") { m.data = true; m.info = false; m.evaluation = false; }
  if (button === "Button7") { m.evaluation = true; m.info = false; m.data = false; }
  if (button === "Button6" && m.choice !== "RadioButton3") {
    m.recorded = true;
    m.unsaved = true;
  }
  if (button in BACK) {
    m.info = false;
    m.data = false;
    m.evaluation = false;
    if (m.focus === button || (button === "Button8" && /^Button(8|9|10|11)$/.test(m.focus)) ||
        (button === "Button3" && m.focus === "Button12")) {
      m.focus = BACK[button];
    }
    if (m.choice !== "RadioButton3") redraw(m);
  }
}

// The controls the Tab key reaches in the model's state, in the order of the core's Tab key as
// the description gives it: a bar only while enabled, the chosen radio button, "Übernehmen" only
// in supernova mode, a page's controls only while it is shown, "Speichern…" and the table only
// with own records; then the page's language switch.
function tabStops(m) {
  const shown = m.info ? 1 : m.data ? 2 : m.evaluation ? 3 : 0;
  const stops = [];
  for (const name of TAB_ORDER) {
    if (name === "choice") {
      stops.push(m.choice);
      continue;
    }
    const c = control(idOf(name));
    if (c.page !== 0 && c.page !== shown) continue;
    if (c.kind === "ScrollBar" && !m.enabled[c.bar]) continue;
    if (c.id === "record" && m.choice === elementId("referenceChoice")) continue;
    if ((c.id === "save" || c.id === "evaluationTable") && !m.recorded) continue;
    stops.push(name);
  }
  stops.push("languageDe", "languageEn");
  return stops;
}

function thumbLeft(m, bar) {
  const [min, max] = RANGES[bar];
  return ARROW + Math.round((m.positions[bar] - min) * TROUGH / (max - min));
}

let browser;
let folder;
before(async () => {
  browser = await launch("de-DE");
  folder = mkdtempSync(join(tmpdir(), "lk-random-"));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

function expectedPicture(m) {
  if (m.choice === "RadioButton3") {
    return readFileSync(new URL("../../assets/reference.png", import.meta.url));
  }
  const path = join(folder, "expected.png");
  const [x, y, s] = m.positions;
  execFileSync(process.env.LK_RENDER, ["--supernova", m.entry, "--x", String(x), "--y", String(y),
                                       "--stretch", String(s), "-o", path]);
  return readFileSync(path);
}

test(`a random session of ${actions} actions (seed ${seed})`, async () => {
  const page = await open(browser);
  // A second history entry, so that "Ende" leaves the end screen instead of closing the tab.
  await page.goto(fileUrl + "?session", { waitUntil: "load" });
  await waitForStart(page);
  let m = startModel();
  const log = [];

  const clickAt = async (selector, fx, fy = 0.5, touch = false) => {
    const p = await pointIn(page, selector, fx, fy);
    if (touch) await page.touchscreen.tap(p.x, p.y);
    else await page.mouse.click(p.x, p.y);
  };

  const kinds = {
    async radio() {
      const radio = pick(RADIOS);
      await clickAt(`#${radio}`, 0.3, 0.5, random() < 0.2);
      m.focus = radio;
      choose(m, radio);
      return `click ${radio}`;
    },
    async arrow() {
      const bar = Math.floor(random() * 3);
      const right = random() < 0.5;
      await clickAt(`#${BARS[bar]}`, right ? (BAR_WIDTH - 6) / BAR_WIDTH : 6 / BAR_WIDTH, 0.5, random() < 0.2);
      if (m.enabled[bar]) {
        m.focus = BARS[bar];
        setPosition(m, bar, m.positions[bar] + (right ? 1 : -1));
      }
      // A click on a disabled bar leaves the focus where it is, as in the window.
      return `${right ? "right" : "left"} arrow of ${BARS[bar]}`;
    },
    async trough() {
      const bar = Math.floor(random() * 3);
      const x = ARROW + Math.floor(random() * (BAR_WIDTH - 2 * ARROW));
      const left = thumbLeft(m, bar);
      if (m.enabled[bar] && x >= left - 1 && x <= left + THUMB + 1) return "trough (skipped: thumb)";
      await clickAt(`#${BARS[bar]}`, (x + 0.5) / BAR_WIDTH);
      if (m.enabled[bar]) {
        m.focus = BARS[bar];
        setPosition(m, bar, m.positions[bar] + (x < left ? -1 : 1));
      }
      return `trough of ${BARS[bar]} at ${x}`;
    },
    async drag() {
      const bar = Math.floor(random() * 3);
      if (!m.enabled[bar]) return "drag (skipped: disabled)";
      const start = await pointIn(page, `#${BARS[bar]} .thumb`);
      await page.mouse.move(start.x, start.y);
      await page.mouse.down();
      m.focus = BARS[bar];
      const steps = 1 + Math.floor(random() * 8);
      let x = start.x;
      for (let i = 0; i < steps; ++i) {
        x += Math.round((random() - 0.5) * 60);
        await page.mouse.move(x, start.y + (random() - 0.5) * 20);
        const s = await state(page);
        const [min, max] = RANGES[bar];
        assert.ok(s.positions[bar] >= min && s.positions[bar] <= max);
        if (s.positions[bar] !== m.positions[bar]) {
          m.positions[bar] = s.positions[bar];
          redraw(m);
        }
        assert.equal(s.redraws, m.redraws, "one redraw per tracked position");
      }
      await page.mouse.up();
      return `drag ${BARS[bar]} in ${steps} steps`;
    },
    async key() {
      const key = pick(["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown",
                        "Home", "End", "Enter", "Tab", "Shift+Tab", "Escape"]);
      if (key === "Enter" && m.focus === "Button2") return kinds.end(() => page.keyboard.press(key));
      if (key === "Enter" && m.focus.startsWith("language")) return "Enter on the language switch (skipped)";
      // Saving, opening and printing have tests of their own.
      if (key === "Enter" && /^Button(9|10|11)$/.test(m.focus)) return `Enter on ${m.focus} (skipped)`;
      if (key === "Enter" && (m.focus === "Button12" || m.focus === "Button13")) {
        return kinds.dialog(m.focus);
      }
      if (key === "Shift+Tab") {
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
      } else {
        await page.keyboard.press(key);
      }
      const bar = BARS.indexOf(m.focus);
      if (key === "Tab" || key === "Shift+Tab") {
        const stops = tabStops(m);
        const at = stops.indexOf(m.focus);
        const step = key === "Tab" ? 1 : stops.length - 1;
        m.focus = stops[at < 0 ? (key === "Tab" ? 0 : stops.length - 1) : (at + step) % stops.length];
      } else if (key === "Enter" && m.focus === "EditName") {
        // Enter in the student's name ends nothing and clicks no button.
      } else if (key === "Enter") {
        pressButton(m, m.focus.startsWith("Button") ? m.focus : "Button5");
      } else if (key === "Escape") {
        // Esc closes an open page as its "zurück" does, wherever the focus is.
        if (m.info) pressButton(m, "Button3");
        else if (m.data) pressButton(m, "Button4");
        else if (m.evaluation) pressButton(m, "Button8");
      } else if (bar >= 0) {
        const [min, max] = RANGES[bar];
        const p = m.positions[bar];
        const target = { ArrowLeft: p - 1, ArrowUp: p + 1, PageUp: p + 1, ArrowRight: p + 1,
                         ArrowDown: p - 1, PageDown: p - 1, Home: min, End: max }[key];
        setPosition(m, bar, target);
      } else if (RADIOS.includes(m.focus) && key.startsWith("Arrow")) {
        const at = RADIOS.indexOf(m.focus);
        const step = key === "ArrowDown" || key === "ArrowRight" ? 1 : RADIOS.length - 1;
        const next = RADIOS[(at + step) % RADIOS.length];
        m.focus = next;
        choose(m, next);
      }
      return `key ${key}`;
    },
    async button() {
      const shown = ["Button5", "Button1", "Button7"];
      if (m.choice !== "RadioButton3") shown.push("Button6");
      if (m.info) shown.push("Button3");
      if (m.data) shown.push("Button4");
      if (m.evaluation) shown.push("Button8");
      const button = pick(shown);
      await clickAt(`#${button}`, 0.5, 0.5, random() < 0.2);
      m.focus = button;
      pressButton(m, button);
      return `click ${button}`;
    },
    // Enter on "Für Lehrkräfte…" or "Klassencode…" opens its dialog with the focus inside; it is
    // closed by Esc or its "Schließen" or "Abbrechen" (the class code's after Enter on the empty
    // field has named the fault and kept it open), and the focus is back on the button.
    async dialog(opener) {
      const id = opener === "Button12" ? "teachers" : "classCode";
      await page.keyboard.press("Enter");
      assert.equal(await page.$eval(`#${id}`, (e) => e.open), true, `the dialog of ${opener}`);
      const inside = await page.evaluate(() => [document.activeElement.closest("dialog")?.id,
                                                document.activeElement.id]);
      assert.equal(inside[0], id, `the focus in the dialog of ${opener}`);
      if (id === "classCode") assert.equal(inside[1], "classCodeField", "the focus in the field");
      let what = `Enter on ${opener}, its dialog closed by `;
      if (id === "classCode" && random() < 0.3) {
        await page.keyboard.press("Enter");
        assert.notEqual(await page.$eval("#classCodeMessage", (e) => e.textContent), "",
                        "the fault of the empty class code");
        assert.equal(await page.$eval("#classCode", (e) => e.open), true, "the dialog stays");
        what += "Enter, then ";
      }
      if (random() < 0.5) {
        await page.keyboard.press("Escape");
        what += "Esc";
      } else {
        await clickAt(id === "teachers" ? "#teachersClose" : "#classCodeCancel", 0.5);
        what += "its button";
      }
      assert.equal(await page.$eval(`#${id}`, (e) => e.open), false, `the dialog of ${opener}`);
      return what;
    },
    async end(how = () => clickAt(el("end"), 0.5)) {
      await how();
      // With unsaved records "Ende" asks first; the records are discarded here.
      if (m.unsaved) {
        assert.equal(await page.$eval("#saveQuestion", (e) => e.open), true, "the question");
        await clickAt("#answerDiscard", 0.5);
        await page.waitForSelector("#endScreen:not([hidden])");
      }
      assert.equal(await page.$eval("#endScreen", (e) => !e.hidden), true, "the end screen");
      await startAgain(page, () => clickAt("#restart", 0.5));
      m = startModel();
      return "Ende and start again";
    },
  };
  const weights = [["radio", 6], ["arrow", 6], ["trough", 4], ["drag", 3], ["key", 8],
                   ["button", 3], ["end", 0.3]];
  const total = weights.reduce((sum, [, w]) => sum + w, 0);

  for (let i = 0; i < actions; ++i) {
    let r = random() * total;
    const [kind] = weights.find(([, w]) => (r -= w) < 0) || weights[0];
    const what = await kinds[kind]();
    log.push(`${i}: ${what}`);
    const context = `seed ${seed}, after action ${log.slice(-4).join("; ")}`;
    const s = await state(page);
    const { entry, recorded, unsaved, ...expected } = m;
    assert.deepEqual(s, expected, context);
    if (i % 10 === 9 || i === actions - 1) {
      assert.deepEqual(await compareCanvas(page, expectedPicture(m)),
                       { differing: 0, first: null }, `pixels, ${context}`);
    }
  }
  await page.close();
});
