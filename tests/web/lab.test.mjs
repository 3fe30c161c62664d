// The lab on the page, by real input: estimates recorded with "Übernehmen" (one replaced), the
// evaluation page's table, lines and diagram against the native build's evaluation of the file
// the page saved, saving as a download and opening files back through the file chooser, bad
// files refused with a message and nothing changed, printing, the diagram shown crisp, the
// question of "Ende" in each of its answers, the browser's own question before leaving, and Tab
// through the new controls.
//
// The native evaluation of the saved table file: its texts from tests/web/lab_evaluation (the
// form core's DescribeEvaluation, built natively), its diagram from lichtkurven-render.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join } from "node:path";
import { open, tabThrough, click, pointIn, positions, state, browserName, fileUrl, waitForStart,
         decodePng, watchProblems, comparePictures, screenshotOf, Downloads, el, control, form } from "./harness.mjs";

const BARS = ["xscrollbar", "yscrollbar", "stretch"];
const RANGES = [[-50, 500], [0, 460], [0, 150]];
// The travel of a thumb on its bar, in design pixels: the bar less its arrows and the thumb, as
// described.
const TRAVEL = control("stretch").width - 2 * form.scrollBar.arrowWidth - form.scrollBar.thumbWidth;

const folder = mkdtempSync(join(tmpdir(), "lk-lab-"));
const downloads = new Downloads(join(folder, "downloads"));
const launchSaving = (language) => downloads.launch(language);

let browser;
before(async () => { browser = await launchSaving("de-DE"); });
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs the action and waits until the browser of the page has written a new, complete table file
// into the downloads; its name, path and bytes.
const downloaded = (page, action) => downloads.saved(page.browser(), action, ".csv");

// A page whose "Ende" shows the end screen (a second entry in its history keeps the tab open).
async function openKept(b = browser) {
  const page = await open(b);
  await page.goto(`${fileUrl}?lab`, { waitUntil: "load" });
  await waitForStart(page);
  return page;
}

// Puts a bar at a position by real input: its thumb dragged near it, then arrow keys on the bar.
async function setBar(page, bar, target) {
  const [min, max] = RANGES[bar];
  const scale = await page.$eval("#Form1", (form) => Number(form.dataset.scale));
  const from = await pointIn(page, `#${BARS[bar]} .thumb`);
  const dx = ((target - (await positions(page))[bar]) * TRAVEL * scale) / (max - min);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + dx / 2, from.y);
  await page.mouse.move(from.x + dx, from.y);
  await page.mouse.up();
  for (let at = (await positions(page))[bar]; at !== target; at = (await positions(page))[bar]) {
    await page.keyboard.press(at < target ? "ArrowRight" : "ArrowLeft");
  }
}

// Chooses the supernova, puts the bars at the positions and clicks "Übernehmen"; the z shown.
async function record(page, { radio, at }) {
  await click(page, radio);
  for (let bar = 0; bar < 3; ++bar) await setBar(page, bar, at[bar]);
  assert.deepEqual(await positions(page), at);
  await click(page, el("record"));
  return (await state(page)).z;
}

// What the evaluation page shows.
function shownEvaluation(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      rows: Array.from(document.querySelectorAll("#Table1 tbody tr"),
                       (row) => Array.from(row.cells, (cell) => cell.textContent)),
      fit: text("Label8"), points: text("Label9"), survey: text("Label10"),
      description: text("Image4Text"),
    };
  });
}

// The native build's evaluation of a table file: its texts, and its diagram as the renderer
// writes it (language and decimal separator from the same settings as the window's).
function nativeEvaluation(csvPath, separator, language) {
  const texts = JSON.parse(execFileSync(process.env.LK_LAB_EVALUATION,
                                        [csvPath, separator, language]).toString());
  const settings = { ...process.env, LANGUAGE: language, LANG: "C.UTF-8",
                     LC_NUMERIC: separator === "," ? "de_DE.UTF-8" : "en_US.UTF-8" };
  delete settings.LC_ALL;
  delete settings.LC_MESSAGES;
  const rendered = join(folder, "rendered.png");
  execFileSync(process.env.LK_RENDER, ["--evaluation", csvPath, "-o", rendered], { env: settings });
  return { texts, png: readFileSync(rendered) };
}

