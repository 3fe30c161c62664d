// Shared set-up of the browser tests: the system's Chromium or Firefox ESR driven through
// puppeteer-core (which downloads no browser), the built page from file:// or from a small static
// server on 127.0.0.1, and the window's state as the page reports it.
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { after } from "node:test";
import puppeteer from "puppeteer-core";

export const browserName = process.env.LK_BROWSER || "chromium";
export const pagePath = process.env.LK_PAGE;
if (!pagePath || !existsSync(pagePath)) {
  throw new Error(`no page at LK_PAGE=${pagePath}: build it first with ` +
                  "cmake --preset web && cmake --build --preset web");
}

// Starts the browser with the given language for the page (navigator.language), and with extra
// preferences (Firefox) or arguments (Chromium). A browser started so and closed again is kept
// for the next start with the same language and the same extras in this test file: its close()
// closes the tabs opened in it, and the browser itself ends after the file's last test. Starting
// Firefox takes seconds; the page keeps nothing in the browser (no storage, no cookies), so a new
// tab in a kept browser opens the page as a new browser would.
const idleBrowsers = new Map();
let endingBrowsers = false;
after(async () => {
  endingBrowsers = true;
  const idle = [...idleBrowsers.values()].flat();
  idleBrowsers.clear();
  await Promise.all(idle.map((browser) => browser.close()));
});

export async function launch(language = "de-DE", extra = undefined) {
  const key = JSON.stringify([language, extra ?? null]);
  const kept = idleBrowsers.get(key);
  const browser = kept?.length ? kept.pop() : await start(language, extra);
  // The tab the browser starts with stays open, so that Firefox never closes its last window.
  const own = new Set(await browser.pages());
  const close = async () => {
    if (endingBrowsers || !browser.connected) {
      await browser.close();
      return;
    }
    try {
      await Promise.all((await browser.pages()).filter((page) => !own.has(page))
        .map((page) => page.close()));
    } catch {
      // A browser that cannot close its tabs is not kept.
      await browser.close();
      return;
    }
    if (!idleBrowsers.has(key)) idleBrowsers.set(key, []);
    idleBrowsers.get(key).push(browser);
  };
  let closed = null;
  return new Proxy(browser, {
    get(target, property) {
      if (property === "close") return () => (closed ??= close());
      const value = Reflect.get(target, property, target);
      return typeof value === "function" ? value.bind(target) : value;
    },
  });
}

async function start(language, extra) {
  if (browserName === "firefox") {
    return puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.LK_FIREFOX || "/usr/bin/firefox-esr",
      headless: true,
      extraPrefsFirefox: { "intl.accept_languages": language, "intl.locale.requested": language,
                           ...(extra || {}) },
      protocolTimeout: 60000,
    });
  }
  return puppeteer.launch({
    browser: "chrome",
    executablePath: process.env.LK_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // Headless Chromium takes the page's language from --accept-lang, not from --lang alone.
    args: ["--no-sandbox", `--lang=${language}`, `--accept-lang=${language}`, "--disable-gpu",
           "--disable-dev-shm-usage", ...(extra || [])],
    protocolTimeout: 60000,
  });
}

