// A lesson that holds the answers back, on the page: the class copy that the dialog "Für
// Lehrkräfte…" downloads (the page's own file plus the block of its settings, and a copy of a
// copy the same), a copy loaded anew holding the answers back until the fifth record, a copy
// written by hand the same, a block that does not parse ignored, and the teacher's guide opened
// from inside the file.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { inflateRawSync } from "node:zlib";
import { Downloads, open, click, pagePath, decodePng, watchProblems, el } from "./harness.mjs";

const folder = mkdtempSync(join(tmpdir(), "lk-lesson-"));
const downloads = new Downloads(join(folder, "downloads"));
const original = readFileSync(pagePath, "utf8");
const block = (json) => `<script type="application/json" id="lichtkurven-lesson">${json}</script>\n`;
const withBlock = (json) => original.replace("</head>", `${block(json)}</head>`);
// A class copy of a lesson that holds the answers back carries no teacher's guide: its block of
// the guides stands empty.
const GUIDES = /(<script type="application\/json" id="lichtkurven-guides">)([^<]*)(<\/script>)/;
const withoutGuides = (text) => text.replace(GUIDES, "$1$3");
const DASH = "\u2013";

let browser;
before(async () => { browser = await downloads.launch("de-DE"); });
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs the action and waits for the new, complete HTML file in the downloads; its name and text.
async function downloaded(action) {
  const file = await downloads.saved(browser, action, ".html");
  return { name: file.name, text: file.bytes.toString("utf8") };
}

// A page of the given text, written into the test's folder and opened from file://.
let written = 0;
async function openText(text) {
  const path = join(folder, `copy-${++written}.html`);
  writeFileSync(path, text);
  const page = await browser.newPage();
  const problems = await watchProblems(page);
  await page.setViewport({ width: 1100, height: 760 });
  await page.goto(pathToFileURL(path).href, { waitUntil: "load" });
  await page.waitForFunction(() => window.lichtkurven && window.lichtkurven.ready);
  page.lkProblems = problems;
  return page;
}

async function openTeachers(page) {
  await click(page, el("info"));
  await click(page, el("forTeachers"));
  await page.waitForFunction(() => document.getElementById("teachers").open);
}

// Records a supernova (catalogue index) at a stretch position, as "Übernehmen" does.
async function record(page, entry, stretch) {
  await page.evaluate((e, s) => {
    window.lichtkurven.choose(e);
    window.lichtkurven.scrollTo(2, s);
  }, entry, stretch);
  await click(page, el("record"));
}

function evaluation(page) {
  return page.evaluate(() => ({
    rows: Array.from(document.querySelectorAll("#Table1 tbody tr"),
                     (row) => Array.from(row.cells, (cell) => cell.textContent)),
    fit: document.getElementById("Label8").textContent,
    survey: document.getElementById("Label10").textContent,
    description: document.getElementById("Image4Text").textContent,
    data: document.getElementById("Image3Text").textContent,
  }));
}

// The data page's picture as it shows, as base64 RGBA.
const dataPicture = (page) => page.evaluate(async () => {
  const image = document.querySelector("#Image3 img");
  await image.decode();
  const canvas = document.createElement("canvas");
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
  let text = "";
  for (let i = 0; i < data.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
  }
  return btoa(text);
});

const assets = new URL("../../assets/", import.meta.url);
const heldBackPng = readFileSync(new URL("data-held-back.png", assets));
const fullPng = readFileSync(new URL("data.png", assets));

