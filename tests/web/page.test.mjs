// The page as a whole: it scales to the window with whole device pixels per plot pixel, keeps the
// plot sharp, and says in German what is wrong where WebAssembly is missing.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, open, click, browserName, screenshotOf, comparePictures, PLOT, el } from
  "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const screens = [
  // A tablet in landscape, a laptop, a 4K screen at 100 % and at 150 %; a tablet and a phone held
  // upright, where the plot takes the window's width, on the phone at no whole number of device
  // pixels (that would lose a third of it), and a window so narrow and tall that the panels
  // stand one over the other under the plot.
  { width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, scale: 1 },
  { width: 1366, height: 768, deviceScaleFactor: 1, scale: 1 },
  { width: 3840, height: 2160, deviceScaleFactor: 1, scale: 3 },
  { width: 2560, height: 1440, deviceScaleFactor: 1.5, scale: 2 },
  { width: 820, height: 1180, deviceScaleFactor: 2, hasTouch: true, scale: 1 },
  { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, scale: 390 / 761,
    sharp: false },
  { width: 390, height: 1100, deviceScaleFactor: 2, scale: 0.5, stacked: true },
];

// The boxes of the plot area, its pages, the panels and every control shown, in CSS pixels.
function boxes(page) {
  return page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { id: e.id || e.textContent, left: r.left, top: r.top, right: r.right,
               bottom: r.bottom };
    };
    const shown = (e) => e.getClientRects().length > 0;
    const $ = (id) => document.getElementById(id);
    return {
      plot: box($("Panel1")), panels: [box($("Panel2")), box($("Panel3"))],
      strip: shown($("Panel7")) ? box($("Panel7")) : null,
      pages: ["Panel4", "Panel5", "Panel6"].map($).filter(shown).map(box),
      controls: Array.from(document.querySelectorAll(
        "#Form1 button, #Form1 input, #Form1 .radio, #Form1 .scrollbar, #languages a"))
        .filter(shown).map(box),
      languages: box($("languages")),
    };
  });
}

const overlap = (a, b) =>
  a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const screen of screens) {
  test(`the form fits ${screen.width} x ${screen.height} at ${screen.deviceScaleFactor}`, async () => {
    const page = await open(browser, undefined, screen);
    const layout = await page.evaluate(() => {
      const box = document.getElementById("PaintBox1").getBoundingClientRect();
      const form = document.getElementById("Form1").getBoundingClientRect();
      return { scale: Number(document.getElementById("Form1").dataset.scale),
               plot: [box.left, box.top, box.width, box.height], form: [form.right, form.bottom] };
    });
    assert.ok(Math.abs(layout.scale - screen.scale) < 1e-9, `scale ${layout.scale}`);
    assert.ok(layout.form[0] <= screen.width + 0.5 && layout.form[1] <= screen.height + 0.5);
    // Each plot pixel covers a whole number of device pixels, starting on a device pixel.
    if (screen.sharp !== false) {
      const devicePerPlot = layout.scale * screen.deviceScaleFactor;
      assert.equal(devicePerPlot, Math.round(devicePerPlot));
      for (const v of layout.plot) {
        const device = v * screen.deviceScaleFactor;
        assert.ok(Math.abs(device - Math.round(device)) < 1e-6, `plot edge at ${v}`);
      }
    }

    // Every control inside the window, the plot, its pages and the panels apart, the language
    // switch over none of them; with each of the three pages open too, which lies over the plot
    // area exactly (3 px over its right and bottom edge, as in the window).
    const upright = screen.height > screen.width;
    for (const open of [null, el("info"), el("data"), el("evaluation")]) {
      if (open) await click(page, open);
      // On a phone the evaluation page is laid out in the window's width and the window scrolls
      // it and the panels under it: every control lies within the window's width and the height
      // the window scrolls through.
      const reflowed = open === el("evaluation") && upright && screen.width < 600;
      const height = reflowed ? await page.$eval("#viewport", (v) => v.scrollHeight)
                              : screen.height;
      const inside = (b) => b.left >= -0.01 && b.top >= -0.01 && b.right <= screen.width + 0.01 &&
                            b.bottom <= height + 0.01;
      const b = await boxes(page);
      for (const control of b.controls) assert.ok(inside(control), JSON.stringify(control));
      const [panel2, panel3] = b.panels;
      assert.ok(!overlap(panel2, panel3));
      for (const area of [b.plot, ...b.pages]) {
        for (const panel of b.panels) assert.ok(!overlap(area, panel), `${area.id}, ${panel.id}`);
        // Upright the panels stand under the plot, and are drawn no smaller than it.
        if (upright) assert.ok(panel2.top >= area.bottom && panel3.top >= area.bottom);
      }
      if (upright) {
        assert.ok(panel2.right - panel2.left >= 249 * layout.scale - 1e-9);
        assert.ok(screen.stacked ? panel3.top >= panel2.bottom : panel3.left >= panel2.right);
      }
      if (reflowed) {
        const width = await page.$eval("#viewport", (v) => v.clientWidth);
        const [shown] = b.pages;
        assert.deepEqual([shown.left, shown.top, shown.right].map(Math.round), [0, 0, width],
                         `${shown.id} in the window's width`);
        assert.ok(shown.bottom > b.plot.bottom, `${shown.id} as tall as its content`);
        // Nothing scrolls under the language switch.
        const scrolled = await page.$eval("#viewport", (v) => v.getBoundingClientRect().bottom);
        assert.ok(b.languages.top >= scrolled, `the language switch at ${b.languages.top}`);
        continue;
      }
      for (const box of [b.plot, ...b.panels]) assert.ok(!overlap(b.languages, box), box.id);
      // The strip of the task line and the legend stays in view beside every page, apart from
      // the plot, the panels and the language switch.
      assert.ok(b.strip && inside(b.strip), JSON.stringify(b.strip));
      for (const box of [b.plot, ...b.pages, ...b.panels, b.languages]) {
        assert.ok(!overlap(b.strip, box), `strip, ${box.id}`);
      }
      if (upright) assert.ok(b.strip.top >= b.plot.bottom);
      for (const shown of b.pages) {
        const edge = 3 * layout.scale;
        const apart = [shown.left - b.plot.left, shown.top - b.plot.top,
                       shown.right - edge - b.plot.right, shown.bottom - edge - b.plot.bottom];
        // Firefox places boxes in 60ths of a CSS pixel.
        assert.ok(apart.every((d) => Math.abs(d) <= 1 / 60), `${shown.id} ${apart}`);
      }
    }
    await page.close();
  });
}

