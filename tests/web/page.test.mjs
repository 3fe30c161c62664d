// The page as a whole: it scales to the window with whole device pixels per plot pixel, keeps the
// plot sharp, and says in German what is wrong where WebAssembly is missing.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, open, click, browserName, screenshotOf, comparePictures, PLOT } from
  "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const screens = [
  // A tablet in landscape, a laptop, a 4K screen at 100 % and at 150 %.
  { width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, scale: 1 },
  { width: 1366, height: 768, deviceScaleFactor: 1, scale: 1 },
  { width: 3840, height: 2160, deviceScaleFactor: 1, scale: 3 },
  { width: 2560, height: 1440, deviceScaleFactor: 1.5, scale: 2 },
];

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
    const devicePerPlot = layout.scale * screen.deviceScaleFactor;
    assert.equal(devicePerPlot, Math.round(devicePerPlot));
    for (const v of layout.plot) {
      const device = v * screen.deviceScaleFactor;
      assert.ok(Math.abs(device - Math.round(device)) < 1e-6, `plot edge at ${v}`);
    }
    await page.close();
  });
}

test("at twice the device pixels every plot pixel is a sharp 2 x 2 block", async () => {
  const page = await open(browser, undefined,
                          { width: 1100, height: 760, deviceScaleFactor: 2 });
  await click(page, "#RadioButton2");
  const shot = await screenshotOf(page, "#PaintBox1");
  const result = await comparePictures(page, shot, PLOT, { scale: 2, channels: 3 });
  assert.deepEqual({ size: result.size, differing: result.differing },
                   { size: [1500, 1340], differing: 0 }, result.first);
  await page.close();
});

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
  const page = await open(browser, undefined, { width: 1017, height: 689 });
  await click(page, "#Button5");
  const info = readFileSync(new URL("../../assets/info.png", import.meta.url));
  assert.deepEqual(await shownAgainst(page, "#Image2", info), { size: [668, 596], differing: 0 });
  await click(page, "#Button1");
  const data = readFileSync(new URL("../../assets/data.png", import.meta.url));
  assert.deepEqual(await shownAgainst(page, "#Image3", data), { size: [716, 460], differing: 0 });
  await page.close();
});

test("one file with its fonts and their licence inside, and nothing fetched", async () => {
  const { pagePath } = await import("./harness.mjs");
  const html = readFileSync(pagePath, "utf8");
  assert.ok(Buffer.byteLength(html) <= 500 * 1024, `${Buffer.byteLength(html)} bytes`);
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
