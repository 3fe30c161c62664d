// The shared session of real input (tests/cross_edition/session.txt) played on the page: after
// every step the page must show what the window showed after the same step, line by line as the
// window's player wrote it (positions, enabled states, z text, redraws, page, choice, focus and a
// hash of the plot's pixels).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { browserName, launch, open, plotPoint, pointIn, el, form } from "./harness.mjs";

const windowLog = process.env.LK_CROSS_LOG;
const session = readFileSync(new URL("../cross_edition/session.txt", import.meta.url), "utf8")
  .split("\n").filter((line) => line !== "" && !line.startsWith("#"));

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const KEYS = { Right: "ArrowRight", Left: "ArrowLeft", Up: "ArrowUp", Down: "ArrowDown",
               PageUp: "PageUp", PageDown: "PageDown", Home: "Home", End: "End", Tab: "Tab",
               Enter: "Enter", Escape: "Escape" };

// The readable id of each control by its element's id: the state line names controls so.
const IDS = Object.fromEntries(form.controls.map((c) => [c.name, c.id]));

// The state line, in the window player's words.
function stateLine(page) {
  return page.evaluate((ids) => {
    const lk = window.lichtkurven;
    const $ = (id) => document.getElementById(id);
    const canvas = $("PaintBox1");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 2166136261;
    for (let i = 0; i < data.length; ++i) {
      hash ^= data[i];
      hash = Math.imul(hash, 16777619) >>> 0;
    }
    const checked = ids[document.querySelector('input[name="choice"]:checked').closest("label").id];
    const active = document.activeElement;
    let focus = "other";
    if (active && active.type === "radio") focus = ids[active.closest("label").id];
    else if (active && /^(xscrollbar|yscrollbar|stretch|Edit1|Button([1-9]|1[01]))$/.test(active.id)) {
      focus = ids[active.id];
    }
    const pageShown = !$("Panel4").hidden ? "info" : !$("Panel5").hidden ? "data"
      : !$("Panel6").hidden ? "evaluation" : "none";
    return `positions ${lk.positions().join(",")} enabled ${lk.enabled().map(Number).join("")} ` +
      `z '${$("Edit1").value}' redraws ${lk.redraws()} page ${pageShown} choice ${checked} ` +
      `focus ${focus} records ${$("Table1").tBodies[0].rows.length} ` +
      `status '${$("Label7").textContent}' plot ${hash.toString(16)}`;
  }, IDS);
}

// Makes the page a touch screen from here on (Chromium sends several fingers only to a mobile
// device it emulates; Firefox takes them as it is) and counts the fingers' pointer events.
async function touchScreen(page) {
  if (await page.evaluate(() => window.fingerEvents !== undefined)) return;
  if (browserName !== "firefox") {
    // Straight to the browser: puppeteer's own emulation would load the page afresh.
    const cdp = await page.createCDPSession();
    const { width, height } = page.viewport();
    await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await cdp.send("Emulation.setDeviceMetricsOverride",
                   { width, height, deviceScaleFactor: 1, mobile: true });
  }
  await page.evaluate(() => {
    window.fingerEvents = 0;
    for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
      window.addEventListener(type, (event) => {
        if (event.pointerType === "touch") window.fingerEvents += 1;
      }, { capture: true });
    }
  });
}

// Runs a finger's action and waits until the page has had its pointer event (Chromium hands it
// to the page with its next frame).
async function touched(page, action) {
  const seen = await page.evaluate(() => window.fingerEvents);
  const result = await action();
  await page.waitForFunction((n) => window.fingerEvents > n, { timeout: 5000 }, seen);
  return result;
}

