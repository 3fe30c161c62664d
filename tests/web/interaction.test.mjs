// The window driven by real input events: mouse clicks on the arrows and the trough, thumb drags,
// keys, touch; the positions, redraws, z text, modes, pages, tab order and "Ende".
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, tabThrough, fileUrl, click, pointIn, startAgain, state, waitForStart, el } from
  "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

// Where on a scroll bar (233 pixels wide, 12-pixel arrows) a click lands.
const LEFT_ARROW = 6 / 233;
const RIGHT_ARROW = 227 / 233;

async function withPage(body) {
  const page = await open(browser);
  try {
    await body(page);
  } finally {
    await page.close();
  }
}

async function thumbCentre(page, bar) {
  return pointIn(page, `#${bar} .thumb`);
}

test("start state, and Enter opens the info page", () => withPage(async (page) => {
  const s = await state(page);
  assert.deepEqual(s, {
    positions: [306, 372, 0], enabled: [false, false, false], redraws: 0, z: "",
    choice: "RadioButton3", label5: true, info: false, data: false, evaluation: false,
    focus: "Button5",
  });
  // A click on the chosen reference does nothing, nor does a click on a disabled bar.
  await click(page, el("referenceChoice"));
  await click(page, el("stretch"), RIGHT_ARROW);
  await page.keyboard.press("Escape");
  assert.equal((await state(page)).redraws, 0);
  assert.deepEqual((await state(page)).positions, [306, 372, 0]);
  await page.focus(el("info"));
  await page.keyboard.press("Enter");
  assert.equal((await state(page)).info, true);
}));

test("Esc closes the open page wherever the focus is, on the language switch too", () =>
  withPage(async (page) => {
    for (const [button, shown] of [[el("info"), "info"], [el("data"), "data"],
                                   [el("evaluation"), "evaluation"]]) {
      await click(page, button);
      assert.equal((await state(page))[shown], true, shown);
      await page.focus("#languageEn");
      await page.keyboard.press("Escape");
      const s = await state(page);
      assert.equal(s[shown], false, `Esc on the language switch closes the ${shown} page`);
      assert.equal(s.focus, "languageEn");
    }
  }));

test("choices: one redraw for the first, none for the chosen one, resets redraw the previous", () =>
  withPage(async (page) => {
    await click(page, el("choiceSN1995K"));
    let s = await state(page);
    assert.equal(s.redraws, 1);
    assert.deepEqual(s.enabled, [true, true, true]);
    assert.equal(s.label5, false);
    assert.equal(s.z, "0");
    await click(page, el("choiceSN1995K"));
    assert.equal((await state(page)).redraws, 1);

    // Only stretch moved: another choice redraws twice.
    await click(page, el("stretch"), RIGHT_ARROW);
    assert.equal((await state(page)).redraws, 2);
    await click(page, el("choiceSN1997ck"));
    s = await state(page);
    assert.equal(s.redraws, 4);
    assert.deepEqual(s.positions, [306, 372, 0]);

    // All three moved: back to the reference redraws three times, then shows the reference.
    await click(page, el("shiftX"), RIGHT_ARROW);
    await click(page, el("shiftY"), LEFT_ARROW);
    await click(page, el("stretch"), RIGHT_ARROW);
    assert.deepEqual((await state(page)).positions, [307, 371, 1]);
    assert.equal((await state(page)).redraws, 7);
    await click(page, el("referenceChoice"));
    s = await state(page);
    assert.equal(s.redraws, 10);
    assert.deepEqual(s.enabled, [false, false, false]);
    assert.equal(s.label5, true);
    assert.equal(s.z, "0");
  }));

