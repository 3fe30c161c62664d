// A reload starts the window as the first load does, whatever the browser keeps of the form: the
// reference light curve chosen, the bars at their start positions, no z shown.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, click, state, waitForStart, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

test("a reload after another choice starts on the reference light curve", async () => {
  const page = await open(browser);
  const fresh = await state(page);
  assert.equal(fresh.choice, "RadioButton3");
  await click(page, el("choiceSN1995K"));
  await page.waitForFunction(() => document.querySelector("#RadioButton1 input").checked);
  assert.notDeepEqual(await state(page), fresh);
  await page.reload({ waitUntil: "load" });
  await waitForStart(page);
  assert.deepEqual(await state(page), fresh);
  await page.close();
});
