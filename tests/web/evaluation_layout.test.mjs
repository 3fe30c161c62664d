// The evaluation with a class code holds ten rows (the five supernovae and the unknowns A to E):
// on every screen the page supports the table keeps its box and scrolls, and the fit, the points
// line, the comparison and "zurück" stay in view under it, whole and none over another; the
// keyboard reaches the table and scrolls it, and a screen reader has every row. On a phone the
// page lays the table out whole in the screen's width, and on paper every designation is whole.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { browserName, launch, open, openTouch, pagePath, until, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const RADIOS = ["RadioButton1", "RadioButton2", "RadioButton4", "RadioButton5", "RadioButton6",
                "RadioButtonA", "RadioButtonB", "RadioButtonC", "RadioButtonD", "RadioButtonE"];
const PARTS = ["Image4", "Table1Box", "Label8", "Label9", "Label10", "Button8"];

// The class code typed into the info page's dialog, then a record of each of the ten, and the
// evaluation opened.
async function tenRows(page) {
  const press = (selector) => page.$eval(selector, (element) => element.click());
  await press(el("info"));
  await press(el("classCode"));
  await until(() => page.$eval("#classCode", (dialog) => dialog.open));
  await page.$eval("#classCodeField", (field) => { field.value = "RFE8CV"; });
  await press("#classCodeTake");
  await until(() => page.$eval("#classCode", (dialog) => !dialog.open));
  await press(el("infoBack"));
  for (const radio of RADIOS) {
    await page.$eval(`#${radio} input`, (input) => input.click());
    await press(el("record"));
  }
  await press(el("evaluation"));
  await page.waitForFunction(() => !document.getElementById("Panel6").hidden &&
                                   document.querySelectorAll("#Table1 tbody tr").length === 10);
}

// Where the evaluation's parts stand on the screen, whether their texts fit their boxes, and the
// table's box with its rows.
function layout(page, parts) {
  return page.evaluate((names) => {
    const rect = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const box = document.getElementById("Table1Box");
    return {
      window: { width: document.documentElement.clientWidth, height: window.innerHeight },
      parts: names.map((name) => {
        const element = document.getElementById(name);
        return {
          name, ...rect(element), text: element.textContent.trim().slice(0, 40),
          cut: element.scrollWidth > element.clientWidth + 1 ||
               element.scrollHeight > element.clientHeight + 1,
        };
      }),
      box: { ...rect(box), scrollHeight: box.scrollHeight, clientHeight: box.clientHeight,
             scrollTop: box.scrollTop },
      rows: Array.from(document.querySelectorAll("#Table1 tbody tr"), rect),
      header: rect(document.querySelector("#Table1 thead th")),
    };
  }, parts);
}

const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
                           a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
                                 inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;

function assertApart(parts) {
  for (const [i, a] of parts.entries()) {
    assert.ok(a.right > a.left && a.bottom > a.top, `${a.name} is shown`);
    for (const b of parts.slice(i + 1)) {
      assert.ok(!overlaps(a, b), `${a.name} ${JSON.stringify(a)} over ${b.name} ${JSON.stringify(b)}`);
    }
  }
}

async function look(page, name) {
  if (!process.env.LK_TEST_SHOTS) return;
  mkdirSync(process.env.LK_TEST_SHOTS, { recursive: true });
  await page.screenshot({ path: join(process.env.LK_TEST_SHOTS, `${name}-${browserName}.png`) });
}

for (const screen of [{ width: 1366, height: 768 }, { width: 1024, height: 768 },
                      { width: 1180, height: 820, deviceScaleFactor: 2, touch: true }]) {
  const size = `${screen.width} x ${screen.height}`;
  test(`ten rows at ${size}: every line in view, none over another, the table scrolls`,
       async () => {
    const page = screen.touch ? await openTouch(browser, screen)
                              : await open(browser, undefined, { ...screen, deviceScaleFactor: 1 });
    await tenRows(page);
    const seen = await layout(page, PARTS);
    const screenBox = { left: 0, top: 0, right: seen.window.width, bottom: seen.window.height };
    assertApart(seen.parts);
    for (const part of seen.parts) {
      assert.ok(inside(part, screenBox), `${part.name} ${JSON.stringify(part)} in the window`);
      if (part.name.startsWith("Label")) {
        assert.ok(part.text !== "", `${part.name} has its text`);
        assert.ok(!part.cut, `${part.name} "${part.text}" is cut off`);
      }
    }
    // The rows beyond the box's height scroll inside it, under the header that stays.
    assert.ok(seen.box.scrollHeight > seen.box.clientHeight + 19, JSON.stringify(seen.box));
    assert.ok(inside(seen.rows[0], seen.box));
    assert.ok(!inside(seen.rows[9], seen.box), "the last row waits below");
    await look(page, `evaluation-${screen.width}x${screen.height}`);

    // The keyboard: Tab from the name reaches the table, End scrolls its box to the last row,
    // the header still on top.
    await page.focus(el("studentName"));
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Table1");
    await page.keyboard.press("End");
    await until(async () => {
      const now = await layout(page, []);
      return inside(now.rows[9], now.box);
    });
    const scrolled = await layout(page, PARTS);
    assert.ok(inside(scrolled.header, scrolled.box), "the header stays in view");
    assert.ok(!overlaps(scrolled.header, scrolled.rows[9]), "the last row under the header");
    assertApart(scrolled.parts);
    await look(page, `evaluation-${screen.width}x${screen.height}-end`);
    // A screen reader finds the table with all its rows and the name it has.
    const table = await page.evaluate(() => {
      const element = document.getElementById("Table1");
      return { label: element.getAttribute("aria-label"), rows: element.tBodies[0].rows.length,
               last: element.tBodies[0].rows[9].cells[0].textContent };
    });
    assert.deepEqual(table, { label: "Übernommene Werte", rows: 10,
                              last: "Unbekannte Supernova E" });
    await page.close();
  });
}