test("arrows, trough and keys step by one and stop at the ends without a redraw", () =>
  withPage(async (page) => {
    await click(page, el("choiceSN2002kd"));
    await click(page, el("stretch"), RIGHT_ARROW);
    await click(page, el("stretch"), 0.6);  // the trough right of the thumb
    let s = await state(page);
    assert.deepEqual(s.positions, [306, 372, 2]);
    assert.equal(s.z, "0,02");
    assert.equal(s.focus, "stretch");
    await click(page, el("stretch"), LEFT_ARROW);
    assert.equal((await state(page)).positions[2], 1);
    // The window's rule: Right, Up and Page Up raise the position, Left, Down and Page Down
    // lower it.
    const keys = [["ArrowRight", 2], ["PageUp", 3], ["ArrowUp", 4], ["ArrowDown", 3],
                  ["PageDown", 2], ["ArrowLeft", 1], ["End", 150], ["ArrowRight", 150],
                  ["Home", 0], ["ArrowLeft", 0], ["ArrowDown", 0]];
    for (const [key, expected] of keys) {
      const before = await state(page);
      await page.keyboard.press(key);
      s = await state(page);
      assert.equal(s.positions[2], expected, key);
      assert.equal(s.redraws - before.redraws, expected !== before.positions[2] ? 1 : 0, key);
    }
    // At the ends a further arrow click changes nothing and redraws nothing.
    await page.keyboard.press("End");
    const atEnd = (await state(page)).redraws;
    await click(page, el("stretch"), RIGHT_ARROW);
    s = await state(page);
    assert.equal(s.redraws, atEnd);
    assert.equal(s.z, "1,5");
    await page.keyboard.press("Home");
    await click(page, el("stretch"), LEFT_ARROW);
    assert.equal((await state(page)).redraws, atEnd + 1);
  }));

test("a thumb drag redraws once at every position it passes through", () =>
  withPage(async (page) => {
    await click(page, el("choiceSN2003eq"));
    const start = await thumbCentre(page, "xscrollbar");
    const bar = await pointIn(page, el("shiftX"), 1, 0.5);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    let last = await state(page);
    let changes = 0;
    const path = [];
    for (let dx = 0; dx >= -40; dx -= 4) path.push(start.x + dx);
    for (let x = start.x - 40; x <= bar.x + 20; x += 4) path.push(x);
    for (const x of path) {
      await page.mouse.move(x, start.y);
      const s = await state(page);
      const changed = s.positions[0] !== last.positions[0];
      assert.equal(s.redraws - last.redraws, changed ? 1 : 0);
      changes += changed ? 1 : 0;
      last = s;
    }
    await page.mouse.up();
    assert.equal(last.positions[0], 500);
    assert.ok(changes > 10, `${changes} positions passed`);
    assert.equal((await state(page)).redraws, last.redraws);
  }));

test("touch: taps on a choice and an arrow, a finger drag of the thumb", () =>
  withPage(async (page) => {
    const radio = await pointIn(page, el("choiceSN2002fw"));
    await page.touchscreen.tap(radio.x, radio.y);
    assert.equal((await state(page)).choice, "RadioButton4");
    const arrow = await pointIn(page, el("shiftY"), RIGHT_ARROW);
    await page.touchscreen.tap(arrow.x, arrow.y);
    assert.equal((await state(page)).positions[1], 373);
    const thumb = await thumbCentre(page, "stretch");
    await page.touchscreen.touchStart(thumb.x, thumb.y);
    for (let dx = 10; dx <= 60; dx += 10) {
      await page.touchscreen.touchMove(thumb.x + dx, thumb.y);
    }
    await page.touchscreen.touchEnd();
    const s = await state(page);
    assert.ok(s.positions[2] > 20 && s.positions[2] < 60, `stretch at ${s.positions[2]}`);
    assert.equal(s.z, String(s.positions[2] / 100).replace(".", ","));
  }));

// A wheel moved both ways at once, over stretch and over the plot: the movement that counts, and
// the stretch position after it (a notch is 100 pixels, one step).
const WHEELS = [
  { over: el("stretch"), deltaX: 0, deltaY: -100, stretch: 1 },
  { over: el("stretch"), deltaX: -100, deltaY: -25, stretch: 2 },  // mostly sideways: sideways
  { over: el("stretch"), deltaX: -25, deltaY: -100, stretch: 2 },  // upright with sideways: none
  { over: el("plot"), deltaX: -25, deltaY: -100, stretch: 3 },  // upright where there is any
  { over: el("plot"), deltaX: -100, deltaY: 0, stretch: 4 },
  { over: el("stretch"), deltaX: 0, deltaY: 100, stretch: 3 },
];

test("the wheel moved both ways counts as the form's rule says", () => withPage(async (page) => {
  await click(page, el("choiceSN1995K"));
  for (const wheel of WHEELS) {
    const p = await pointIn(page, wheel.over);
    await page.mouse.move(p.x, p.y);
    await page.mouse.wheel({ deltaX: wheel.deltaX, deltaY: wheel.deltaY });
    // Where a wheel must do nothing, a step it did anyway shows in the next row.
    await page.waitForFunction((s) => window.lichtkurven.positions()[2] === s, { timeout: 5000 },
                               wheel.stretch)
      .catch(async () => assert.fail(`${JSON.stringify(wheel)}: ${(await state(page)).positions}`));
  }
}));

