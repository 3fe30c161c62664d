// The z box writes the decimal separator of the browser's language.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, open, click, state, fileUrl, compareCanvas, waitForStart, description, language,
         positions, scrollTo, pastSettling, el } from "./harness.mjs";

const RIGHT_ARROW = 227 / 233;

for (const [language, texts] of [["de-DE", ["0", "0,01", "1,5"]], ["en-US", ["0", "0.01", "1.5"]]]) {
  test(`z text under ${language}`, async () => {
    const browser = await launch(language);
    try {
      const page = await open(browser);
      assert.equal(await page.evaluate(() => navigator.language), language);
      await click(page, el("choiceSN1995K"));
      assert.equal((await state(page)).z, texts[0]);
      await click(page, el("stretch"), RIGHT_ARROW);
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

// What depends on the language, and what must not.
function shownPage(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      lang: document.documentElement.lang,
      search: location.search,
      captions: ["Button1", "Button2", "Button5", "Button6", "Button7", "Label1", "Label4",
                 "Label5"].map(text),
      radio: document.querySelector("#RadioButton1 span").textContent,
      names: [document.getElementById("Panel2").getAttribute("aria-label"),
              document.getElementById("PaintBox1").getAttribute("aria-label"),
              document.querySelector("#Image2 img").alt],
      infoPicture: document.querySelector("#Image2 img").src.slice(-64),
      header: text("Table1").slice(0, 60),
      status: text("Label7"),
      rows: Array.from(document.querySelectorAll("#Table1 tbody tr"),
                       (row) => Array.from(row.cells, (cell) => cell.textContent)),
      points: text("Label9"),
      choice: document.querySelector('input[name="choice"]:checked').closest("label").id,
      z: document.getElementById("Edit1").value,
    };
  });
}

// The plot's pixels as the canvas holds them.
const plotPixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById("PaintBox1");
  const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let hash = 2166136261;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 16777619) >>> 0;
  return hash;
});

// A click on the switch, and the wait until the page speaks the language.
async function switchTo(page, link, lang) {
  await click(page, link);
  await page.waitForFunction((l) => document.documentElement.lang === l, {}, lang);
  await pastSettling(page);
}

test("the switch beside the form changes the language in place and keeps everything else",
     async () => {
  const browser = await launch("de-DE");
  const folder = mkdtempSync(join(tmpdir(), "lk-language-"));
  try {
    const page = await open(browser);
    // Two records, a file opened, the bars moved.
    for (const [radio, at] of [[el("choiceSN1995K"), [310, 370, 45]], [el("choiceSN2002kd"), [300, 375, 74]]]) {
      await click(page, radio);
      for (let bar = 0; bar < 3; ++bar) await scrollTo(page, bar, at[bar]);
      await click(page, el("record"));
    }
    const file = join(folder, "klasse.csv");
    writeFileSync(file, "Supernova;z aus der Lichtkurve;z aus Spektren;horizontale Verschiebung;" +
                        "vertikale Verschiebung;Stauchung\r\nSN 1997ck;0,95;0,97;306;372;95\r\n");
    await click(page, el("evaluation"));
    const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, el("open"))]);
    await chooser.accept([file]);
    await page.waitForFunction(() => /Dateien: 1\)$/.test(document.getElementById("Label9").textContent));
    await click(page, el("evaluationBack"));
    // Back at a supernova recorded before: the status line tells its record.
    await click(page, el("choiceSN1995K"));
    await scrollTo(page, 0, 280);
    await scrollTo(page, 2, 30);
    await pastSettling(page);

    const german = await shownPage(page);
    const germanPlot = await plotPixels(page);
    const germanDescription = await description(page);
    const at = await positions(page);
    assert.equal(german.rows.length, 2);
    assert.match(german.points, /eigene: 2, aus Dateien: 1; Dateien: 1\)$/);

    await switchTo(page, "#languageEn", "en");
    const english = await shownPage(page);
    assert.deepEqual(english.captions, ["Data", "Exit", "Info", "Record", "Evaluation",
                                        english.captions[5], "Redshift z", english.captions[7]]);
    for (const key of ["captions", "radio", "names", "infoPicture", "header", "status", "points"]) {
      if (key === "radio") continue;
      assert.notDeepEqual(english[key], german[key], key);
    }
    assert.equal(english.names[1], "Light curve chart");
    assert.notEqual(await description(page), germanDescription);
    assert.match(english.search, /lang=en/);
    // Kept: the choice, the positions, the z text, the records and the opened file's point, the
    // plot's pixels (the red curve over a reference that says nothing in words).
    assert.deepEqual([english.choice, english.z, english.rows.length],
                     [german.choice, german.z, german.rows.length]);
    assert.deepEqual(await positions(page), at);
    assert.match(english.points, /own: 2, from files: 1; files: 1\)$/);

    await switchTo(page, "#languageDe", "de");
    const again = await shownPage(page);
    assert.deepEqual({ ...again, search: "" }, { ...german, search: "" });
    assert.match(again.search, /lang=de/);
    assert.deepEqual(await positions(page), at);
    assert.equal(await plotPixels(page), germanPlot);
    assert.equal(await description(page), germanDescription);

    // The reference picture of the language, once the reference is chosen again; a reload keeps
    // the language.
    await switchTo(page, "#languageEn", "en");
    await click(page, el("referenceChoice"));
    const reference = readFileSync(new URL("../../assets/reference-en.png", import.meta.url));
    assert.deepEqual(await compareCanvas(page, reference), { differing: 0, first: null });
    page.on("dialog", (dialog) => dialog.accept());
    await page.reload({ waitUntil: "load" });
    await waitForStart(page);
    assert.equal(await language(page), "en");
    assert.equal(await page.$eval(el("data"), (e) => e.textContent), "Data");
  } finally {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test("the switch works by keyboard and in the reference mode redraws its picture", async () => {
  const browser = await launch("de-DE");
  try {
    const page = await open(browser);
    // Enter on a link follows it rather than clicking "Info".
    await page.focus("#languageEn");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.documentElement.lang === "en");
    assert.equal((await state(page)).info, false);
    assert.equal(await page.$eval(el("data"), (e) => e.textContent), "Data");
    const english = readFileSync(new URL("../../assets/reference-en.png", import.meta.url));
    assert.deepEqual(await compareCanvas(page, english), { differing: 0, first: null });
    await page.focus("#languageDe");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.documentElement.lang === "de");
    assert.equal(await page.$eval(el("data"), (e) => e.textContent), "Daten");
    const german = readFileSync(new URL("../../assets/reference.png", import.meta.url));
    assert.deepEqual(await compareCanvas(page, german), { differing: 0, first: null });
    await click(page, el("info"));
    const info = await page.$eval(`${el("infoPicture")} img`, (e) => e.alt);
    assert.ok(info.startsWith("Info: Lichtkurven von"), info);
  } finally {
    await browser.close();
  }
});
