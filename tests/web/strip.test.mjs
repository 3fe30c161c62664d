// The strip under the form: the task line follows each state of the page in German and in
// English and tells screen readers when it changes (a polite live region); the legend names the
// red drawing while there is one, its swatches are hidden from screen readers.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, click, fileUrl, scrollTo, browserName, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const RIGHT_ARROW = 227 / 233;

// The words of each step, as a class reads them.
const TASKS = {
  de: {
    choose: "Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der grünen " +
            "Kurve von SN 1990N.",
    match: "Die rote Kurve mit den drei Reglern oder durch Ziehen genau auf die grüne Kurve " +
           "legen, dann „Übernehmen“ klicken.",
    next: "Übernommen. Rechts die nächste Supernova wählen oder mit „Auswertung“ die Ergebnisse " +
          "ansehen.",
    evaluate: "Alle fünf übernommen. Die „Auswertung“ zeigt: Liegen die Punkte auf der Geraden " +
              "b = 1, ist die Zeit ferner Supernovae um den Faktor 1 + z gedehnt – Zeitdilatation.",
  },
  en: {
    choose: "Choose a supernova on the right. Its light curve then appears in red over the " +
            "green curve of SN 1990N.",
    match: "Lay the red curve exactly on the green one with the three bars or by dragging it, " +
           "then click “Record”.",
    next: "Recorded. Choose the next supernova on the right, or see the results with " +
          "“Evaluation”.",
    evaluate: "All five recorded. The “Evaluation” shows: if the points lie on the line b = 1, " +
              "time for distant supernovae is stretched by the factor 1 + z – time dilation.",
  },
};
const LEGEND = {
  de: { reference: "Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)",
        chosen: (sn) => `Rote Kurve: ${sn} (ausgewählt)` },
  en: { reference: "Blue points, green curve: SN 1990N (nearby, z = 0.003)",
        chosen: (sn) => `Red curve: ${sn} (chosen)` },
};

// What the strip shows, and how often the task line's text has changed since the page started.
function strip(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const shown = (e) => !e.hidden && e.getClientRects().length > 0;
    return {
      task: $("Label11").textContent,
      reference: $("Label12").textContent,
      chosen: shown($("Label13")) ? $("Label13").textContent : null,
      redSwatch: shown($("Shape3")),
      visible: shown($("Panel7")),
    };
  });
}

// Counts the changes of the task line's text from now on.
function countChanges(page) {
  return page.evaluate(() => {
    window.taskChanges = 0;
    new MutationObserver((records) => { window.taskChanges += records.length; })
      .observe(document.getElementById("Label11"), { childList: true, characterData: true,
                                                     subtree: true });
  });
}
const changes = (page) => page.evaluate(() => window.taskChanges);

for (const language of ["de", "en"]) {
  test(`the task line and the legend follow each state (${language})`, async () => {
    const page = await open(browser, `${fileUrl}?lang=${language}`);
    await countChanges(page);
    const rows = [
      ["the start", async () => {}, "choose", null],
      ["SN 1995K chosen", () => click(page, el("choiceSN1995K")), "match", "SN 1995K"],
      ["its time axis squeezed", () => scrollTo(page, 2, 47), "match", "SN 1995K"],
      ["\"Übernehmen\"", () => click(page, el("record")), "next", "SN 1995K"],
      ["\"Info\" open", () => click(page, el("info")), "next", "SN 1995K"],
      ["\"zurück\"", () => click(page, el("infoBack")), "next", "SN 1995K"],
      ["moved after the record", () => click(page, el("shiftX"), RIGHT_ARROW), "match",
       "SN 1995K"],
      ["recorded again", () => click(page, el("record")), "next", "SN 1995K"],
      ["the reference", () => click(page, el("referenceChoice")), "next", null],
      ["the other four recorded", async () => {
        for (const [radio, stretch] of [[el("choiceSN1997ck"), 96], [el("choiceSN2002fw"), 130],
                                        [el("choiceSN2002kd"), 110], [el("choiceSN2003eq"), 40]]) {
          await click(page, radio);
          await scrollTo(page, 2, stretch);
          await click(page, el("record"));
        }
      }, "evaluate", "SN 2003eq"],
      ["\"Auswertung\" open", () => click(page, el("evaluation")), "evaluate", "SN 2003eq"],
    ];
    // The live region changes once for each new step, never for a change that keeps it.
    const expectedChanges = [0, 1, 1, 2, 2, 2, 3, 4, 4, 12, 12];
    for (const [i, [what, act, step, chosen]] of rows.entries()) {
      await act();
      const task = TASKS[language][step];
      await page.waitForFunction((t) => document.getElementById("Label11").textContent === t,
                                 { timeout: 10000 }, task).catch(() => {});
      assert.deepEqual(await strip(page), {
        task, reference: LEGEND[language].reference,
        chosen: chosen && LEGEND[language].chosen(chosen), redSwatch: chosen !== null,
        visible: true,
      }, what);
      assert.equal(await changes(page), expectedChanges[i], what);
    }

    // The language switch tells the same step in the other language.
    const other = language === "de" ? "en" : "de";
    await click(page, other === "en" ? "#languageEn" : "#languageDe");
    await page.waitForFunction((l) => document.documentElement.lang === l, {}, other);
    await page.waitForFunction((t) => document.getElementById("Label11").textContent === t,
                               { timeout: 10000 }, TASKS[other].evaluate).catch(() => {});
    assert.deepEqual(await strip(page), {
      task: TASKS[other].evaluate, reference: LEGEND[other].reference,
      chosen: LEGEND[other].chosen("SN 2003eq"), redSwatch: true, visible: true,
    });
    await page.close();
  });
}

test("screen readers hear the task line as a polite live region and read the legend", async () => {
  const page = await open(browser);
  const markup = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return {
      strip: [$("Panel7").getAttribute("role"), $("Panel7").getAttribute("aria-label")],
      task: [$("Label11").getAttribute("role"), $("Label11").getAttribute("aria-live")],
      swatches: ["Shape1", "Shape2", "Shape3"].map((id) => $(id).getAttribute("aria-hidden")),
    };
  });
  assert.deepEqual(markup, {
    strip: ["group", "Aufgabe und Legende"], task: ["status", "polite"],
    swatches: ["true", "true", "true"],
  });
  if (browserName === "chromium") {
    // The tree as Chromium gives it to screen readers: the strip's group with the live task line
    // and the legend's text, and nothing of the swatches.
    const flatten = (node, into = []) => {
      if (!node) return into;
      into.push(node);
      for (const child of node.children || []) flatten(child, into);
      return into;
    };
    const stripNode = async () => {
      const root = await page.accessibility.snapshot({ interestingOnly: false });
      const group = flatten(root).find((n) => n.role === "group" &&
                                              n.name === "Aufgabe und Legende");
      return group ? flatten(group) : [];
    };
    let nodes = await stripNode();
    assert.ok(nodes.some((n) => n.role === "status"), "a status in the strip");
    const texts = () => nodes.filter((n) => n.role === "StaticText").map((n) => n.name);
    assert.deepEqual(texts(), [TASKS.de.choose, LEGEND.de.reference]);
    await click(page, el("choiceSN1997ck"));
    await page.waitForFunction((t) => document.getElementById("Label11").textContent === t, {},
                               TASKS.de.match);
    nodes = await stripNode();
    assert.deepEqual(texts(), [TASKS.de.match, LEGEND.de.reference,
                               LEGEND.de.chosen("SN 1997ck")]);
  }
  await page.close();
});
