// The product page logs nothing amiss: no console error or warning, no uncaught exception, no
// failed request and no breach of its content security policy, on load and in a short session of
// real input (choices, arrows, a thumb drag, keys, the pages, the language switch, "Ende").
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, click, pointIn, productUrl, until, watchProblems, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

// The window stands once the description of its start picture is written.
const started = (page) => page.waitForFunction(() => {
  const shown = (id) => document.getElementById(id) !== null && !document.getElementById(id).hidden;
  return document.getElementById("plotDescription").textContent !== "" || shown("failure") ||
         shown("noWasm");
});

test("no console error or policy breach on load and in use", async () => {
  const page = await browser.newPage();
  const problems = await watchProblems(page);
  await page.setViewport({ width: 1100, height: 760 });
  await page.goto(productUrl, { waitUntil: "load" });
  await started(page);
  assert.deepEqual(problems(), [], "on load");
  assert.equal(await page.$eval("#failure", (e) => e.hidden), true);

  await click(page, el("choiceSN1995K"));
  await click(page, el("stretch"), 227 / 233);
  await click(page, el("shiftX"), 0.8);
  const thumb = await pointIn(page, `${el("shiftY")} .thumb`);
  await page.mouse.move(thumb.x, thumb.y);
  await page.mouse.down();
  for (let dx = 4; dx <= 40; dx += 4) await page.mouse.move(thumb.x + dx, thumb.y);
  await page.mouse.up();
  for (const key of ["ArrowRight", "PageDown", "End", "Home", "Tab", "Tab"]) {
    await page.keyboard.press(key);
  }
  await click(page, el("choiceSN1997ck"));
  await page.keyboard.press("Enter");
  await click(page, el("infoBack"));
  await click(page, el("data"));
  await click(page, el("dataBack"));
  await click(page, el("referenceChoice"));
  await page.waitForFunction(() =>
    document.getElementById("plotDescription").textContent.startsWith("Referenz-Lichtkurve"));
  await click(page, "#languageEn");
  await page.waitForFunction(() => document.documentElement.lang === "en");
  // The page loaded again in its language, as a second entry of the tab's history (which keeps
  // the tab open at "Ende").
  await page.goto(`${productUrl}?lang=en&again`, { waitUntil: "load" });
  await started(page);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
  await click(page, el("choiceSN2002fw"));
  await click(page, el("end"));
  await page.waitForSelector("#endScreen:not([hidden])");
  assert.deepEqual(problems(), []);

  // The watch itself hears of a breach: a fetch, which the policy forbids.
  await page.evaluate(() => fetch("data:text/plain,x").catch(() => {}));
  await until(() => problems().some((p) => /policy violation: (connect|default)-src/.test(p)));
  await page.close();
});