test("a tablet turned either way lays the form out as a page opened in that shape", async () => {
  const upright = { width: 820, height: 1180, deviceScaleFactor: 2, hasTouch: true };
  const landscape = { ...upright, width: 1180, height: 820 };
  const fresh = {};
  for (const screen of [upright, landscape]) {
    const page = await open(browser, undefined, screen);
    fresh[screen.width] = await boxes(page);
    await page.close();
  }
  const page = await open(browser, undefined, upright);
  for (const screen of [landscape, upright]) {
    await page.setViewport(screen);
    await page.waitForFunction((tall) => document.getElementById("Form1").classList
      .contains("upright") === tall, {}, screen.height > screen.width);
    assert.deepEqual(await boxes(page), fresh[screen.width], `turned to ${screen.width}`);
  }
  await page.close();
});

for (const screen of [{ width: 1100, height: 760 }, { width: 820, height: 1180 }]) {
  test(`at twice the device pixels every plot pixel is a sharp 2 x 2 block (${screen.width} x ` +
       `${screen.height})`, async () => {
    const page = await open(browser, undefined, { ...screen, deviceScaleFactor: 2 });
    await click(page, el("choiceSN1997ck"));
    const shot = await screenshotOf(page, el("plot"));
    const result = await comparePictures(page, shot, PLOT, { scale: 2, channels: 3 });
    assert.deepEqual({ size: result.size, differing: result.differing },
                     { size: [1500, 1340], differing: 0 }, result.first);
    await page.close();
  });
}

test("without WebAssembly the page says so in German", async () => {
  // Firefox switches WebAssembly off by a preference; Chromium has no such switch for a page, so
  // there the page runs where the name is gone.
  const noWasm = browserName === "firefox"
    ? await launch("de-DE", { "javascript.options.wasm": false })
    : await launch("de-DE");
  try {
    const page = await noWasm.newPage();
    if (browserName !== "firefox") {
      await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    }
    await page.goto((await import("./harness.mjs")).fileUrl, { waitUntil: "load" });
    await page.waitForSelector("#noWasm:not([hidden])");
    const message = await page.$eval("#noWasm", (e) => e.textContent);
    assert.match(message, /WebAssembly fehlt/);
    assert.equal(await page.$eval("#Form1", (e) => e.hidden), true);
  } finally {
    await noWasm.close();
  }
});

// The screenshot of an element against the top-left part of a picture, at one device pixel per
// CSS pixel: its size and the number of differing pixels.
async function shownAgainst(page, selector, picture) {
  const { size, differing } =
    await comparePictures(page, await screenshotOf(page, selector), picture, { channels: 3 });
  return { size, differing };
}

test("Info and Daten show their pictures whole at once, unscaled", async () => {
  // A window of the form's size, which shows it at one CSS pixel per pixel.
  const page = await open(browser, undefined, { width: 1017, height: 720 });
  await click(page, el("info"));
  const info = readFileSync(new URL("../../assets/info.png", import.meta.url));
  assert.deepEqual(await shownAgainst(page, el("infoPicture"), info), { size: [668, 596], differing: 0 });
  await click(page, el("data"));
  const data = readFileSync(new URL("../../assets/data.png", import.meta.url));
  assert.deepEqual(await shownAgainst(page, el("dataPicture"), data), { size: [716, 460], differing: 0 });
  await page.close();
});

test("one file with its fonts and their licence inside, and nothing fetched", async () => {
  const { pagePath } = await import("./harness.mjs");
  const html = readFileSync(pagePath, "utf8");
  assert.ok(Buffer.byteLength(html) <= 600000, `${Buffer.byteLength(html)} bytes`);
  assert.match(html, /Bitstream Vera is a trademark of Bitstream, Inc\./);
  // Every resource is inside: no element or style refers to anything but data.
  assert.doesNotMatch(html, /\b(?:src|href)="(?!data:|\?lang=)[^"]*"/);
  assert.doesNotMatch(html, /url\((?!data:)/);
  const page = await open(browser);
  // Both embedded faces decode (a face loads when text first needs it; here it is asked for).
  const fonts = await page.evaluate(async () => {
    const faces = await Promise.all([document.fonts.load('700 13px "LK Sans Condensed"'),
                                     document.fonts.load('400 13px "LK Sans"')]);
    return faces.map((list) => list.length === 1 && list[0].status === "loaded");
  });
  assert.deepEqual(fonts, [true, true]);
  await page.close();
});
