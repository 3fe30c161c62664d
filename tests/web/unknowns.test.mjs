// The unknown supernovae of a class code on the page: the code typed into the info page's dialog
// (a malformed one refused with its message, nothing changed), the row of the unknowns, each of
// them chosen by click and by the keyboard and drawn as lichtkurven-render draws it, recorded
// into the evaluation with the own z alone, saved with the code and opened back; and the code
// of a class copy's lesson block, fixed.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { Downloads, open, click, compareCanvas, positions, scrollTo, until, pagePath, el }
  from "./harness.mjs";

const render = process.env.LK_RENDER;
const LETTERS = ["A", "B", "C", "D", "E"];
const DASH = "\u2013";

let browser;
const folder = mkdtempSync(join(tmpdir(), "lk-unknowns-"));
const downloads = new Downloads(join(folder, "downloads"));
before(async () => { browser = await downloads.launch("de-DE"); });
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

function rendered(letter, [x, y, stretch]) {
  const path = join(folder, `${letter}-${x}-${y}-${stretch}.png`);
  execFileSync(render, ["--class-code", "RFE8CV", "--supernova", `Unbekannte Supernova ${letter}`,
                        "--x", String(x), "--y", String(y), "--stretch", String(stretch),
                        "-o", path]);
  return readFileSync(path);
}

// Runs the action and waits for the new, complete table file in the downloads; its path.
async function downloaded(action) {
  return (await downloads.saved(browser, action, ".csv")).path;
}

const hidden = (page, selector) => page.$eval(selector, (e) => e.hidden || e.offsetParent === null);
const focusedId = (page) => page.evaluate(() => document.activeElement.id);

async function typeCode(page, typed) {
  await page.$eval("#classCodeField", (e) => e.select());
  await page.keyboard.type(typed);
  await page.keyboard.press("Enter");
}

test("a code typed into the dialog shows the unknowns, each the renderer's picture", async () => {
  const page = await open(browser);
  for (const letter of LETTERS) assert.equal(await hidden(page, `#RadioButton${letter}`), true);
  assert.equal(await hidden(page, el("unknownCaption")), true);

  await click(page, el("info"));
  await click(page, el("classCode"));
  await until(() => page.$eval("#classCode", (d) => d.open));
  await until(async () => (await focusedId(page)) === "classCodeField");
  // A malformed code: the message, the dialog open, nothing changed.
  await typeCode(page, "RFE8C");
  assert.equal(await page.$eval("#classCodeMessage", (e) => e.textContent),
               "Ein Klassencode hat 6 Zeichen, hier sind es 5.");
  assert.equal(await page.$eval("#classCode", (d) => d.open), true);
  assert.equal(await hidden(page, el("choiceUnknownA")), true);
  await typeCode(page, "rfe8-cv");
  await until(() => page.$eval("#classCode", (d) => !d.open));
  await until(async () => (await focusedId(page)) === "Button13");
  assert.equal(await page.$eval(el("classCode"), (e) => e.textContent), "Code RFE8CV");
  // Esc closes it again, the focus back on the button.
  await page.keyboard.press("Enter");
  await until(() => page.$eval("#classCode", (d) => d.open));
  await page.keyboard.press("Escape");
  await until(() => page.$eval("#classCode", (d) => !d.open));
  await until(async () => (await focusedId(page)) === "Button13");
  await click(page, el("infoBack"));

  for (const [i, letter] of LETTERS.entries()) {
    assert.equal(await hidden(page, `#RadioButton${letter}`), false);
    assert.equal(await page.$eval(`#RadioButton${letter} input`, (e) => e.getAttribute("aria-label")),
                 `Unbekannte Supernova ${letter}`);
    await click(page, `#RadioButton${letter}`, 0.2);
    assert.deepEqual(await compareCanvas(page, rendered(letter, [306, 372, 0])),
                     { differing: 0, first: null }, `${letter} at the start`);
    const at = [280 + i, 350, 30 + 7 * i];
    await scrollTo(page, 0, at[0]);
    await scrollTo(page, 1, at[1]);
    await scrollTo(page, 2, at[2]);
    assert.deepEqual(await positions(page), at);
    assert.deepEqual(await compareCanvas(page, rendered(letter, at)), { differing: 0, first: null },
                     `${letter} at ${at}`);
    assert.equal(await page.$eval(el("chosenLegend"), (e) => e.textContent),
                 `Rote Kurve: Unbekannte Supernova ${letter} (ausgewählt)`);
    await click(page, el("record"));
  }
  // The keyboard of the choices goes through the row: from E back to D.
  await page.focus(`${el("choiceUnknownE")} input`);
  await page.keyboard.press("ArrowLeft");
  await until(() => page.$eval(`${el("choiceUnknownD")} input`, (e) => e.checked));
  assert.deepEqual(await compareCanvas(page, rendered("D", [306, 372, 0])),
                   { differing: 0, first: null }, "D chosen by the keyboard");

  // The evaluation: the own z alone, a dash for the rest.
  await click(page, el("evaluation"));
  const rows = await page.$$eval(`${el("evaluationTable")} tbody tr`,
                                 (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(rows, LETTERS.map((letter, i) =>
    [`Unbekannte Supernova ${letter}`, `0,${30 + 7 * i}`, DASH, DASH]));

  // Saved with the code, and opened back: the file's unknowns are no points of the fit.
  await click(page, el("evaluationBack"));
  await click(page, el("choiceSN1995K"), 0.2);
  await click(page, el("record"));
  await click(page, el("evaluation"));
  const path = await downloaded(() => click(page, el("save")));
  const text = readFileSync(path, "utf8");
  assert.match(text, /;Stauchung;Klassencode\r\n/);
  assert.match(text, /\r\nUnbekannte Supernova A;"0,30";;280;350;30;RFE8CV\r\n/);
  const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, el("open"))]);
  await chooser.accept([path]);
  await until(() => page.$eval(el("pointsLine"), (e) => e.textContent.includes("Dateien: 1")));
  assert.equal(await page.$eval(el("pointsLine"), (e) => e.textContent),
               "Punkte: 2 (eigene: 1, aus Dateien: 1; Dateien: 1)");
  await page.close();
});

test("a class copy's code is fixed: the row shows at once, the dialog shows the code", async () => {
  const original = readFileSync(pagePath, "utf8");
  const copy = original.replace("</head>",
    '<script type="application/json" id="lichtkurven-lesson">{"classCode": "RFE8CV"}' +
    "</script>\n</head>");
  const path = join(folder, "copy.html");
  writeFileSync(path, copy);
  const page = await open(browser, pathToFileURL(path).href);
  assert.equal(await hidden(page, el("choiceUnknownA")), false);
  assert.equal(await page.$eval(el("classCode"), (e) => e.textContent), "Code RFE8CV");
  await click(page, el("info"));
  await click(page, el("classCode"));
  await until(() => page.$eval("#classCode", (d) => d.open));
  assert.equal(await hidden(page, "#classCodeEntry"), true);
  assert.equal(await page.$eval("#classCodeFixed", (e) => e.textContent),
               "Der Klassencode dieser Stunde ist RFE8CV.");
  await page.keyboard.press("Escape");
  await until(() => page.$eval("#classCode", (d) => !d.open));
  await click(page, el("infoBack"));
  await click(page, el("choiceUnknownC"), 0.2);
  assert.deepEqual(await compareCanvas(page, rendered("C", [306, 372, 0])),
                   { differing: 0, first: null });
  await page.close();
});
