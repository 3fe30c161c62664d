// The teacher's key on the page, in the dialog "Für Lehrkräfte…": a new key from the browser's
// random source with its class code, the answer table of a typed key, what is no key, the table
// printed alone and saved, the class copy carrying the class code (never the key), the class
// copy's own dialog without any of it, and the dialog on a small screen and a tablet.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { Downloads, open, click, fileUrl, pagePath, watchProblems, el } from "./harness.mjs";

const folder = mkdtempSync(join(tmpdir(), "lk-key-"));
const downloads = new Downloads(join(folder, "downloads"));
const original = readFileSync(pagePath, "utf8");
const withBlock = (json) => original.replace(
  "</head>", `<script type="application/json" id="lichtkurven-lesson">${json}</script>\n</head>`);

let browser;
before(async () => { browser = await downloads.launch("de-DE"); });
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs the action and waits for the new, complete file with the ending in the downloads.
async function downloaded(action, ending) {
  const file = await downloads.saved(browser, action, ending);
  return { name: file.name, text: file.bytes.toString("utf8") };
}

// Clicks a control of the dialog, scrolled into its view first, as a user scrolls to it.
async function press(page, selector) {
  await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
  await click(page, selector);
}

async function openTeachers(page) {
  await click(page, el("info"));
  await click(page, el("forTeachers"));
  await page.waitForFunction(() => document.getElementById("teachers").open);
}

// Types the text over what the field holds, as a user who selects it all first.
async function typeKey(page, text) {
  await page.focus("#keyField");
  await page.$eval("#keyField", (field) => field.select());
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
}

const shown = (page) => page.evaluate(() => ({
  message: document.getElementById("keyMessage").textContent,
  tableShown: !document.getElementById("keyAnswers").hidden,
  caption: document.getElementById("keyTableCaption").textContent,
  header: Array.from(document.querySelectorAll("#keyTable thead th"), (cell) => cell.textContent),
  rows: Array.from(document.querySelectorAll("#keyTable tbody tr"),
                   (row) => Array.from(row.cells, (cell) => cell.textContent)),
}));

// The class code of a key, made here from its definition: the first 30 bits of SHA-256 over
// "lichtkurven class " and the key's 12 symbols, six groups of five bits into the alphabet.
const ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
function classCodeOf(key) {
  const digest = createHash("sha256").update(`lichtkurven class ${key.replace(/-/g, "")}`).digest();
  const bits = digest.readUInt32BE(0);
  let code = "";
  for (let group = 0; group < 6; ++group) code += ALPHABET[(bits >>> (27 - 5 * group)) & 31];
  return code;
}

test("the key of the example makes its class code by this definition", () => {
  assert.equal(classCodeOf("K7QM-2XTA-H3PW"), "RFE8CV");
});

test("each press of “Neuer Schlüssel” makes another key with its own class code", async () => {
  const page = await open(browser);
  const problems = await watchProblems(page);
  try {
    await openTeachers(page);
    // Before any key nothing of the unknowns' answers is in the dialog.
    let now = await shown(page);
    assert.equal(now.tableShown, false);
    assert.equal(await page.$eval("#keyShown", (e) => e.hidden), true);
    const keys = [];
    for (let time = 0; time < 2; ++time) {
      await press(page, "#keyNew");
      const key = await page.$eval("#keyShownKey", (e) => e.value);
      const code = await page.$eval("#keyShownCode", (e) => e.value);
      assert.match(key, /^[A-HJ-NP-Z2-9]{4}-[A-HJ-NP-Z2-9]{4}-[A-HJ-NP-Z2-9]{4}$/);
      assert.equal(code, classCodeOf(key));
      assert.equal(await page.$eval("#keyShownKey", (e) => e.readOnly), true);
      // The key's table waits until the teacher asks for it (the dialog may be on a projector
      // in front of the class); asked, it shows, and the button goes.
      now = await shown(page);
      assert.equal(now.tableShown, false);
      assert.equal(await page.evaluate(() => document.activeElement.id), "keyShowAnswers");
      assert.equal(await page.$eval("#keyAsk", (e) => e.hidden), false);
      await press(page, "#keyShowAnswers");
      now = await shown(page);
      assert.equal(now.tableShown, true);
      assert.equal(await page.$eval("#keyAsk", (e) => e.hidden), true);
      assert.ok(now.caption.includes(code), now.caption);
      keys.push(key);
    }
    assert.notEqual(keys[0], keys[1]);
    assert.deepEqual(problems(), []);
  } finally {
    await page.close();
  }
});