// Plays one step with the mouse and the keyboard, as a user would.
async function play(page, line) {
  const [action, target, argument] = line.split(/\s+/);
  const scale = await page.$eval("#Form1", (form) => Number(form.dataset.scale));
  if (action === "choose") {
    const p = await pointIn(page, `${el(target)} input`);
    await page.mouse.click(p.x, p.y);
  } else if (action === "arrow") {
    const p = await pointIn(page, el(target), argument === "right" ? 227 / 233 : 6 / 233);
    await page.mouse.click(p.x, p.y);
  } else if (action === "trough") {
    const [bar, thumb] = await Promise.all([el(target), `${el(target)} .thumb`].map((selector) =>
      page.$eval(selector, (e) => {
        const box = e.getBoundingClientRect();
        return { left: box.left, right: box.right, y: box.top + box.height / 2 };
      })));
    const arrow = 12 * scale;
    const x = argument === "right" ? (thumb.right + bar.right - arrow) / 2
                                   : (bar.left + arrow + thumb.left) / 2;
    await page.mouse.click(x, bar.y);
  } else if (action === "drag") {
    const from = await pointIn(page, `${el(target)} .thumb`);
    const dx = Number(argument);
    const steps = Math.max(1, Math.trunc(Math.abs(dx) / 10));
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    // Beyond the page's edge the pointer stops there, far past the bar's end either way.
    const width = page.viewport().width;
    for (let i = 1; i <= steps; ++i) {
      const x = from.x + Math.trunc(dx * i / steps) * scale;
      await page.mouse.move(Math.max(0, Math.min(width - 1, x)), from.y);
    }
    await page.mouse.up();
  } else if (["wheel", "hwheel", "plotwheel", "plothwheel"].includes(action)) {
    const overBar = action === "wheel" || action === "hwheel";
    const p = overBar ? await pointIn(page, el(target)) : await plotPoint(page, 300, 300);
    const notches = Number(overBar ? argument : target);
    const held = { Ctrl: "Control", Shift: "Shift" }[line.split(/\s+/)[3]];
    await page.mouse.move(p.x, p.y);
    if (held) await page.keyboard.down(held);
    await page.mouse.wheel(action.startsWith("plotw") || action === "wheel"
      ? { deltaY: -100 * notches } : { deltaX: -100 * notches });
    if (held) await page.keyboard.up(held);
  } else if (action === "plotdrag") {
    // From the plot pixel (300, 300), in steps of at most 10 pixels.
    const from = await plotPoint(page, 300, 300);
    const by = { x: Number(target), y: Number(argument) };
    const steps = Math.max(1, Math.trunc(Math.max(Math.abs(by.x), Math.abs(by.y)) / 10));
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= steps; ++i) {
      await page.mouse.move(from.x + Math.trunc(by.x * i / steps) * scale,
                            from.y + Math.trunc(by.y * i / steps) * scale);
    }
    await page.mouse.up();
  } else if (action === "pinch") {
    // Fingers on the plot pixels (250, 300) and (350, 300); the second moves DX sideways in steps
    // of at most 10 pixels and is lifted, then the first. Each finger's event is waited for.
    await touchScreen(page);
    const first = await plotPoint(page, 250, 300);
    const second = await plotPoint(page, 350, 300);
    const dx = Number(target);
    const steps = Math.max(1, Math.trunc(Math.abs(dx) / 10));
    const a = await touched(page, () => page.touchscreen.touchStart(Math.round(first.x),
                                                                     Math.round(first.y)));
    const b = await touched(page, () => page.touchscreen.touchStart(Math.round(second.x),
                                                                     Math.round(second.y)));
    for (let i = 1; i <= steps; ++i) {
      await touched(page, () => b.move(Math.round(second.x + Math.trunc(dx * i / steps) * scale),
                                       Math.round(second.y)));
    }
    await touched(page, () => b.end());
    await touched(page, () => a.end());
  } else if (action === "key") {
    // Modifiers held before the key: Shift+, Ctrl+ and Alt+, in any number.
    const parts = target.split("+");
    const held = parts.slice(0, -1).map((m) => ({ Shift: "Shift", Ctrl: "Control", Alt: "Alt" })[m]);
    let key = parts[parts.length - 1];
    if (key === "Backtab") {
      held.push("Shift");
      key = "Tab";
    }
    for (const m of held) await page.keyboard.down(m);
    await page.keyboard.press(KEYS[key]);
    for (const m of held.reverse()) await page.keyboard.up(m);
  } else if (action === "click") {
    const p = await pointIn(page, el(target));
    await page.mouse.click(p.x, p.y);
  } else {
    throw new Error(`cannot play: ${line}`);
  }
}

test("the page shows what the window showed after every step of the shared session",
     { skip: !windowLog && "LK_CROSS_LOG names no log of the window" }, async () => {
  const expected = readFileSync(windowLog, "utf8").split("\n").filter((line) => line !== "");
  assert.equal(expected.length, session.length + 1, "the window's log is of another session");
  const page = await open(browser);
  try {
    assert.equal(`start ${await stateLine(page)}`, expected[0]);
    for (let i = 0; i < session.length; ++i) {
      await play(page, session[i]);
      assert.equal(`${session[i]} -> ${await stateLine(page)}`, expected[i + 1], `step ${i + 1}`);
    }
  } finally {
    await page.close();
  }
});