test("radio buttons by keyboard follow the column from top to bottom", () =>
  withPage(async (page) => {
    await page.focus(`${el("referenceChoice")} input`);
    await page.keyboard.press("ArrowDown");
    let s = await state(page);
    assert.equal(s.choice, "RadioButton1");
    assert.equal(s.redraws, 1);
    await page.keyboard.press("ArrowDown");
    s = await state(page);
    assert.equal(s.choice, "RadioButton5");
    assert.equal(s.redraws, 2);
  }));

test("tab order in reference mode and in supernova mode", () => withPage(async (page) => {
  const visit = (count) => tabThrough(page, count);
  // The form's controls, then the language switch beside it, and round again.
  assert.deepEqual(await visit(9), ["Button1", "Button7", "languageDe", "languageEn", "Edit1",
                                    "RadioButton3", "Button2", "Button5", "Button1"]);
  await click(page, el("choiceSN1997ck"));
  assert.deepEqual(await visit(12), ["Button6", "Button2", "Button5", "Button1", "Button7",
                                     "languageDe", "languageEn", "xscrollbar", "yscrollbar",
                                     "stretch", "Edit1", "RadioButton2"]);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal((await state(page)).focus, "Edit1");
  // The z box takes the focus and lets its text be selected, not changed.
  await page.keyboard.type("9");
  assert.equal((await state(page)).z, "0");
  // Enter outside a push button clicks "Info".
  await page.keyboard.press("Enter");
  assert.equal((await state(page)).info, true);
}));

test("pages: Info and Daten switch, zurück redraws unless the reference is chosen", () =>
  withPage(async (page) => {
    await click(page, el("info"));
    await click(page, el("infoBack"));
    let s = await state(page);
    assert.equal(s.info, false);
    assert.equal(s.redraws, 0);
    assert.equal(s.label5, true);

    await click(page, el("choiceSN1995K"));
    await click(page, el("data"));
    assert.equal((await state(page)).data, true);
    await click(page, el("info"));
    s = await state(page);
    assert.equal(s.info, true);
    assert.equal(s.data, false);
    // The choices and bars keep working while a page is open.
    await click(page, el("stretch"), RIGHT_ARROW);
    s = await state(page);
    assert.equal(s.positions[2], 1);
    assert.equal(s.redraws, 2);
    await click(page, el("infoBack"));
    s = await state(page);
    assert.equal(s.info, false);
    assert.equal(s.redraws, 3);
    assert.equal(s.focus, "Button5", "the focus goes back to the button that opened the page");
    assert.equal(s.z, "0,01");

    await click(page, el("data"));
    await click(page, el("referenceChoice"));
    await click(page, el("dataBack"));
    s = await state(page);
    assert.equal(s.data, false);
    assert.equal(s.label5, true);
    assert.equal(s.redraws, 4);
  }));

test("Ende shows the end screen where the browser keeps the window, and starts again", async () => {
  const page = await open(browser);
  try {
    // A second entry in the history: no browser lets a script close this window.
    await page.goto(fileUrl + "?again", { waitUntil: "load" });
    await waitForStart(page);
    await click(page, el("choiceSN1995K"));
    await click(page, el("end"));
    assert.equal(page.isClosed(), false);
    assert.equal(await page.$eval("#endScreen", (e) => !e.hidden), true);
    assert.equal(await page.$eval("#viewport", (e) => e.hidden), true);
    await startAgain(page, () => click(page, "#restart"));
    const s = await state(page);
    assert.equal(s.choice, "RadioButton3");
    assert.equal(s.redraws, 0);
  } finally {
    await page.close();
  }
});

test("Ende closes a window that a script opened", async () => {
  const page = await open(browser);
  try {
    const popupOpened = new Promise((resolve) => page.once("popup", resolve));
    await page.evaluate(() => { window.popup = window.open(location.href, "lichtkurven"); });
    const popup = await popupOpened;
    await waitForStart(popup);
    await click(popup, el("end"));
    await page.waitForFunction(() => window.popup.closed);
  } finally {
    await page.close();
  }
});
