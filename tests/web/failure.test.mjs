// A fault of the core reaches the page as a message in the page's language, never as a silent
// stop: a catalogue index the core refuses, one the bridge refuses, and an abort of the core.
// After it the window is gone, and the message's button starts it again.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, fileUrl, click, state, until, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const faults = [
  { name: "an index past the catalogue's end", run: () => window.lichtkurven.choose(5),
    de: "lk_choose(5): ungültiges Argument", en: "lk_choose(5): invalid argument" },
  { name: "a negative index", run: () => window.lichtkurven.choose(-2),
    de: "lk_choose(-2): ungültiges Argument", en: "lk_choose(-2): invalid argument" },
  { name: "an abort of the core", run: () => window.lichtkurven.overfill(),
    de: "lk_start: Abbruch des Kerns (OOM)", en: "lk_start: the core aborted (OOM)" },
];
const message = {
  de: "Lichtkurven ist auf einen inneren Fehler gestoßen und kann nicht weiterlaufen. " +
      "Bitte starten Sie es neu.",
  en: "Lichtkurven has run into an internal error and cannot go on. Please start it again.",
};

for (const fault of faults) {
  for (const language of ["de", "en"]) {
    test(`${fault.name} (${language})`, async () => {
      const page = await open(browser, `${fileUrl}?lang=${language}`);
      try {
        const errors = [];
        page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
        await page.evaluate(fault.run);
        const shown = await page.evaluate(() => ({
          failure: !document.getElementById("failure").hidden,
          window: !document.getElementById("viewport").hidden,
          text: document.querySelector("#failure p").textContent,
          detail: document.getElementById("failureDetail").textContent,
          focus: document.activeElement.id,
          button: document.getElementById("failureRestart").textContent,
        }));
        assert.deepEqual(shown, {
          failure: true, window: false, text: message[language], detail: fault[language],
          focus: "failureRestart", button: language === "en" ? "Start again" : "Neu starten",
        });
        // Developers find it in the console too.
        await until(() => errors.some((e) => e.includes(fault.de.split(":")[0])));
        // The focused button starts the window again, in the same language.
        await Promise.all([page.waitForNavigation({ waitUntil: "load" }),
                           page.keyboard.press("Enter")]);
        await page.waitForFunction(() => window.lichtkurven && window.lichtkurven.ready);
        assert.equal(await page.evaluate(() => document.documentElement.lang), language);
        await click(page, el("choiceSN1995K"));
        const s = await state(page);
        assert.deepEqual([s.z, s.redraws, s.enabled], ["0", 1, [true, true, true]]);
      } finally {
        await page.close();
      }
    });
  }
}