test("a typed key shows its table, what is no key is refused, an empty field shows nothing",
     async () => {
       const page = await open(browser);
       try {
         await openTeachers(page);
         await typeKey(page, "k7qm 2xta-h3pw");
         let now = await shown(page);
         assert.equal(now.message, "");
         assert.equal(now.caption, "Antworten für den Klassencode RFE8CV");
         assert.deepEqual(now.header, ["Supernova", "z", "z aus der Lichtkurve (w − 1)"]);
         assert.deepEqual(now.rows[0], ["Unbekannte Supernova A", "0,71", "0,65"]);
         assert.deepEqual(now.rows[4], ["Unbekannte Supernova E", "0,90", "1,04"]);
         // The rows are headed by their supernova for screen readers.
         assert.equal(await page.$eval("#keyTable tbody tr th", (e) => e.scope), "row");
         // What is no key: the message, read out, and the table of the last key stays.
         await typeKey(page, "K7QM-2XTA-H3P0");
         now = await shown(page);
         assert.match(now.message, /„0“ an Stelle 14/);
         assert.equal(await page.$eval("#keyMessage", (e) => e.getAttribute("role")), "alert");
         assert.equal(now.tableShown, true);
         assert.deepEqual(now.rows[0], ["Unbekannte Supernova A", "0,71", "0,65"]);
         await typeKey(page, "K7QM");
         assert.match((await shown(page)).message, /eingegeben sind 4/);
         await typeKey(page, "");
         now = await shown(page);
         assert.equal(now.tableShown, false);
         assert.equal(now.message, "");
       } finally {
         await page.close();
       }
     });

// A page of its own for each download: a browser asks before a page downloads a second file.
async function downloadFromTeachers(key, button, ending) {
  const page = await open(browser);
  try {
    await openTeachers(page);
    if (key !== "") await typeKey(page, key);
    return await downloaded(() => press(page, button), ending);
  } finally {
    await page.close();
  }
}

test("in English the part and its table speak English, the message too", async () => {
  const page = await open(browser, `${fileUrl}?lang=en`);
  try {
    await openTeachers(page);
    assert.equal(await page.$eval("#keyNew", (e) => e.textContent), "New key");
    await typeKey(page, "K7QM-2XTA-H3PW");
    const now = await shown(page);
    assert.equal(now.caption, "Answers for the class code RFE8CV");
    assert.deepEqual(now.header, ["Supernova", "z", "z from the light curve (w − 1)"]);
    assert.equal(now.rows[0][0], "Unknown supernova A");
    await typeKey(page, "K7QM-2XTA-H3PI");
    assert.match((await shown(page)).message, /“I” at position 14/);
  } finally {
    await page.close();
  }
});

test("the class copy carries the class code and not the key; its dialog offers none of this",
     async () => {
       // Without a key the copy is as before.
       let copy = await downloadFromTeachers("", "#teachersDownload", ".html");
       assert.ok(copy.text === withBlock('{"holdBackAnswers":false}'), "a copy without a key");
       copy = await downloadFromTeachers("K7QM-2XTA-H3PW", "#teachersDownload", ".html");
       assert.ok(copy.text === withBlock('{"holdBackAnswers":false,"classCode":"RFE8CV"}'),
                 "the copy is not the page's file plus the block with the code");
       // The block holds the code alone (the page's own text may name the guide's example key).
       const block = copy.text.match(/id="lichtkurven-lesson">([^<]*)</)[1];
       assert.deepEqual(JSON.parse(block), { holdBackAnswers: false, classCode: "RFE8CV" });
       assert.ok(!/K7QM|2XTA|H3PW/.test(block), block);

       const path = join(folder, "copy.html");
       writeFileSync(path, copy.text);
       const classPage = await browser.newPage();
       try {
         await classPage.setViewport({ width: 1100, height: 760 });
         await classPage.goto(pathToFileURL(path).href, { waitUntil: "load" });
         await classPage.waitForFunction(() => window.lichtkurven && window.lichtkurven.ready);
         await openTeachers(classPage);
         assert.equal(await classPage.$eval("#teachersKey", (e) => e.offsetParent === null), true);
       } finally {
         await classPage.close();
       }
     });

