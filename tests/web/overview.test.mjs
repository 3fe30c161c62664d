// The teacher's class overview on the page, by real input: "Für Lehrkräfte…", "Klassenübersicht…",
// the class's table files opened through the file chooser (one of them under a second name, one
// without a student's name), one taken out, the key typed, printed with the print style (read
// back from the PDF) and saved as a download.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Downloads, fileUrl, open, click, watchProblems, el } from "./harness.mjs";

const folder = mkdtempSync(join(tmpdir(), "lk-overview-"));
const downloads = new Downloads(join(folder, "downloads"));

let browser;
before(async () => { browser = await downloads.launch("de-DE"); });
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

const HEADER = "Supernova;z aus der Lichtkurve;z aus Spektren;horizontale Verschiebung;" +
               "vertikale Verschiebung;Stauchung";
// A table file as the program saves it: SN 1995K at the stretch, with the name if there is one.
function table(name, stretch, student) {
  const z = `"0,${String(stretch).padStart(2, "0")}"`;
  const body = student ? `${HEADER};Name\r\nSN 1995K;${z};"0,478";306;372;${stretch};${student}\r\n`
                       : `${HEADER}\r\nSN 1995K;${z};"0,478";306;372;${stretch}\r\n`;
  const path = join(folder, name);
  writeFileSync(path, `\uFEFF${body}`);
  return path;
}

// Runs the action and waits for the new, complete table file in the downloads; its name, path
// and bytes.
const downloaded = (page, action) => downloads.saved(page.browser(), action, ".csv");

// The rows of the overview's table (0 files, 1 per supernova, 2 values), each as its cells' texts.
// Clicks an element of the dialog, scrolled into its view first as a user scrolls the dialog.
async function press(page, selector) {
  await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
  await click(page, selector);
}

const rows = (page, index) => page.evaluate((i) => Array.from(
  document.querySelectorAll("#overviewTables section")[i].querySelectorAll("tbody tr"),
  (row) => Array.from(row.cells, (cell) => cell.textContent)), index);

test("the overview opens the class's files, takes one out, keys, prints and saves", async () => {
  const paths = [table("anna.csv", 48, "Anna"), table("ben.csv", 52, "Ben"),
                 table("kopie.csv", 48, "Anna"), table("alt.csv", 50)];
  const page = await open(browser);
  const problems = await watchProblems(page);
  try {
    await click(page, el("info"));
    await click(page, el("forTeachers"));
    await click(page, "#teachersOverview");
    await page.waitForFunction(() => document.getElementById("overview").open);
    assert.equal(await page.evaluate(() => document.activeElement.id), "overviewOpen");
    const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, "#overviewOpen")]);
    assert.equal(chooser.isMultiple(), true);
    await chooser.accept(paths);
    await page.waitForFunction(
      () => document.querySelectorAll("#overviewTables section:first-child tbody tr").length === 4);
    const files = await rows(page, 0);
    assert.deepEqual(files[2], ["kopie.csv", "Anna", "", "1",
                                "gleicher Inhalt wie anna.csv: zählt nur einmal",
                                "Datei herausnehmen"]);
    assert.deepEqual(files[3].slice(0, 2), ["alt.csv", ""]);
    assert.deepEqual((await rows(page, 1))[0], ["SN 1995K", "3", "0,500", "0,020"]);
    // Each table is named for a screen reader, its headers are column headers.
    assert.deepEqual(await page.$$eval("#overviewTables table", (tables) =>
      tables.map((t) => [t.getAttribute("aria-label"), t.querySelector("th").scope])),
    [["Dateien", "col"], ["Je Supernova", "col"], ["Werte der Schülerinnen und Schüler", "col"]]);

    // The old file taken out by its button; the focus goes to the next file's button.
    await press(page, "#overviewTables section:first-child tbody tr:nth-child(4) button");
    await page.waitForFunction(
      () => document.querySelectorAll("#overviewTables section:first-child tbody tr").length === 3);
    assert.deepEqual((await rows(page, 1))[0], ["SN 1995K", "2", "0,500", "0,028"]);
    assert.equal(await page.evaluate(() => document.activeElement.className), "remove");

    await press(page, "#overviewKey");
    await page.keyboard.type("K7QM-2XTA-H3PW");
    await page.waitForFunction(() => document.getElementById("overviewLines").textContent
      .includes("Der Lehrerschlüssel gehört zum Klassencode RFE8CV, den keine der Dateien hat"));

    // Printing: the overview alone, through the print style.
    await page.evaluate(() => { window.print = () => {}; });
    await press(page, "#overviewPrint");
    const pdf = join(folder, "overview.pdf");
    await page.pdf({ path: pdf, format: "A4", printBackground: true });
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
    const lines = text.split("\n").map((line) => line.trim().replace(/\s+/g, " "));
    assert.equal(lines.find((line) => line !== ""), "Klassenübersicht");
    for (const expected of ["Dateien: 3; Werte: 2.", "SN 1995K 2 0,500 0,028",
                            "SN 1995K Ben ben.csv 0,52"]) {
      assert.ok(lines.includes(expected), `printed: ${expected}\n${text}`);
    }
    for (const absent of ["Dateien öffnen…", "Datei herausnehmen", "Drucken…", "Übernehmen"]) {
      assert.ok(!text.includes(absent), `not printed: ${absent}`);
    }

    const file = await downloaded(page, () => press(page, "#overviewSave"));
    assert.equal(file.name, "klassenuebersicht.csv");
    const saved = file.bytes.toString("utf8");
    assert.ok(saved.startsWith("\uFEFFKlassenübersicht\r\n"), saved);
    assert.ok(saved.includes("\r\nSN 1995K;2;\"0,500\";\"0,028\"\r\n"), saved);
    assert.ok(saved.includes("\r\nSN 1995K;Ben;ben.csv;\"0,52\"\r\n"), saved);

    // Esc closes the overview; the focus goes back to its button.
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("overview").open);
    assert.equal(await page.evaluate(() => document.activeElement.id), "teachersOverview");
    assert.deepEqual(problems(), []);
  } finally {
    await page.close();
  }
});

test("in English the overview's button and dialog speak English", async () => {
  const page = await open(browser, `${fileUrl}?lang=en`);
  const problems = await watchProblems(page);
  try {
    await click(page, el("info"));
    await click(page, el("forTeachers"));
    const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
    assert.equal(await text("teachersOverview"), "Class overview…");
    await click(page, "#teachersOverview");
    await page.waitForFunction(() => document.getElementById("overview").open);
    assert.deepEqual(
      await Promise.all(["overviewOpen", "overviewPrint", "overviewSave", "overviewClose"].map(text)),
      ["Open files…", "Print…", "Save…", "Close"]);
    assert.match(await text("overviewKeyLabel"), /^Teacher/);
    assert.deepEqual(problems(), []);
  } finally {
    await page.close();
  }
});