// The diagram's canvas against a PNG file: the number of differing pixels and the first.
async function diagramAgainst(page, png) {
  const expected = Buffer.from(await decodePng(page, png), "base64");
  const shown = Buffer.from(await page.evaluate(() => {
    const canvas = document.getElementById("Image4");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }), "base64");
  if (shown.length !== expected.length) return { differing: -1, first: "another size" };
  let differing = 0;
  let first = null;
  for (let i = 0; i < shown.length; i += 4) {
    if (shown.compare(expected, i, i + 4, i, i + 4) !== 0) {
      if (first === null) first = `pixel ${i / 4}: ${[...shown.subarray(i, i + 4)]}`;
      ++differing;
    }
  }
  return { differing, first };
}

// The fit as a result is written: the error with one significant digit, or two where the first
// is 1, b to the same decimal place, both with the page's decimal separator.
function assertFitAsWritten(fit, separator) {
  const decimal = separator === "," ? "," : "\\.";
  const parts = new RegExp(`^b = -?\\d+(?:${decimal}(\\d+))? ± (\\d+(?:${decimal}(\\d+))?)$`)
    .exec(fit);
  assert.ok(parts, fit);
  assert.equal((parts[1] ?? "").length, (parts[3] ?? "").length, `b to the error's place: ${fit}`);
  assert.match(parts[2].replace(/\D/g, "").replace(/^0+/, ""), /^(?:[2-9]|1\d)$/,
               `the error's significant digits: ${fit}`);
}

// The table file's rows: designation and the three positions.
function csvRows(bytes) {
  const lines = bytes.toString("utf8").replace(/^\uFEFF/, "").split("\r\n").filter((l) => l);
  const separator = lines[0].includes(";") ? ";" : ",";
  return lines.slice(1).map((line) => {
    const fields = line.split(separator);
    return [fields[0], ...fields.slice(3).map(Number)];
  });
}

// Five estimates, one per supernova, and the first one again at another stretch.
const RECORDS = [
  { radio: el("choiceSN1995K"), designation: "SN 1995K", at: [310, 370, 45] },
  { radio: el("choiceSN2002kd"), designation: "SN 2002kd", at: [300, 375, 74] },
  { radio: el("choiceSN2003eq"), designation: "SN 2003eq", at: [306, 372, 84] },
  { radio: el("choiceSN1997ck"), designation: "SN 1997ck", at: [320, 360, 97] },
  { radio: el("choiceSN2002fw"), designation: "SN 2002fw", at: [290, 380, 125] },
];
const REPLACED = { radio: el("choiceSN1995K"), designation: "SN 1995K", at: [306, 372, 48] };
// The data page's order, in which the table and the file list them.
const DATA_ORDER = ["SN 1995K", "SN 2002kd", "SN 2003eq", "SN 1997ck", "SN 2002fw"];

const editions = [
  { language: "de-DE", lang: "de", separator: ",", records: [...RECORDS, REPLACED],
    status: (designation, z) => `${designation}: z = ${z} übernommen`,
    buttons: ["Übernehmen", "Auswertung", "zurück", "Speichern…", "Öffnen…", "Drucken…"],
    header: ["Supernova", "z aus der Lichtkurve", "z aus Spektren", "Abweichung"],
    // Each column with one number of decimals: two, the data page's, three with the sign.
    table: [["SN 1995K", "0,48", "0,478", "+0,002"], ["SN 2002kd", "0,74", "0,735", "+0,005"],
            ["SN 2003eq", "0,84", "0,84", "0,000"], ["SN 1997ck", "0,97", "0,97", "0,000"],
            ["SN 2002fw", "1,25", "1,30", "-0,050"]] },
  { language: "en-US", lang: "en", separator: ".", records: [RECORDS[3], RECORDS[1]],
    status: (designation, z) => `${designation}: z = ${z} recorded`,
    buttons: ["Record", "Evaluation", "Back", "Save…", "Open…", "Print…"],
    header: ["Supernova", "z from the light curve", "z from spectra", "Deviation"],
    table: [["SN 2002kd", "0.74", "0.735", "+0.005"], ["SN 1997ck", "0.97", "0.97", "0.000"]] },
];

