// The z box writes the decimal separator of the browser's language.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, open, click, state, fileUrl, compareCanvas, waitForStart, description, language }
  from "./harness.mjs";

const RIGHT_ARROW = 227 / 233;

for (const [language, texts] of [["de-DE", ["0", "0,01", "1,5"]], ["en-US", ["0", "0.01", "1.5"]]]) {
  test(`z text under ${language}`, async () => {
    const browser = await launch(language);
    try {
      const page = await open(browser);
      assert.equal(await page.evaluate(() => navigator.language), language);
      await click(page, "#RadioButton1");
      assert.equal((await state(page)).z, texts[0]);
      await click(page, "#stretch", RIGHT_ARROW);
      assert.equal((await state(page)).z, texts[1]);
      await page.keyboard.press("End");
      assert.equal((await state(page)).z, texts[2]);
      // The screen-reader text writes its numbers the same way.
      const described = await description(page);
      assert.ok(described.includes(texts[2]), described);
    } finally {
      await browser.close();
    }
  });
}

// The page speaks German or English: as ?lang= asks, else as the browser's languages prefer.
const editions = [
  { language: "de-DE", query: "", expected: "de" },
  { language: "en-US", query: "", expected: "en" },
  { language: "fr-FR", query: "", expected: "de" },
  { language: "en-US", query: "?lang=de", expected: "de" },
  { language: "de-DE", query: "?lang=en", expected: "en" },
];
test("the page's language, its captions and its reference picture", async () => {
  for (const edition of editions) {
    const browser = await launch(edition.language);
    try {
      const page = await open(browser, fileUrl + edition.query);
      const shown = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        ende: document.getElementById("Button2").textContent,
        label4: document.getElementById("Label4").textContent,
        plot: document.getElementById("PaintBox1").getAttribute("aria-label"),
        current: document.querySelector('#languages a[aria-current="true"]').id,
      }));
      const en = edition.expected === "en";
      assert.equal(await language(page), edition.expected, JSON.stringify(edition));
      assert.deepEqual(shown, {
        lang: edition.expected, ende: en ? "Exit" : "Ende",
        label4: en ? "Redshift z" : "Rotverschiebung z",
        plot: en ? "Light curve chart" : "Lichtkurven-Diagramm",
        current: en ? "languageEn" : "languageDe",
      }, JSON.stringify(edition));
      const reference = readFileSync(new URL(`../../assets/reference${en ? "-en" : ""}.png`,
                                             import.meta.url));
      assert.deepEqual(await compareCanvas(page, reference), { differing: 0, first: null });
    } finally {
      await browser.close();
    }
  }
});

test("the switch beside the form changes the language", async () => {
  const browser = await launch("de-DE");
  try {
    const page = await open(browser);
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), click(page, "#languageEn")]);
    await waitForStart(page);
    assert.equal(await page.$eval("#Button5", (e) => e.textContent), "Info");
    assert.equal(await page.$eval("#Button1", (e) => e.textContent), "Data");
    // By keyboard too: Enter on a link follows it rather than clicking "Info".
    await page.focus("#languageDe");
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.keyboard.press("Enter")]);
    await waitForStart(page);
    assert.equal(await page.$eval("#Button1", (e) => e.textContent), "Daten");
    await page.focus("#languageEn");
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.keyboard.press("Enter")]);
    await waitForStart(page);
    assert.equal(await page.$eval("#Button1", (e) => e.textContent), "Data");
    await click(page, "#Button5");
    const info = await page.$eval("#Image2 img", (e) => e.alt);
    assert.ok(info.length > 0 && !info.startsWith("Info: Lichtkurven von"), info);
  } finally {
    await browser.close();
  }
});