// The page holds back until all five are recorded (catalogue indices 0 to 4), then shows all.
async function expectHeldBackLesson(page) {
  assert.equal(await dataPicture(page), await decodePng(page, heldBackPng));
  let shown = await evaluation(page);
  assert.ok(!shown.data.includes("0,478"), shown.data);
  const stretches = [48, 97, 129, 73, 84];
  for (let entry = 0; entry < 4; ++entry) await record(page, entry, stretches[entry]);
  shown = await evaluation(page);
  assert.equal(shown.rows.length, 4);
  for (const row of shown.rows) assert.deepEqual(row.slice(2), [DASH, DASH]);
  assert.ok(!shown.fit.startsWith("b = "), shown.fit);
  assert.equal(shown.survey, "");
  assert.ok(!shown.description.includes("1,478"), shown.description);
  await record(page, 4, stretches[4]);
  shown = await evaluation(page);
  assert.equal(shown.rows.length, 5);
  assert.equal(shown.rows[0][2], "0,478");
  assert.ok(shown.fit.startsWith("b = "), shown.fit);
  assert.notEqual(shown.survey, "");
  assert.ok(shown.data.includes("0,478"));
  assert.equal(await dataPicture(page), await decodePng(page, fullPng));
}

test("the class copy is the page's own file with the block, and holds the answers back", async () => {
  const page = await open(browser);
  await openTeachers(page);
  // The teacher's page offers the setting and the download.
  assert.equal(await page.$eval("#teachersSetup", (e) => e.hidden), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "teachersHoldBack");
  await click(page, "#teachersHoldBack");
  assert.equal(await page.$eval("#teachersHoldBack", (e) => e.checked), true);
  const copy = await downloaded(() => click(page, "#teachersDownload"));
  assert.equal(copy.name, "lichtkurven-klasse.html");
  assert.ok(copy.text === withoutGuides(withBlock('{"holdBackAnswers":true}')),
            "the copy is not the page's file plus the block, without the guides");
  // Esc closes the dialog and the focus goes back to the button.
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.getElementById("teachers").open);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Button12");
  assert.equal(await page.$eval(el("infoPage"), (e) => e.hidden), false);
  await page.close();

  const classPage = await openText(copy.text);
  await openTeachers(classPage);
  // The copy offers no way to change its settings.
  assert.equal(await classPage.$eval("#teachersSetup", (e) => e.hidden), true);
  assert.match(await classPage.$eval("#teachersFixed", (e) => e.textContent), /fest/);
  // A copy made from the copy is the same copy: one block, never two.
  await classPage.evaluate(() => {
    document.getElementById("teachersSetup").hidden = false;
    document.getElementById("teachersHoldBack").checked = true;
  });
  const again = await downloaded(() => click(classPage, "#teachersDownload"));
  assert.ok(again.text === copy.text, "a copy of the copy differs from the copy");
  await classPage.keyboard.press("Escape");
  await classPage.waitForFunction(() => !document.getElementById("teachers").open);
  await click(classPage, el("infoBack"));
  await expectHeldBackLesson(classPage);
  assert.deepEqual(classPage.lkProblems(), []);
  await classPage.close();
});

