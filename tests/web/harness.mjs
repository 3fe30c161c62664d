// Shared set-up of the browser tests: the system's Chromium or Firefox ESR driven through
// puppeteer-core (which downloads no browser), the built page from file:// or from a small static
// server on 127.0.0.1, and the window's state as the page reports it.
import { createServer } from "node:http";
import { existsSync, readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const browserName = process.env.LK_BROWSER || "chromium";
export const pagePath = process.env.LK_PAGE;
if (!pagePath || !existsSync(pagePath)) {
  throw new Error(`no page at LK_PAGE=${pagePath}: build it first with ` +
                  "cmake --preset web && cmake --build --preset web");
}

// Starts the browser with the given language for the page (navigator.language), and with extra
// preferences (Firefox) or arguments (Chromium).
export async function launch(language = "de-DE", extra = undefined) {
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

// Waits until a condition of the test's own holds, polling, at most the given milliseconds.
export async function until(condition, milliseconds = 10000) {
  const deadline = Date.now() + milliseconds;
  while (!condition()) {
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
  await page.waitForFunction(() => window.lichtkurven && (window.lichtkurven.ready ||
                                                           window.lichtkurven.error));
  const error = await page.evaluate(() => window.lichtkurven.error || null);
  if (error) {
    throw new Error(`the page did not start: ${error}`);
  }
  page.lkRequests = requests;
  return page;
}

// What the window shows, read from the page.
export async function state(page) {
  return page.evaluate(() => {
    const lk = window.lichtkurven;
    const checked = document.querySelector('input[name="choice"]:checked');
    const visible = (id) => !document.getElementById(id).hidden;
    return {
      positions: lk.positions(),
      enabled: lk.enabled(),
      redraws: lk.redraws(),
      z: document.getElementById("Edit1").value,
      choice: checked.closest("label").id,
      label5: visible("Label5"),
      info: visible("Panel4"),
      data: visible("Panel5"),
      focus: document.activeElement ? document.activeElement.id ||
             (document.activeElement.closest("label") || {}).id || "" : "",
    };
  });
}

// The centre of an element in the page's CSS pixels, or a point at a fraction of its box.
export async function pointIn(page, selector, fx = 0.5, fy = 0.5) {
  return page.$eval(selector, (element, fx, fy) => {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width * fx, y: box.top + box.height * fy };
  }, fx, fy);
}

export async function click(page, selector, fx = 0.5, fy = 0.5) {
  const p = await pointIn(page, selector, fx, fy);
  await page.mouse.click(p.x, p.y);
}

// The canvas pixels as base64 RGBA.
export async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("PaintBox1");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
}

// Compares the canvas with a PNG file decoded in the page: the number of differing pixels and
// the first of them.
export async function compareCanvas(page, pngBytes) {
  const dataUrl = "data:image/png;base64," + Buffer.from(pngBytes).toString("base64");
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.getElementById("PaintBox1");
    if (image.width !== canvas.width || image.height !== canvas.height) {
      return { differing: -1, first: `size ${image.width} x ${image.height}` };
    }
    const scratch = document.createElement("canvas");
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext("2d");
    context.drawImage(image, 0, 0);
    const expected = context.getImageData(0, 0, image.width, image.height).data;
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    let first = null;
    for (let i = 0; i < expected.length; i += 4) {
      if (expected[i] !== shown[i] || expected[i + 1] !== shown[i + 1] ||
          expected[i + 2] !== shown[i + 2] || expected[i + 3] !== shown[i + 3]) {
        if (first === null) {
          const p = i / 4;
          first = `(${p % image.width}, ${Math.floor(p / image.width)}): shown ` +
                  `${shown.slice(i, i + 4).join()} expected ${expected.slice(i, i + 4).join()}`;
        }
        ++differing;
      }
    }
    return { differing, first };
  }, dataUrl);
}

// Decodes a PNG file in the page (the browsers decode the reference pictures exactly) and
// returns its pixels as base64 RGBA.
export async function decodePng(page, pngBytes) {
  const dataUrl = "data:image/png;base64," + Buffer.from(pngBytes).toString("base64");
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, dataUrl);
}
