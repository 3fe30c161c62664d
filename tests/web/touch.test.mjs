// The window worked with fingers on a touch screen, through the browsers' own touch input: the red
// drawing dragged with one finger and pinched with two, and the room a finger has round the small
// controls, which the mouse does not have.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openTouch, pointIn, plotPoint, state, compareCanvas, touchBands, el } from
  "./harness.mjs";

const TABLET = { width: 1180, height: 820, deviceScaleFactor: 2 };

let browser;
let folder;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), "lk-touch-"));
  browser = await launch("de-DE");
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Counts the pointer events that reach the page: Chromium hands a finger's move to the page with
// its next frame, after the call that sent it has returned, so a test waits for its event.
async function withTouchPage(screen, body) {
  const page = await openTouch(browser, screen);
  await page.evaluate(() => {
    window.pointerEventsSeen = { any: 0, pointerup: 0 };
    for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
      window.addEventListener(type, () => {
        window.pointerEventsSeen.any += 1;
        if (type === "pointerup") window.pointerEventsSeen.pointerup += 1;
      }, { capture: true });
    }
  });
  try {
    await body(page);
  } finally {
    await page.close();
  }
}

function rendered(designation, [x, y, stretch]) {
  const path = join(folder, `${designation.replace(" ", "")}-${x}-${y}-${stretch}.png`);
  execFileSync(process.env.LK_RENDER, ["--supernova", designation, "--x", String(x), "--y",
                                       String(y), "--stretch", String(stretch), "-o", path]);
  return readFileSync(path);
}

const whole = (p) => ({ x: Math.round(p.x), y: Math.round(p.y) });

// Runs a finger's action and waits until the page has had a pointer event of it (of the given
// type, or of any).
async function handled(page, action, type = "any") {
  const seen = await page.evaluate((t) => window.pointerEventsSeen[t], type);
  await action();
  await page.waitForFunction((t, n) => window.pointerEventsSeen[t] > n, { timeout: 5000 }, type,
                             seen);
}

// Runs the moves one after another; after each the plot must have been redrawn once if the
// positions changed and not at all if they did not.
async function eachRedrawnOnce(page, moves) {
  for (const [i, move] of moves.entries()) {
    const before = await state(page);
    await handled(page, move);
    const after = await state(page);
    const changed = after.positions.some((p, bar) => p !== before.positions[bar]);
    assert.equal(after.redraws - before.redraws, changed ? 1 : 0, `move ${i + 1}`);
  }
}

async function assertShows(page, positions, z) {
  const s = await state(page);
  assert.deepEqual(s.positions, positions);
  assert.equal(s.z, z);
  assert.deepEqual(await compareCanvas(page, rendered("SN 1995K", positions)),
                   { differing: 0, first: null }, `the plot at ${positions}`);
}

test("one finger drags the red drawing, two fingers pinch its time axis", () =>
  withTouchPage(TABLET, async (page) => {
    const radio = await pointIn(page, el("choiceSN1995K"));
    await page.touchscreen.tap(radio.x, radio.y);
    // A tap on the drawn button clicks it once the browser has told the tap from a drag.
    await page.waitForFunction(() => document.querySelector("#RadioButton1 input").checked);
    // The plot is shown at one CSS pixel per plot pixel here.
    assert.equal(await page.$eval("#Form1", (form) => Number(form.dataset.scale)), 1);

    // One finger from the plot pixel (300, 300), 40 to the right and 30 up.
    const from = whole(await plotPoint(page, 300, 300));
    let finger;
    await handled(page, async () => { finger = await page.touchscreen.touchStart(from.x, from.y); });
    await eachRedrawnOnce(page, [[10, -10], [20, -20], [30, -30], [40, -30]].map(([dx, dy]) =>
      () => finger.move(from.x + dx, from.y + dy)));
    await handled(page, () => finger.end());
    await assertShows(page, [346, 402, 0], "0");

    // Two fingers 200 plot pixels apart come to 160 apart round the same centre: the time axis
    // is squeezed by 160/200, that is z + 1 = 1.25, and the drawing ends where it began.
    const centre = whole(await plotPoint(page, 375, 335));
    let left;
    let right;
    await eachRedrawnOnce(page, [
      async () => { left = await page.touchscreen.touchStart(centre.x - 100, centre.y); },
      async () => { right = await page.touchscreen.touchStart(centre.x + 100, centre.y); }]);
    const moves = [];
    for (let i = 1; i <= 4; ++i) {
      moves.push(() => left.move(centre.x - 100 + 5 * i, centre.y));
      moves.push(() => right.move(centre.x + 100 - 5 * i, centre.y));
    }
    await eachRedrawnOnce(page, moves);
    await eachRedrawnOnce(page, [() => right.end(), () => left.end()]);
    await assertShows(page, [346, 402, 25], "0,25");
  }));

