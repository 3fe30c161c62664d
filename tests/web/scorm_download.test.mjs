// The learning platform's package that the dialog "Für Lehrkräfte…" of the product page
// downloads: a zip that unzip opens, its manifest and schema files byte for byte those of the
// build's package, its launch file the class copy of the settings chosen (the product page with
// the lesson's block); named with the class code where the dialog has one. Its button is reached
// with the keyboard, has its name, and fits the dialog on a laptop's screen and on a phone.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { Downloads, browserName, click, productPath, productUrl, el } from "./harness.mjs";
import { MANIFEST, readZip } from "./scorm/package.mjs";

const folder = mkdtempSync(join(tmpdir(), "lk-scorm-"));
const downloads = new Downloads(join(folder, "downloads"));
const product = readFileSync(productPath, "utf8");
const withBlock = (json) => product.replace(
  "</head>", `<script type="application/json" id="lichtkurven-lesson">${json}</script>\n</head>`);
// A lesson that holds the answers back carries no teacher's guide: its block stands empty.
const withoutGuides = (text) => text.replace(
  /(<script type="application\/json" id="lichtkurven-guides">)[^<]*(<\/script>)/, "$1$2");
// The build's package beside the product page.
const built = readZip(join(dirname(productPath), "lichtkurven-scorm12.zip"));

let browser;
before(async () => { browser = await downloads.launch("de-DE"); });
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// The product page in a new tab, once the description of its start picture is written, with the
// dialog for teachers open.
async function openTeachers(viewport = { width: 1100, height: 760 }, query = "") {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(productUrl + query, { waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("plotDescription").textContent !== "");
  await click(page, el("info"));
  await click(page, el("forTeachers"));
  await page.waitForFunction(() => document.getElementById("teachers").open);
  return page;
}

// Clicks a control of the dialog, scrolled into its view first, as a user scrolls to it.
async function press(page, selector) {
  await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
  await click(page, selector);
}

// The package the action downloads: its name and its files as unzip reads them.
async function downloadedPackage(action) {
  const file = await downloads.saved(browser, action, ".zip");
  return { name: file.name, ...readZip(file.path) };
}

// The package holds the build's files in the build's order, the launch file aside, each deflated
// as the browser deflates it.
function assertBuildsFiles(saved) {
  assert.deepEqual(saved.names, built.names);
  for (const name of saved.names) assert.equal(saved.methods.get(name), "defN", name);
  for (const name of built.names.filter((n) => n !== "lichtkurven.html")) {
    assert.ok(saved.files.get(name).equals(built.files.get(name)), `${name} differs from the build's`);
  }
}

test("the package of a lesson that holds the answers back, with a class code, by the keyboard",
     async () => {
  const page = await openTeachers();
  try {
    await click(page, "#teachersHoldBack");
    await press(page, "#keyNew");
    const code = await page.$eval("#keyShownCode", (e) => e.value);
    assert.match(code, /^[A-Z2-9]{6}$/);
    // The package's button follows the class copy's in the order of the keyboard.
    await page.focus("#teachersDownload");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "teachersPackage");
    const saved = await downloadedPackage(() => page.keyboard.press("Enter"));
    assert.equal(saved.name, `lichtkurven-scorm12-${code}.zip`);
    assertBuildsFiles(saved);
    assert.ok(saved.files.get("lichtkurven.html").toString("utf8") ===
              withoutGuides(withBlock(`{"holdBackAnswers":true,"classCode":"${code}"}`)),
              "the launch file is not the product page with the lesson's block, without the guides");
    assert.ok(saved.files.has(MANIFEST));
  } finally {
    await page.close();
  }
});

test("the package of a lesson that shows the answers, without a class code", async () => {
  const page = await openTeachers();
  try {
    const saved = await downloadedPackage(() => press(page, "#teachersPackage"));
    assert.equal(saved.name, "lichtkurven-scorm12.zip");
    assertBuildsFiles(saved);
    assert.ok(saved.files.get("lichtkurven.html").toString("utf8") ===
              withBlock('{"holdBackAnswers":false}'),
              "the launch file is not the product page with the lesson's block");
  } finally {
    await page.close();
  }
});

// The button's accessible name: Chromium's accessibility tree; Firefox, where puppeteer reads
// none, the name a button takes from its text when no label overrides it.
async function accessibleName(page, selector) {
  if (browserName === "chromium") {
    return (await page.accessibility.snapshot({ root: await page.$(selector) })).name;
  }
  return page.$eval(selector, (e) => (e.hasAttribute("aria-label") || e.hasAttribute("aria-labelledby")
    ? null : e.textContent.trim()));
}

const SCREENS = [
  { width: 1024, height: 768 },
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: browserName !== "firefox",
    hasTouch: true },
];
for (const [query, name] of [["", "SCORM-Paket herunterladen"],
                             ["?lang=en", "Download the SCORM package"]]) {
  for (const screen of SCREENS) {
    test(`the button “${name}” fits the dialog on ${screen.width} × ${screen.height}`, async () => {
      const page = await openTeachers(screen, query);
      try {
        assert.equal(await accessibleName(page, "#teachersPackage"), name);
        await page.$eval("#teachersPackage", (e) => e.scrollIntoView({ block: "center" }));
        const boxes = await page.evaluate(() => {
          const box = (id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
          };
          const button = document.getElementById("teachersPackage");
          return { dialog: box("teachers"), copy: box("teachersDownload"),
                   button: box("teachersPackage"), width: innerWidth, height: innerHeight,
                   clipped: button.scrollWidth > button.clientWidth ||
                            button.scrollHeight > button.clientHeight };
        });
        const text = JSON.stringify(boxes);
        const { dialog, copy, button } = boxes;
        // Inside the dialog, which stands inside the screen; its text whole; beside or under the
        // class copy's button, never over it.
        assert.ok(dialog.left >= 0 && dialog.right <= boxes.width, text);
        assert.ok(button.left >= dialog.left && button.right <= dialog.right, text);
        assert.ok(button.top >= 0 && button.bottom <= boxes.height, text);
        assert.equal(boxes.clipped, false, text);
        assert.ok(button.left >= copy.right || button.top >= copy.bottom, text);
      } finally {
        await page.close();
      }
    });
  }
}