for (const edition of editions) {
  test(`records, the evaluation page and the saved file equal the native evaluation ` +
       `(${edition.language})`, async () => {
    const b = edition.lang === "de" ? browser : await launchSaving(edition.language);
    const page = await b.newPage();
    // Nothing of it breaks the page's policy or logs an error (the download of a blob, say).
    const problems = await watchProblems(page);
    await page.setViewport({ width: 1100, height: 760 });
    await page.goto(fileUrl, { waitUntil: "load" });
    await waitForStart(page);
    try {
      const texts = await page.evaluate(() => ["Button6", "Button7", "Button8", "Button9",
                                               "Button10", "Button11"]
        .map((id) => document.getElementById(id).textContent));
      assert.deepEqual(texts, edition.buttons);
      assert.deepEqual(await page.$$eval(`${el("evaluationTable")} thead th`, (all) => all.map((e) => e.textContent)),
                       edition.header);
      // Nothing to record in reference mode, nothing to save before a record.
      assert.deepEqual(await page.$$eval("#Button6, #Button9", (all) => all.map((e) => e.disabled)),
                       [true, true]);
      assert.equal(await page.$eval(el("recordStatus"), (e) => e.textContent), "");

      const expectedRows = new Map();
      for (const r of edition.records) {
        const z = await record(page, r);
        const status = await page.$eval(el("recordStatus"), (e) => e.textContent);
        assert.equal(status, edition.status(r.designation, z));
        expectedRows.set(r.designation, r.at);
      }
      assert.equal(await page.$eval(el("save"), (e) => e.disabled), false);

      await click(page, el("evaluation"));
      assert.equal((await state(page)).evaluation, true);
      const shown = await shownEvaluation(page);
      const order = DATA_ORDER.filter((d) => expectedRows.has(d));
      assert.deepEqual(shown.rows.map((row) => row[0]), order, "one row per supernova, in order");
      assert.deepEqual(shown.rows, edition.table);

      const file = await downloaded(page, () => click(page, el("save")));
      assert.match(file.name, edition.lang === "de" ? /^lichtkurven-auswertung.*\.csv$/
                                                    : /^light-curves-evaluation.*\.csv$/);
      assert.deepEqual(csvRows(file.bytes), order.map((d) => [d, ...expectedRows.get(d)]),
                       "the file holds the positions recorded last");

      const native = nativeEvaluation(file.path, edition.separator, edition.lang);
      assert.deepEqual(shown, native.texts);
      assertFitAsWritten(shown.fit, edition.separator);
      assert.deepEqual(await diagramAgainst(page, native.png), { differing: 0, first: null });
      assert.deepEqual(problems(), []);
    } finally {
      await page.close();
      if (b !== browser) await b.close();
    }
  });
}

// A file the page saved, for the tests of opening; made once.
let savedFile = null;
async function saved() {
  if (savedFile !== null) return savedFile;
  const page = await open(browser);
  try {
    for (const r of RECORDS.slice(0, 3)) await record(page, r);
    await click(page, el("evaluation"));
    const file = await downloaded(page, () => click(page, el("save")));
    savedFile = join(folder, "klasse-a.csv");
    copyFileSync(file.path, savedFile);
    copyFileSync(file.path, join(folder, "klasse-b.csv"));
    return savedFile;
  } finally {
    await page.close();
  }
}

// Chooses files with "Öffnen…" through the browser's file chooser.
async function openThrough(page, paths) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, el("open"))]);
  assert.equal(chooser.isMultiple(), true);
  await chooser.accept(paths);
}

