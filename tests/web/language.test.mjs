// The z box writes the decimal separator of the browser's language.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, open, click, state } from "./harness.mjs";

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
      const description = await page.evaluate(() => window.lichtkurven.describe());
      assert.ok(description.includes(texts[2]), description);
    } finally {
      await browser.close();
    }
  });
}