// Places near a control, outside what is drawn of it, and what a finger there does.
const NEAR = [
  { what: "the row of SN 1995K, right of its caption", selector: el("choiceSN1995K"),
    at: (row, panel) => ({ x: panel.right - 4, y: row.y }),
    done: (s) => s.choice === "RadioButton1" && s.redraws === 1 },
  ...["xscrollbar", "yscrollbar", "stretch"].map((bar, i) => ({
    what: `18 px above the right arrow of ${bar}`, selector: `#${bar}`, fx: 227 / 233,
    at: (p) => ({ x: p.x, y: p.y - 18 }),
    done: (s) => s.positions[i] === [307, 373, 1][i] })),
  { what: "4 px below the button Daten", selector: el("data"), fy: 1,
    at: (p) => ({ x: p.x, y: p.y + 4 }), done: (s) => s.data },
];

test("a finger near a control works it, the mouse at the same place does not", () =>
  withTouchPage(TABLET, async (page) => {
    const panel = await page.$eval(el("controlPanel"), (e) => e.getBoundingClientRect().toJSON());
    for (const near of NEAR) {
      const p = near.at(await pointIn(page, near.selector, near.fx ?? 0.5, near.fy ?? 0.5), panel);
      const before = await state(page);
      await page.mouse.click(p.x, p.y);
      const clicked = await state(page);
      assert.deepEqual({ ...clicked, focus: "" }, { ...before, focus: "" },
                       `a mouse click ${near.what}`);
      await handled(page, () => page.touchscreen.tap(p.x, p.y), "pointerup");
      assert.ok(near.done(await state(page)), `a finger ${near.what}: ` +
                JSON.stringify(await state(page)));
    }
    // A finger set down 18 px above the thumb of stretch takes the thumb along.
    const thumb = await pointIn(page, `${el("stretch")} .thumb`);
    let finger;
    await handled(page, async () => {
      finger = await page.touchscreen.touchStart(thumb.x, thumb.y - 18);
    });
    for (let dx = 10; dx <= 50; dx += 10) {
      await handled(page, () => finger.move(thumb.x + dx, thumb.y - 18));
    }
    await handled(page, () => finger.end());
    const s = await state(page);
    assert.ok(s.positions[2] > 20, `stretch at ${s.positions[2]}`);
    assert.equal(s.focus, "stretch");
  }));

const overlap = (a, b) =>
  a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const screen of [TABLET, { width: 820, height: 1180, deviceScaleFactor: 2 },
                      { width: 390, height: 844, deviceScaleFactor: 3 }]) {
  test(`at ${screen.width} x ${screen.height} the bands hold their controls and overlap nowhere`,
       () => withTouchPage(screen, async (page) => {
         const bands = await touchBands(page);
         assert.deepEqual(bands.map((b) => b.id).sort(), [
           "Button1", "Button2", "Button5", "Button6", "Button7", "RadioButton1", "RadioButton2",
           "RadioButton3",
           "RadioButton4", "RadioButton5", "RadioButton6", "stretch", "xscrollbar", "yscrollbar"]);
         for (const band of bands) {
           const drawn = await page.$eval(`#${band.id}`, (e) => e.getBoundingClientRect().toJSON());
           assert.ok(band.left <= drawn.left && band.right >= drawn.right &&
                     band.top <= drawn.top && band.bottom >= drawn.bottom, band.id);
           // Where there is room a scroll bar's band is a finger tall; on a tablet there is.
           if (/scrollbar|stretch/.test(band.id) && screen.width >= 820) {
             assert.ok(band.bottom - band.top >= 44 - 1e-9, `${band.id} ${JSON.stringify(band)}`);
           }
           for (const other of bands) {
             if (other !== band) assert.ok(!overlap(band, other), `${band.id} and ${other.id}`);
           }
         }
       }));
}