test("files saved by the page open back through the file chooser, the same file once",
     async () => {
  const first = await saved();
  const page = await open(browser);
  try {
    await click(page, el("evaluation"));
    await openThrough(page, [first, join(folder, "klasse-b.csv")]);
    await page.waitForFunction(() => document.getElementById("Label9").textContent !== "");
    const opened = await shownEvaluation(page);
    assert.deepEqual(opened.rows, [], "the table lists only one's own records");
    assert.match(opened.points, /^Punkte: 6 \(eigene: 0, aus Dateien: 6; Dateien: 2\)$/);
    // Twice the same three points: the b of those three, with a smaller error.
    const three = nativeEvaluation(first, ",", "de").texts.fit;
    assert.equal(opened.fit.split(" ± ")[0], three.split(" ± ")[0], `${opened.fit}, ${three}`);
    assert.equal(await page.$eval("#openMessage", (e) => e.textContent), "");
    // The same file again replaces itself. (An opening clears the message box: a mark put there
    // tells when it is done.)
    await page.$eval("#openMessage", (e) => { e.textContent = "…"; });
    await openThrough(page, [first]);
    await page.waitForFunction(() => document.getElementById("openMessage").textContent === "");
    assert.equal((await shownEvaluation(page)).points, opened.points);
    // Another student's file of the same name, from another folder, is another file: the names
    // that the program offers are the same on every computer.
    const other = join(folder, "stick", basename(first));
    mkdirSync(dirname(other), { recursive: true });
    const [header] = readFileSync(first, "utf8").split("\r\n");
    writeFileSync(other, `${header}\r\nSN 1997ck;0,95;0,97;306;372;95\r\n`);
    await openThrough(page, [other]);
    await page.waitForFunction(
      () => /Dateien: 3\)$/.test(document.getElementById("Label9").textContent));
    assert.match((await shownEvaluation(page)).points,
                 /^Punkte: 7 \(eigene: 0, aus Dateien: 7; Dateien: 3\)$/);
  } finally {
    await page.close();
  }
});

test("a bad file shows a message naming it and its line, and nothing changes", async () => {
  const good = await saved();
  const write = (name, text) => {
    const path = join(folder, name);
    writeFileSync(path, text);
    return path;
  };
  const goodText = readFileSync(good, "utf8");
  const [header, row] = goodText.split("\r\n");
  const cases = [
    { files: [write("kopf.csv", "Name;Wert\r\n1;2\r\n")], named: "kopf.csv", where: "Zeile 1" },
    { files: [write("zahl.csv", `${header}\r\n${row}\r\n${row.replace(/;[^;]*/, ";abc")}\r\n`)],
      named: "zahl.csv", where: "Zeile 3, Spalte 2." },
    { files: [write("leer.csv", "")], named: "leer.csv", where: "Die Datei ist leer." },
    { files: [write("gross.csv", `${header}\r\n${`${row}\r\n`.repeat(3000)}`)], named: "gross.csv",
      where: "Die Datei ist zu groß" },
    // Of a good file and a bad one, neither is opened.
    { files: [join(folder, "klasse-b.csv"), join(folder, "kopf.csv")], named: "kopf.csv",
      where: "Zeile 1" },
  ];
  const page = await open(browser);
  try {
    await click(page, el("evaluation"));
    await openThrough(page, [good]);
    await page.waitForFunction(() => document.getElementById("Label9").textContent !== "");
    const before = await shownEvaluation(page);
    const diagram = await page.$eval(el("evaluationDiagram"), (canvas) => canvas.toDataURL());
    for (const c of cases) {
      await page.$eval("#openMessage", (e) => { e.textContent = ""; });
      await openThrough(page, c.files);
      await page.waitForFunction(() => document.getElementById("openMessage").textContent !== "");
      const message = await page.$eval("#openMessage", (e) => ({
        text: e.textContent, role: e.getAttribute("role"), shown: e.getBoundingClientRect().width > 0,
      }));
      assert.equal(message.role, "alert");
      assert.ok(message.shown, "the message is on the page");
      assert.ok(message.text.includes(`„${c.named}“`) && message.text.includes(c.where),
                `${c.named}: ${message.text}`);
      assert.deepEqual(await shownEvaluation(page), before, `${c.named} changed the evaluation`);
      assert.equal(await page.$eval(el("evaluationDiagram"), (canvas) => canvas.toDataURL()), diagram);
    }
  } finally {
    await page.close();
  }
});