test("with the answers held back the note under the table is whole, over the points line",
     async () => {
  const folder = mkdtempSync(join(tmpdir(), "lk-evaluation-"));
  try {
    const copy = join(folder, "klasse.html");
    const lesson = '<script type="application/json" id="lichtkurven-lesson">' +
                   '{"holdBackAnswers":true}</script>\n';
    writeFileSync(copy, readFileSync(pagePath, "utf8").replace("</head>", `${lesson}</head>`));
    const page = await open(browser, pathToFileURL(copy).href,
                            { width: 1024, height: 768, deviceScaleFactor: 1 });
    await page.$eval(`${el("choiceSN1995K")} input`, (input) => input.click());
    await page.$eval(el("record"), (button) => button.click());
    await page.$eval(el("evaluation"), (button) => button.click());
    await page.waitForFunction(() => /\(noch 4\)\.$/.test(
      document.getElementById("Label8").textContent));
    const seen = await layout(page, PARTS);
    assertApart(seen.parts);
    for (const part of seen.parts.filter((p) => p.name.startsWith("Label"))) {
      assert.ok(!part.cut, `${part.name} "${part.text}" is cut off`);
    }
    await look(page, "evaluation-held-back");
    await page.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("ten rows on a phone: the table whole in the screen's width, every line under it", async () => {
  const page = await openTouch(browser, { width: 390, height: 844, deviceScaleFactor: 3 });
  await tenRows(page);
  const seen = await layout(page, PARTS);
  assertApart(seen.parts);
  for (const row of seen.rows) assert.ok(inside(row, seen.box), `a row ${JSON.stringify(row)}`);
  for (const part of seen.parts) {
    assert.ok(part.left >= -0.5 && part.right <= seen.window.width + 0.5,
              `${part.name} ${JSON.stringify(part)} in the screen's width`);
    if (part.name.startsWith("Label")) assert.ok(!part.cut, `${part.name} "${part.text}" cut`);
  }
  // Under the table, in this order: the fit, the points, the comparison, the way back.
  const [table, fit, points, survey, back] =
    ["Table1Box", "Label8", "Label9", "Label10", "Button8"].map((name) =>
      seen.parts.find((part) => part.name === name));
  assert.ok(table.bottom <= fit.top + 0.5 && fit.bottom <= points.top + 0.5 &&
            points.bottom <= survey.top + 0.5 && survey.bottom <= back.top + 0.5,
            JSON.stringify(seen.parts));
  await look(page, "evaluation-phone");
  await page.close();
});

test("ten rows on paper: the table whole with every designation", async (t) => {
  // As wide as the printed page's text: A4 less its margins, at 96 CSS px an inch.
  const page = await open(browser, undefined, { width: 642, height: 908, deviceScaleFactor: 1 });
  await tenRows(page);
  try {
    await page.emulateMediaType("print");
  } catch (error) {
    t.skip(`${browserName} cannot show the page's print rules here: ${error.message}`);
    await page.close();
    return;
  }
  const printed = await page.evaluate(() => {
    const box = document.getElementById("Table1Box");
    const cells = Array.from(document.querySelectorAll("#Table1 th, #Table1 td"));
    return {
      boxWhole: box.scrollHeight <= box.clientHeight + 1,
      cut: cells.filter((cell) => cell.scrollWidth > cell.clientWidth + 1)
        .map((cell) => cell.textContent),
      rows: document.querySelectorAll("#Table1 tbody tr").length,
    };
  });
  assert.deepEqual(printed, { boxWhole: true, cut: [], rows: 10 });
  await page.close();
});