test("the answer table is saved as the window saves it, with the code and not the key",
     async () => {
       const table = await downloadFromTeachers("K7QM-2XTA-H3PW", "#keySave", ".csv");
       assert.equal(table.name, "lichtkurven-antworten-RFE8CV.csv");
       assert.ok(table.text.includes('RFE8CV;Unbekannte Supernova A;"0,65";"0,71";"0,963"'),
                 table.text);
       assert.ok(!table.text.includes("K7QM"));
     });

test("printing with a table shown prints that table alone", async () => {
  const page = await open(browser);
  try {
    await openTeachers(page);
    await typeKey(page, "K7QM-2XTA-H3PW");
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const pdf = join(folder, "answers.pdf");
    await page.pdf({ path: pdf, format: "A4", printBackground: true });
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    assert.match(execFileSync("pdfinfo", [pdf]).toString(), /^Pages:\s+1$/m);
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
    const lines = text.split("\n").map((line) => line.trim().replace(/\s+/g, " "));
    assert.equal(lines.find((line) => line !== ""),
                 "Lichtkurven: Antworten der unbekannten Supernovae");
    for (const expected of ["Antworten für den Klassencode RFE8CV",
                            "Supernova z z aus der Lichtkurve (w − 1)",
                            "Unbekannte Supernova A 0,71 0,65", "Unbekannte Supernova D 1,17 1,11"]) {
      assert.ok(lines.includes(expected), `printed: ${expected}\n${text}`);
    }
    for (const absent of ["K7QM", "Neuer Schlüssel", "Antworten drucken", "Schließen",
                          "Übernehmen"]) {
      assert.ok(!text.includes(absent), `not printed: ${absent}`);
    }
    assert.equal(await page.evaluate(() => document.body.classList.contains("print-answers")),
                 false);
  } finally {
    await page.close();
  }
});

for (const viewport of [{ width: 1024, height: 768 },
                        { width: 820, height: 1180, deviceScaleFactor: 2 }]) {
  test(`the dialog with a table on ${viewport.width} × ${viewport.height}`, async () => {
    const page = await open(browser, undefined, viewport);
    try {
      await openTeachers(page);
      await press(page, "#keyNew");
      await press(page, "#keyShowAnswers");
      const sizes = await page.evaluate(() => {
        const dialog = document.getElementById("teachers").getBoundingClientRect();
        const controls = ["keyNew", "keyField", "keyPrint", "keySave"]
          .map((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return { id, height: box.height, right: box.right };
          });
        return { left: dialog.left, right: dialog.right, top: dialog.top, bottom: dialog.bottom,
                 width: innerWidth, height: innerHeight, controls };
      });
      // The dialog stands inside the screen (it scrolls where it is taller) ...
      assert.ok(sizes.left >= 0 && sizes.right <= sizes.width, JSON.stringify(sizes));
      assert.ok(sizes.top >= 0 && sizes.bottom <= sizes.height, JSON.stringify(sizes));
      // ... and every control is large enough for a finger and inside it.
      for (const control of sizes.controls) {
        assert.ok(control.height >= 44, JSON.stringify(control));
        assert.ok(control.right <= sizes.right, JSON.stringify(control));
      }
      // The print button is reached with the keyboard, the dialog scrolling to it.
      await page.focus("#keyPrint");
      const visible = await page.$eval("#keyPrint", (e) => {
        const box = e.getBoundingClientRect();
        return box.top >= 0 && box.bottom <= innerHeight;
      });
      assert.equal(visible, true);
    } finally {
      await page.close();
    }
  });
}