test("the student's name goes into the saved file and its name; the status line confirms",
     async () => {
  const page = await open(browser);
  try {
    await record(page, RECORDS[0]);
    await click(page, el("evaluation"));
    // The field has its label, for the eye and for screen readers.
    assert.equal(await page.$eval("label[for=EditName]", (l) => l.textContent), "Name");
    await click(page, el("studentName"));
    await page.keyboard.type("Jörg Weiß");
    // Enter in the field opens no page.
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval(el("infoPage"), (p) => p.hidden), true);
    const file = await downloaded(page, () => click(page, el("save")));
    assert.equal(file.name, "lichtkurven-auswertung Jörg Weiß.csv");
    const [header, row] = file.bytes.toString("utf8").replace(/^\uFEFF/, "").split("\r\n");
    assert.ok(header.endsWith(";Stauchung;Name"), header);
    assert.ok(row.endsWith(";Jörg Weiß"), row);
    assert.equal(await page.$eval(el("recordStatus"), (l) => l.textContent),
                 "Gespeichert: lichtkurven-auswertung Jörg Weiß.csv");
    // Tab goes from "Drucken…" to the name.
    await page.focus(el("print"));
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "EditName");
  } finally {
    await page.close();
  }
});

test("printing: the evaluation alone on one A4 page, black on white", async () => {
  const page = await open(browser);
  try {
    for (const r of RECORDS) await record(page, r);
    await click(page, el("evaluation"));
    await click(page, el("studentName"));
    await page.keyboard.type("Anna Schmidt: 7b");
    const shown = await shownEvaluation(page);
    // The page as the browser prints it (with the print style), after the page has readied its
    // print: the diagram drawn at four times its pixels, named after the student.
    const title = await page.title();
    const shownPicture = await page.$eval(el("evaluationDiagram"), (c) => c.toDataURL());
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    assert.equal(await page.title(), "lichtkurven-auswertung Anna Schmidt- 7b");
    assert.deepEqual(await page.$eval(el("evaluationDiagram"), (c) => [c.width, c.height]), [2400, 1680]);
    const pdf = join(folder, "print.pdf");
    await page.pdf({ path: pdf, format: "A4", printBackground: true });
    assert.match(execFileSync("pdfinfo", [pdf]).toString(), /^Pages:\s+1$/m);
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
    const lines = text.split("\n").map((line) => line.trim().replace(/\s+/g, " "));
    assert.equal(lines.find((line) => line !== ""), "Lichtkurven: Auswertung");
    assert.ok(lines.includes("Name: Anna Schmidt: 7b"), "printed: the student's name");
    for (const expected of ["Supernova z aus der Lichtkurve z aus Spektren Abweichung",
                            ...shown.rows.map((row) => row.join(" ")), shown.fit, shown.points]) {
      assert.ok(lines.includes(expected), `printed: ${expected}`);
    }
    assert.ok(text.replace(/\s+/g, " ").includes(shown.survey), "printed: the survey line");
    for (const absent of ["Übernehmen", "Speichern", "Drucken", "Ende", "Referenz-Lichtkurve"]) {
      assert.ok(!text.includes(absent), `not printed: ${absent}`);
    }
    // The diagram goes to paper at four times its pixels, in the place of the screen's 600 x 420.
    assert.match(execFileSync("pdfimages", ["-list", pdf]).toString(), /\s2400\s+1680\s/);
    // After printing the page shows the core's picture and its own title again.
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    assert.equal(await page.title(), title);
    assert.deepEqual(await page.$eval(el("evaluationDiagram"), (c) => [c.width, c.height]), [600, 420]);
    assert.equal(await page.$eval(el("evaluationDiagram"), (c) => c.toDataURL()), shownPicture);

    // "Drucken…" asks the browser to print; the browser's dialog itself is left out.
    await page.evaluate(() => {
      window.printed = 0;
      window.print = () => { window.printed += 1; };
    });
    await click(page, el("print"));
    assert.equal(await page.evaluate(() => window.printed), 1);
  } finally {
    await page.close();
  }
});