// Every way to the values from spectra that a student of a class copy has: the file's text (what
// "view source" shows), the page as it stands (markup, texts for screen readers, pictures), the
// teacher's guide, the saved table and the printed page. A lesson that holds the answers back
// gives none of them away after one record; the same steps in a copy without the setting find
// them, so the test sees that it looks in the right places.
test("a lesson that holds the answers back lets them out nowhere: file, page, guide, table, print",
     async () => {
       // The values as numbers in a text (not inside another number or a list of them): those of
       // three decimals, which no other text of the page has (0,84 is also a magnitude).
       const answers = new RegExp("(?<![\\d,.])(0,478|0\\.478|0,735|0\\.735|1,478|1,735)(?![\\d,])");
       const spectraTexts = ["1 + z aus Spektren", "b = 1: Zeitdilatation",
                             "Ausgleichskurve (1 + z)^b"];
       // The data page's pictures with the redshifts, as the page would show them (the core alone
       // carries their bytes).
       const picturesWithAnswers = ["data.png", "data-en.png"].map((name) =>
         `data:image/png;base64,${readFileSync(new URL(name, assets)).toString("base64").slice(0, 400)}`);
       const heldText = withoutGuides(withBlock('{"holdBackAnswers":true}'));
       const shownText = withBlock('{"holdBackAnswers":false}');
       for (const [held, text] of [[true, heldText], [false, shownText]]) {
         // The file itself: no value, no picture with them, and a guide only where it is offered.
         assert.equal(answers.exec(text), null, `${held}: the file`);
         for (const picture of picturesWithAnswers) assert.ok(!text.includes(picture), `${held}: picture`);
         const guides = GUIDES.exec(text)[2];
         if (held) {
           assert.equal(guides, "");
         } else {
           const guide = inflateRawSync(Buffer.from(JSON.parse(guides).de, "base64")).toString();
           assert.ok(guide.includes("0,478"), "the guide lists the answers");
         }

         const page = await openText(text);
         // Each text the page draws on a canvas (the printed diagram), as it draws it.
         await page.evaluate(() => {
           window.drawnTexts = [];
           const fillText = CanvasRenderingContext2D.prototype.fillText;
           CanvasRenderingContext2D.prototype.fillText = function (value, ...rest) {
             window.drawnTexts.push(String(value));
             return fillText.call(this, value, ...rest);
           };
         });
         await record(page, 0, 47);
         await click(page, el("evaluation"));
         const markup = await page.evaluate(() => document.documentElement.outerHTML);
         const found = answers.exec(markup);
         assert.equal(found !== null, !held, `${held}: the page's markup` +
                      (found ? `: …${markup.slice(found.index - 80, found.index + 40)}…` : ""));

         const table = await downloads.saved(browser, () => click(page, el("save")), ".csv");
         assert.equal(table.bytes.toString("utf8").includes("0,478"), !held, `${held}: the table`);

         await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
         const drawn = await page.evaluate(() => window.drawnTexts);
         assert.ok(drawn.length > 0, "the printed diagram's texts");
         for (const spectra of spectraTexts) {
           assert.equal(drawn.includes(spectra), !held, `${held}: printed ${spectra}`);
         }
         const pdf = join(folder, `print-${held}.pdf`);
         await page.pdf({ path: pdf, format: "A4", printBackground: true });
         const printed = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
         assert.equal(printed.includes("0,478"), !held, `${held}: the printed table`);
         await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
         // The dialog for teachers offers the guide only where it is no way to the answers.
         await openTeachers(page);
         assert.equal(await page.$eval("#teachersGuide", (e) => e.hidden), held);
         assert.deepEqual(page.lkProblems(), []);
         await page.close();
       }
     });

test("a copy written by hand holds the answers back too", async () => {
  const page = await openText(withBlock('{ "holdBackAnswers": true, "later": "ignored" }'));
  await expectHeldBackLesson(page);
  assert.deepEqual(page.lkProblems(), []);
  await page.close();
});

for (const [name, json] of [["does not parse", "{holdBackAnswers: true"],
                            ["is no object", "[true]"]]) {
  test(`a block that ${name} is ignored: the answers show and the page offers the setting`,
       async () => {
         const page = await openText(withBlock(json));
         await record(page, 0, 48);
         const shown = await evaluation(page);
         assert.equal(shown.rows[0][2], "0,478");
         assert.equal(await dataPicture(page), await decodePng(page, fullPng));
         await openTeachers(page);
         assert.equal(await page.$eval("#teachersSetup", (e) => e.hidden), false);
         assert.deepEqual(page.lkProblems(), []);
         await page.close();
       });
}

test("the teacher's guide opens from inside the file, in the page's language", async () => {
  const page = await open(browser);
  await openTeachers(page);
  const opened = browser.waitForTarget((target) => target.url().startsWith("blob:"));
  // The dialog scrolls where it is taller than the screen: to the button first, as a user does.
  await page.$eval("#teachersGuide", (e) => e.scrollIntoView({ block: "center" }));
  await click(page, "#teachersGuide");
  const guide = await (await opened).page();
  await guide.waitForFunction(() => document.querySelector("h1") !== null);
  assert.match(await guide.$eval("h1", (e) => e.textContent), /Leitfaden für Lehrkräfte/);
  assert.equal(await guide.evaluate(() => document.documentElement.lang), "de");
  await guide.close();
  await page.close();
});
