// The page's dialogs as the form core describes them (the texts program prints the descriptions
// the page was built from): for every dialog and each of its parts, the dialog element has the
// controls of the description, of their kinds, with their limits, labels and descriptions, its
// buttons in the order of the Tab key, its name from its heading; opened, it shows the part its
// model says, in the page's language, with the focus where the model puts it; Esc closes it.
// LK_TEST_SHOTS names a folder for a picture of each at 1024 x 768 and on a phone (390 x 844).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { browserName, launch, open, click, until, pagePath, fileUrl, waitForStart }
  from "./harness.mjs";

const described = JSON.parse(execFileSync(process.execPath,
  [join(dirname(pagePath), "lichtkurven_texts.js")], { encoding: "utf8" })).dialogs;
const shots = process.env.LK_TEST_SHOTS;

let browser;
let englishBrowser;
const folder = mkdtempSync(join(tmpdir(), "lk-dialogs-"));
before(async () => {
  browser = await launch("de-DE");
  englishBrowser = await launch("en-GB");
});
after(async () => {
  await browser?.close();
  await englishBrowser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// The page with a lesson block, as a class copy carries it.
function withLesson(lesson) {
  const path = join(folder, `lesson-${Object.keys(lesson).join("-")}.html`);
  writeFileSync(path, readFileSync(pagePath, "utf8").replace("</head>",
    `<script type="application/json" id="lichtkurven-lesson">${JSON.stringify(lesson)}` +
    "</script>\n</head>"));
  return pathToFileURL(path).href;
}

// How each dialog is opened in each part: the page (with its lesson) and what is clicked to open
// it (a selector, or a selector and where across it).
const CASES = [
  { dialog: "classCode", part: "entry", lesson: null, openers: ["#Button5", "#Button13"] },
  { dialog: "classCode", part: "fixed", lesson: { classCode: "RFE8CV" },
    openers: ["#Button5", "#Button13"] },
  // "Ende" with a record unsaved.
  { dialog: "saveQuestion", part: "", lesson: null,
    openers: [["#RadioButton1", 0.2], "#Button6", "#Button2"] },
  // "Ende" with nothing unsaved, in a window the browser keeps (a second entry in its history).
  { dialog: "endScreen", part: "", lesson: null, openers: ["#Button2"], kept: true },
];
// Whether a dialog is open, or a screen shown.
const isOpen = (page, d) => page.$eval(`#${d.element}`, (e) => (e.tagName === "DIALOG" ? e.open
  : !e.hidden));

test("every part of every described dialog has a case here", () => {
  for (const d of described) {
    const parts = d.parts.length > 0 ? d.parts.map((p) => p.id) : [""];
    for (const part of parts) {
      assert.ok(CASES.some((c) => c.dialog === d.id && c.part === part), `${d.id} ${part}`);
    }
  }
});

// What the page's markup of a dialog holds, read in the page.
const markupOf = (page, dialog) => page.evaluate((d) => {
  const element = document.getElementById(d.element);
  const controls = {};
  for (const c of d.controls) {
    const e = document.getElementById(c.element);
    if (e === null) continue;
    controls[c.id] = {
      tag: e.tagName.toLowerCase(), type: e.getAttribute("type"), maxLength: e.maxLength,
      labelFor: e.tagName === "LABEL" ? e.htmlFor : null, role: e.getAttribute("role"),
      describedBy: e.getAttribute("aria-describedby"),
    };
  }
  // The buttons and fields of each part in the order of the document, which Tab follows.
  const order = (block) => [...block.querySelectorAll("button, input")].map((e) => e.id);
  const parts = Object.fromEntries(d.parts.map((p) => [p.id,
    order(document.getElementById(p.element))]));
  return { tag: element?.tagName.toLowerCase(), role: element?.getAttribute("role"),
           labelledBy: element?.getAttribute("aria-labelledby"), controls, parts,
           whole: d.parts.length === 0 ? order(element) : null };
}, dialog);

const TAGS = { Text: ["label", "span", "p"], Message: ["span", "p"], TextField: ["input"],
               PushButton: ["button"] };

test("the markup of every dialog is its description", async () => {
  const page = await open(browser);
  for (const d of described) {
    const markup = await markupOf(page, d);
    assert.equal(markup.tag, d.screen ? "div" : "dialog", d.id);
    assert.equal(markup.role, d.question ? "alertdialog" : null);
    if (!d.screen) {
      assert.equal(markup.labelledBy, d.title.german !== "" ? `${d.element}Title`
        : d.controls.find((c) => c.kind === "Text").element);
    }
    for (const c of d.controls) {
      const m = markup.controls[c.id];
      assert.ok(m, `${d.id}: no element ${c.element}`);
      assert.ok(TAGS[c.kind].includes(m.tag), `${c.id} is a ${m.tag}`);
      if (c.kind === "TextField") assert.equal(m.maxLength, c.maxLength, c.id);
      if (c.kind === "Message") assert.equal(m.role, "alert", c.id);
      if (c.labelFor) {
        assert.equal(m.labelFor, d.controls.find((o) => o.id === c.labelFor).element, c.id);
      }
      if (c.describedBy) {
        assert.equal(m.describedBy, d.controls.find((o) => o.id === c.describedBy).element);
      }
    }
    const tabOrder = (part) => d.controls.filter((c) => c.tab !== null &&
                                                  (c.part === "" || c.part === part))
      .sort((a, b) => a.tab - b.tab).map((c) => c.element);
    for (const p of d.parts) assert.deepEqual(markup.parts[p.id], tabOrder(p.id), p.id);
    if (d.parts.length === 0) assert.deepEqual(markup.whole, tabOrder(""));
  }
  await page.close();
});

for (const c of CASES) {
  for (const language of ["de", "en"]) {
    test(`${c.dialog} opened (${c.part}, ${language}): the part, its texts and the focus`,
         async () => {
      const d = described.find((x) => x.id === c.dialog);
      const screens = [[1024, 768], [390, 844]];
      for (const [width, height] of screens) {
        const page = await open(language === "de" ? browser : englishBrowser,
                                c.lesson ? withLesson(c.lesson) : undefined, { width, height });
        if (c.kept) {
          await page.goto(`${fileUrl}?again`, { waitUntil: "load" });
          await waitForStart(page);
        }
        for (const opener of c.openers) {
          const [selector, across] = Array.isArray(opener) ? opener : [opener, 0.5];
          await click(page, selector, across);
        }
        await until(() => isOpen(page, d));
        const shown = await page.evaluate((dd) => {
          const named = document.getElementById(dd.element).getAttribute("aria-labelledby");
          // A screen is named by the first of its texts that shows.
          const first = dd.controls.map((x) => document.getElementById(x.element))
            .find((e) => e.tagName === "P" && !e.hidden);
          return {
            parts: Object.fromEntries(dd.parts.map((p) => [p.id,
              !document.getElementById(p.element).hidden])),
            heading: (named !== null ? document.getElementById(named) : first).textContent,
            focus: document.activeElement.id,
          };
        }, d);
        for (const p of d.parts) assert.equal(shown.parts[p.id], p.id === c.part, p.id);
        // Its name: the heading, or a question's text.
        const german = d.title.german !== "" ? d.title.german
          : d.controls.find((x) => x.kind === "Text").german;
        if (language === "de") assert.equal(shown.heading, german);
        // The focus on a tab stop of the part shown.
        const stops = d.controls.filter((x) => x.tab !== null && (x.part === "" ||
                                                                   x.part === c.part));
        assert.ok(stops.some((x) => x.element === shown.focus), `focus on ${shown.focus}`);
        if (language === "en") {
          assert.ok(shown.heading !== "" && shown.heading !== german, "the name in English");
        }
        if (shots) {
          await page.screenshot({ path: join(shots, `page-${d.id}-${c.part}-${language}-` +
                                                    `${width}x${height}-${browserName}.png`) });
        }
        if (!d.screen) {
          await page.keyboard.press("Escape");
          await until(async () => !(await isOpen(page, d)));
        }
        await page.close();
      }
    });
  }
}