test("at twice the device pixels every pixel of the diagram is a sharp 2 x 2 block", async () => {
  const page = await open(browser, undefined, { width: 1100, height: 760, deviceScaleFactor: 2 });
  try {
    await record(page, RECORDS[4]);
    await click(page, el("evaluation"));
    const own = Buffer.from((await page.$eval(el("evaluationDiagram"), (canvas) => canvas.toDataURL()))
      .replace(/^data:image\/png;base64,/, ""), "base64");
    const result = await comparePictures(page, await screenshotOf(page, el("evaluationDiagram")), own,
                                         { scale: 2, channels: 3 });
    assert.deepEqual({ size: result.size, differing: result.differing },
                     { size: [1200, 840], differing: 0 }, result.first);
  } finally {
    await page.close();
  }
});

const answers = [
  { answer: "Speichern", press: (page) => click(page, "#answerSave"), ends: true, saves: true },
  { answer: "Verwerfen", press: (page) => click(page, "#answerDiscard"), ends: true },
  // By keyboard: Tab goes round the question's buttons, Enter answers (and clicks nothing under
  // the question).
  { answer: "Abbrechen", ends: false, press: async (page) => {
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "answerCancel");
    await page.keyboard.press("Enter");
  } },
  { answer: "Esc", press: (page) => page.keyboard.press("Escape"), ends: false },
];

test("\"Ende\" with unsaved records asks, and each answer does what it says", async () => {
  for (const a of answers) {
    const page = await openKept();
    try {
      await record(page, RECORDS[0]);
      await click(page, el("end"));
      await page.waitForSelector("#saveQuestion[open]");
      const question = await page.evaluate(() => {
        const dialog = document.getElementById("saveQuestion");
        return { role: dialog.getAttribute("role"),
                 name: document.getElementById(dialog.getAttribute("aria-labelledby")).textContent,
                 buttons: Array.from(dialog.querySelectorAll("button"), (e) => e.textContent),
                 focus: document.activeElement.id };
      });
      assert.deepEqual(question, {
        role: "alertdialog",
        name: "Die übernommenen Werte sind noch nicht gespeichert. Vor dem Beenden speichern?",
        buttons: ["Speichern", "Verwerfen", "Abbrechen"], focus: "answerSave" }, a.answer);
      const file = a.saves ? await downloaded(page, () => a.press(page)) : (await a.press(page), null);
      await page.waitForSelector("#saveQuestion:not([open])");
      if (a.ends) {
        await page.waitForSelector("#endScreen:not([hidden])");
      } else {
        assert.equal(await page.$eval("#viewport", (e) => e.hidden), false, a.answer);
        assert.equal((await state(page)).focus, "Button2", a.answer);
        assert.equal((await state(page)).info, false, a.answer);
        // Still unsaved: "Ende" asks again.
        await page.keyboard.press("Enter");
        await page.waitForSelector("#saveQuestion[open]");
      }
      if (file !== null) assert.deepEqual(csvRows(file.bytes), [["SN 1995K", ...RECORDS[0].at]]);
    } finally {
      await page.close();
    }
  }
});

