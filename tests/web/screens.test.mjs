// The page on the class's smaller screens: a projector (1024 x 768 less the browser's bars) and a
// laptop's half screen show the form smaller than it is drawn, and the start picture's axis labels
// stay whole there; on a phone the evaluation page is laid out in the screen's width, its text
// no smaller than 12 CSS pixels.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, open, openTouch, decodePng, el } from "./harness.mjs";
import { LABELS, MINUS, measureLabel } from "./legibility.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const reference = readFileSync(new URL("../../assets/reference.png", import.meta.url));

// An RGBA picture decoded in the page.
async function decoded(page, png, width, height) {
  return { width, height, data: Buffer.from(await decodePng(page, png), "base64") };
}

for (const screen of [{ width: 1024, height: 650 }, { width: 683, height: 768 }]) {
  test(`every axis label of the start picture stays whole at ${screen.width} x ${screen.height}`,
       async (t) => {
    const page = await open(browser, undefined, { ...screen, deviceScaleFactor: 1 });
    // Where the plot's canvas stands and how far it is scaled, in screenshot pixels (one device
    // pixel per CSS pixel here).
    const placement = await page.evaluate(() => {
      const canvas = document.getElementById("PaintBox1");
      const box = canvas.getBoundingClientRect();
      return { left: box.left, top: box.top, scale: box.width / canvas.width };
    });
    assert.ok(placement.scale < 1, `the plot is shown at ${placement.scale}`);
    const shot = await decoded(page, await page.screenshot({ type: "png" }), screen.width,
                               screen.height);
    const picture = await decoded(page, reference, 750, 670);
    for (const label of [...LABELS, MINUS]) {
      const m = measureLabel(shot, picture, label, placement);
      t.diagnostic(`${m.text}: ink ${m.ink.toFixed(3)}, strokes kept ${m.strokes.toFixed(3)}`);
      assert.equal(m.lost, null, `${m.text}: nothing is left of the ink at ${m.lost}`);
      // Filtered, the label keeps about the dark mass an area filter gives it.
      assert.ok(m.ink > 0.75 && m.ink < 1.35, `${m.text}: ink ${m.ink}`);
    }
    await page.close();
  });
}

// ---- The evaluation on a phone ----------------------------------------------------------------

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3 };

// Every text of the evaluation page as shown: its element, its font size in CSS pixels of the
// element, the scale the element is shown at (its box on the screen against its own width), and
// where its text lies on the screen.
function evaluationTexts(page) {
  return page.evaluate(() => {
    const panel = document.getElementById("Panel6");
    const texts = [];
    const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.textContent.trim() === "") continue;
      const element = node.parentElement;
      if (element.getClientRects().length === 0) continue;  // not shown
      if (element.closest(".for-screen-readers")) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const rects = Array.from(range.getClientRects());
      const box = element.getBoundingClientRect();
      texts.push({
        text: node.textContent.trim().slice(0, 40),
        id: element.id || element.tagName,
        font: parseFloat(getComputedStyle(element).fontSize),
        scale: box.width / element.offsetWidth,
        left: Math.min(...rects.map((r) => r.left)),
        right: Math.max(...rects.map((r) => r.right)),
        // Text cut off inside its own box counts as running over too.
        clipped: element.scrollWidth > element.clientWidth + 1 &&
                 getComputedStyle(element).overflowX !== "visible",
      });
    }
    return { texts, width: document.documentElement.clientWidth };
  });
}

test("on a phone the evaluation reads at 12 CSS px or more and fits the screen's width",
     async (t) => {
  const page = await openTouch(browser, PHONE);
  // Two records, so that the table, the fit and the survey have text.
  for (const radio of [el("choiceSN1995K"), el("choiceSN2002kd")]) {
    await page.$eval(`${radio} input`, (input) => input.click());
    await page.$eval(el("record"), (button) => button.click());
  }
  await page.$eval(el("evaluation"), (button) => button.click());
  await page.waitForFunction(() => !document.getElementById("Panel6").hidden);
  const { texts, width } = await evaluationTexts(page);
  const ids = new Set(texts.map((x) => x.id));
  for (const id of ["Button8", "Button9", "Button10", "Button11", "Label8", "Label9", "Label10",
                    "TH", "TD"]) {
    assert.ok(ids.has(id), `the evaluation shows text in ${id}: ${[...ids]}`);
  }
  for (const x of texts) {
    const shown = x.font * x.scale;
    assert.ok(shown >= 12 - 1e-6, `${x.id} "${x.text}" at ${shown.toFixed(2)} CSS px`);
    assert.ok(x.left >= -0.5 && x.right <= width + 0.5,
              `${x.id} "${x.text}" runs from ${x.left} to ${x.right} of ${width}`);
    assert.ok(!x.clipped, `${x.id} "${x.text}" is cut off`);
  }
  t.diagnostic(`smallest text: ${Math.min(...texts.map((x) => x.font * x.scale)).toFixed(2)} ` +
               `CSS px over ${texts.length} texts`);
  // The window scrolls the page down to the way back, which leaves the form as it was before
  // the evaluation, scrolled to its top again.
  const scrolled = await page.$eval("#viewport", (viewport) => {
    viewport.scrollTop = viewport.scrollHeight;
    return viewport.scrollTop;
  });
  assert.ok(scrolled > 0, "the evaluation page is taller than the window and scrolls");
  await page.$eval(el("evaluationBack"), (button) => button.click());
  await page.waitForFunction(() => document.getElementById("Panel6").hidden);
  assert.deepEqual(await page.evaluate(() => ({
    reflow: document.getElementById("Form1").classList.contains("reflow"),
    scrolled: document.getElementById("viewport").scrollTop,
  })), { reflow: false, scrolled: 0 });
  await page.close();
});