// Serves the one page, and nothing else, on a free port of 127.0.0.1.
export async function serve() {
  const body = readFileSync(pagePath);
  const server = createServer((request, response) => {
    if (request.url === "/" || request.url === "/lichtkurven.html") {
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
      response.end(body);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}/lichtkurven.html`;
  return { url, close: () => new Promise((resolve) => server.close(resolve)) };
}

export const fileUrl = pathToFileURL(pagePath).href;

// ---- The window's description ------------------------------------------------------------------
// The form core's description of the window as the page's build prints it (web/page_texts.cpp,
// the program beside the page): every control with its readable id ("save") and its name, which
// is its element's id on the page ("Button9"); the core's tab stops and the order of the Tab key;
// the scroll bars' parts; the settle time of the plot's description. The tests name the controls
// by their readable ids.
const textsProgram = process.env.LK_TEXTS || join(dirname(pagePath), "lichtkurven_texts.js");
export const form = JSON.parse(execFileSync(process.execPath, [textsProgram],
                                            { encoding: "utf8", maxBuffer: 64 << 20 })).form;
const controlsById = new Map(form.controls.map((c) => [c.id, c]));
const controlsByName = new Map(form.controls.map((c) => [c.name, c]));
// A control of the description by its readable id.
export function control(id) {
  const found = controlsById.get(id);
  if (!found) throw new Error(`no control with the id ${id} in the description`);
  return found;
}
// The element id of a control on the page, by its readable id: elementId("save") is "Button9".
export const elementId = (id) => control(id).name;
// The selector of a control's element, by its readable id: el("save") is "#Button9".
export const el = (id) => `#${elementId(id)}`;
// The readable id of a control by its element's id, for what the page reports by element.
export function idOf(name) {
  const found = controlsByName.get(name);
  return found ? found.id : name;
}
// The element ids of the core's tab stops in the order of the Tab key; "choice" stands for the
// chosen radio button.
export const TAB_ORDER = form.tabOrder.map((number) => form.tabStops[number]);

// Waits until a condition of the test's own holds, polling, at most the given milliseconds. The
// condition may answer at once or with a promise (a question to the page).
export async function until(condition, milliseconds = 10000) {
  const deadline = Date.now() + milliseconds;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`not within ${milliseconds} ms: ${condition}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// The product page: the same page without the tests' window.lichtkurven.
export const productPath = process.env.LK_PRODUCT_PAGE;
export const productUrl = productPath ? pathToFileURL(productPath).href : null;

// Records, from before the page's first script, what should never happen: console errors and
// warnings, uncaught exceptions, failed requests and breaches of the page's content security
// policy (as the page itself hears of them: a browser need not log them to the console). Returns
// a function that reads what was recorded, across navigations of the tab.
export async function watchProblems(page) {
  const problems = [];
  // The start of each, enough to tell what it was (a data: address can be long).
  const note = (text) => problems.push(text.length > 300 ? `${text.slice(0, 300)}…` : text);
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") {
      note(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => note(`uncaught: ${error.message || error}`));
  page.on("requestfailed", (request) => note(`request failed: ${request.url()}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (event) => {
      console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI.slice(0, 60)}`);
    });
  });
  return () => problems.slice();
}

// Opens the page in a new tab at the given size and waits until the window has started.
export async function open(browser, url = fileUrl, viewport = { width: 1100, height: 760 }) {
  const page = await browser.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: "load" });
  await waitForStart(page);
  page.lkRequests = requests;
  return page;
}

// Opens the page on a touch screen of the given size ({ width, height, deviceScaleFactor }) and
// waits until the window has started. Chromium sends the page touch input as pointer events of
// several fingers only where it emulates a mobile device; Firefox takes the viewport as it is.
export async function openTouch(browser, screen) {
  const page = await browser.newPage();
  const viewport = { ...screen, hasTouch: true, isMobile: browserName !== "firefox" };
  if (browserName === "firefox") {
    await page.setViewport(viewport);
  } else {
    await page.emulate({ viewport, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  }
  await page.goto(fileUrl, { waitUntil: "load" });
  await waitForStart(page);
  return page;
}

// ---- The page's own report of its state ------------------------------------------------------
// The tests read what the page reports about itself (beyond what its elements show) only through
// these functions, so that where the report comes from is known in this one place.

// Waits until the window of a page just loaded has started, and fails if it could not.
export async function waitForStart(page) {
  await page.waitForFunction(() => window.lichtkurven && (window.lichtkurven.ready ||
                                                           window.lichtkurven.error));
  const error = await page.evaluate(() => window.lichtkurven.error || null);
  if (error) {
    throw new Error(`the page did not start: ${error}`);
  }
}
// Runs an action that starts the page again (its "restart" button) and waits until the new page
// has started: the old one stays ready until the browser has left it.
export async function startAgain(page, action) {
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), action()]);
  await waitForStart(page);
}
// The positions of the bars [x, y, stretch] and whether each is enabled.
export const positions = (page) => page.evaluate(() => window.lichtkurven.positions());
export const enabled = (page) => page.evaluate(() => window.lichtkurven.enabled());
// How often the plot has been redrawn since the start.
export const redraws = (page) => page.evaluate(() => window.lichtkurven.redraws());
// How often the plot's description has been announced to screen readers.
export const announcements = (page) => page.evaluate(() => window.lichtkurven.announcements());
// Waits until more than `count` announcements have been made.
export const waitForAnnouncements = (page, count) =>
  page.waitForFunction((n) => window.lichtkurven.announcements() > n, {}, count);
// The plot's description as the core writes it now, the page's language ("de" or "en") and its
// decimal separator.
export const description = (page) => page.evaluate(() => window.lichtkurven.describe());
export const language = (page) => page.evaluate(() => window.lichtkurven.language);
export const separator = (page) => page.evaluate(() => window.lichtkurven.separator());
// Where a finger reaches each control shown: [{ id, left, top, right, bottom }], CSS pixels.
export const touchBands = (page) => page.evaluate(() => window.lichtkurven.touchBands());
// Puts a bar (0 x, 1 y, 2 stretch) at a position, as a drag of its thumb would.
export const scrollTo = (page, bar, position) =>
  page.evaluate((b, p) => window.lichtkurven.scrollTo(b, p), bar, position);

// What the window shows, read from the page.
export async function state(page) {
  const shown = await page.evaluate(() => {
    const checked = document.querySelector('input[name="choice"]:checked');
    const visible = (id) => !document.getElementById(id).hidden;
    return {
      z: document.getElementById("Edit1").value,
      choice: checked.closest("label").id,
      label5: visible("Label5"),
      info: visible("Panel4"),
      data: visible("Panel5"),
      evaluation: visible("Panel6"),
      focus: document.activeElement ? document.activeElement.id ||
             (document.activeElement.closest("label") || {}).id || "" : "",
    };
  });
  return { positions: await positions(page), enabled: await enabled(page),
           redraws: await redraws(page), ...shown };
}

// The centre of an element in the page's CSS pixels, or a point at a fraction of its box.
export async function pointIn(page, selector, fx = 0.5, fy = 0.5) {
  return page.$eval(selector, (element, fx, fy) => {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width * fx, y: box.top + box.height * fy };
  }, fx, fy);
}

// A plot pixel's point on the page, at its centre.
export function plotPoint(page, x, y) {
  return page.$eval("#PaintBox1", (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (x + 0.5) * box.width / canvas.width,
             y: box.top + (y + 0.5) * box.height / canvas.height };
  }, x, y);
}

// Presses Tab `count` times and gives the focus after each press, in the words of state().
export async function tabThrough(page, count) {
  const seen = [];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press("Tab");
    seen.push((await state(page)).focus);
  }
  return seen;
}

export async function click(page, selector, fx = 0.5, fy = 0.5) {
  const p = await pointIn(page, selector, fx, fy);
  await page.mouse.click(p.x, p.y);
}

// ---- Screen readers ---------------------------------------------------------------------------

// Waits until the plot has settled: the input events sent so far have reached the page by its
// next animation frame, and the timer the core started for the plot's description after the last
// change has fired (none runs). What the core did when it fired (announced or, with a thumb
// held, not) is then done.
export async function pastSettling(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  await page.waitForFunction(() => !window.lichtkurven.settling());
}

// The description the native build writes for the reference alone (entry null) or an entry at
// the positions [x, y, stretch], with the page's separator and language.
export async function nativeDescription(page, entry, at = [306, 372, 0]) {
  const program = process.env.LK_DESCRIBE;
  if (!program || !existsSync(program)) {
    throw new Error(`no describe_plot at LK_DESCRIBE=${program}`);
  }
  return execFileSync(program, [entry || "-", ...at.map(String), await separator(page),
                                await language(page)]).toString();
}

// ---- Pictures ---------------------------------------------------------------------------------

const dataUrl = (png) => "data:image/png;base64," + Buffer.from(png).toString("base64");

// Compares what is shown with what is expected, pixel by pixel, both decoded in the page (the
// browsers decode PNG files exactly). Each of `seen` and `expected` is a PNG file's bytes or
// PLOT, the plot area's canvas. The seen pixel (x, y) is compared with the expected pixel
// (floor(x / scale), floor(y / scale)), over the whole seen picture; `channels` 3 leaves the
// alpha out (for screenshots). Returns both sizes, the number of differing pixels and the
// first of them; a seen picture that does not fit into the expected one differs everywhere.
export const PLOT = null;
export async function comparePictures(page, seen, expected, { scale = 1, channels = 4 } = {}) {
  return page.evaluate(async (seenUrl, expectedUrl, scale, channels) => {
    const read = async (url) => {
      if (url === null) {
        const canvas = document.getElementById("PaintBox1");
        return { width: canvas.width, height: canvas.height,
                 data: canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height)
                   .data };
      }
      const image = new Image();
      image.src = url;
      await image.decode();
      const scratch = document.createElement("canvas");
      scratch.width = image.width;
      scratch.height = image.height;
      const context = scratch.getContext("2d");
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height,
               data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const s = await read(seenUrl);
    const e = await read(expectedUrl);
    const size = [s.width, s.height];
    const expectedSize = [e.width, e.height];
    if (Math.ceil(s.width / scale) > e.width || Math.ceil(s.height / scale) > e.height) {
      return { size, expectedSize, differing: s.width * s.height,
               first: `size ${s.width} x ${s.height} against ${e.width} x ${e.height}` };
    }
    let differing = 0;
    let first = null;
    for (let y = 0; y < s.height; ++y) {
      for (let x = 0; x < s.width; ++x) {
        const i = 4 * (y * s.width + x);
        const j = 4 * (Math.floor(y / scale) * e.width + Math.floor(x / scale));
        for (let k = 0; k < channels; ++k) {
          if (s.data[i + k] !== e.data[j + k]) {
            if (first === null) {
              first = `(${x}, ${y}): shown ${s.data.slice(i, i + 4).join()} expected ` +
                      `${e.data.slice(j, j + 4).join()}`;
            }
            ++differing;
            break;
          }
        }
      }
    }
    return { size, expectedSize, differing, first };
  }, seen === PLOT ? null : dataUrl(seen), expected === PLOT ? null : dataUrl(expected), scale,
  channels);
}

// A PNG file's pixels as the page decodes them (the browsers decode PNG files exactly), as
// base64 RGBA, for tests that read single pixels of a screenshot.
export async function decodePng(page, pngBytes) {
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const scratch = document.createElement("canvas");
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, dataUrl(pngBytes));
}

// The plot area's canvas against a PNG file of the same size: the number of differing pixels
// and the first of them.
export async function compareCanvas(page, pngBytes) {
  const { size, expectedSize, differing, first } = await comparePictures(page, PLOT, pngBytes);
  if (size[0] !== expectedSize[0] || size[1] !== expectedSize[1]) {
    return { differing: -1, first: `size ${expectedSize[0]} x ${expectedSize[1]}` };
  }
  return { differing, first };
}

// A screenshot of an element, as PNG bytes, at its place on the page.
export async function screenshotOf(page, selector) {
  const box = await page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  return page.screenshot({ clip: box, type: "png" });
}

// The files a test's browsers save, in a folder of the test. Firefox saves into it without asking
// (its preferences); Chromium gets a folder of its own below it for each download through its
// DevTools session, as it writes a file of the same name over the last one.
export class Downloads {
  constructor(folder) {
    this.folder = folder;
    this.sessions = new Map();
    mkdirSync(folder, { recursive: true });
  }

  // A browser that saves downloads (tables, pages) here.
  async launch(language = "de-DE") {
    if (browserName === "firefox") {
      return launch(language, {
        "browser.download.dir": this.folder, "browser.download.folderList": 2,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        "browser.helperApps.neverAsk.saveToDisk": "text/csv,text/html,application/zip",
        "browser.download.start_downloads_in_tmp_dir": false,
      });
    }
    const browser = await launch(language);
    // By the browser itself: a test may name it by its page (page.browser()).
    this.sessions.set(browser.target().browser(), await browser.target().createCDPSession());
    return browser;
  }

  // Runs the action and waits until the browser has written a new, complete file whose name ends
  // in `ending`; its name, path and bytes.
  async saved(browser, action, ending = ".csv") {
    let into = this.folder;
    const session = this.sessions.get(browser.target().browser());
    if (session) {
      into = mkdtempSync(join(this.folder, "d"));
      await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: into });
    }
    const earlier = new Set(readdirSync(into));
    await action();
    // Firefox may write a file under a name of its own first and rename it: a file counts once the
    // same name has kept the same size over two looks.
    let found = null;
    let last = null;
    await until(() => {
      const names = readdirSync(into);
      if (names.some((name) => /\.(part|crdownload)$/.test(name))) return false;
      found = names.find((name) => !earlier.has(name) && name.endsWith(ending));
      let size = 0;
      try {
        size = found === undefined ? 0 : statSync(join(into, found)).size;
      } catch {
        size = 0;
      }
      const now = `${found}/${size}`;
      const steady = size > 0 && now === last;
      last = now;
      return steady;
    }, 20000);
    return { name: found, path: join(into, found), bytes: readFileSync(join(into, found)) };
  }
}