test("with everything saved \"Ende\" ends at once; unsaved, the browser asks before leaving",
     async () => {
  const page = await openKept();
  try {
    await record(page, RECORDS[1]);
    // Leaving the page (a reload): the browser's question, answered with staying.
    const asked = new Promise((resolve) => {
      page.once("dialog", async (dialog) => {
        resolve(dialog.type());
        await dialog.dismiss();
      });
    });
    const leaving = page.evaluate(() => location.reload()).catch(() => {});
    assert.equal(await asked, "beforeunload");
    await leaving;
    assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
    assert.equal(await page.$eval(el("recordStatus"), (e) => e.textContent.startsWith("SN 2002kd")), true);

    await click(page, el("evaluation"));
    await downloaded(page, () => click(page, el("save")));
    await click(page, el("end"));
    await page.waitForSelector("#endScreen:not([hidden])");
    assert.equal(await page.$eval("#saveQuestion", (e) => e.open), false);
  } finally {
    await page.close();
  }
});

test("Tab reaches the lab's controls in the core's order; Enter and Esc on them", async () => {
  const page = await open(browser);
  const visit = (count) => tabThrough(page, count);
  try {
    // The evaluation page without records: "Speichern…" is no stop.
    await click(page, el("evaluation"));
    assert.deepEqual(await visit(5),
                     ["Button8", "Button10", "Button11", "EditName", "languageDe"]);
    await page.keyboard.press("Escape");
    await click(page, el("choiceSN1995K"));
    assert.deepEqual(await visit(1), ["Button6"]);
    // Enter on "Übernehmen" records.
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("Label7").textContent !== "");
    assert.deepEqual(await visit(4), ["Button2", "Button5", "Button1", "Button7"]);
    await page.keyboard.press("Enter");
    assert.equal((await state(page)).evaluation, true);
    // With a record the table is a stop too, after the name.
    assert.deepEqual(await visit(9), ["Button8", "Button9", "Button10", "Button11", "EditName",
                                      "Table1", "languageDe", "languageEn", "xscrollbar"]);
    await page.keyboard.down("Shift");
    for (let i = 0; i < 7; ++i) await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal((await state(page)).focus, "Button9");
    // Esc closes the page and hands the focus back to "Auswertung".
    await page.keyboard.press("Escape");
    const s = await state(page);
    assert.deepEqual([s.evaluation, s.focus], [false, "Button7"]);
  } finally {
    await page.close();
  }
});

test("screen readers: the table with its headers, the diagram with its description, the status",
     async () => {
  const page = await open(browser);
  try {
    await record(page, RECORDS[2]);
    await click(page, el("evaluation"));
    const markup = await page.evaluate(() => ({
      page: document.getElementById("Panel6").getAttribute("aria-label"),
      table: document.getElementById("Table1").getAttribute("aria-label"),
      columns: Array.from(document.querySelectorAll("#Table1 thead th"), (e) => e.scope),
      rows: Array.from(document.querySelectorAll("#Table1 tbody th"), (e) => e.scope),
      diagram: [document.getElementById("Image4").getAttribute("role"),
                document.getElementById("Image4").getAttribute("aria-label")],
      status: document.getElementById("Label7").getAttribute("aria-live"),
    }));
    assert.deepEqual(markup, {
      page: "Auswertungsseite", table: "Übernommene Werte", columns: ["col", "col", "col", "col"],
      rows: ["row"], diagram: ["img", "Diagramm der Auswertung"], status: "polite",
    });
    if (browserName !== "chromium") return;
    const nodes = [];
    const walk = (node) => {
      if (!node) return;
      nodes.push(node);
      for (const child of node.children || []) walk(child);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    const find = (role, name) => nodes.find((n) => n.role === role && n.name === name);
    assert.ok(find("table", "Übernommene Werte"), "the table");
    for (const header of ["Supernova", "z aus der Lichtkurve", "z aus Spektren", "Abweichung"]) {
      assert.ok(find("columnheader", header), header);
    }
    assert.ok(find("rowheader", "SN 2003eq"), "the row of SN 2003eq");
    const diagram = find("image", "Diagramm der Auswertung");
    assert.equal(diagram.description, (await shownEvaluation(page)).description);
    assert.match(diagram.description, /SN 2003eq/);
  } finally {
    await page.close();
  }
});
