// Speed of the browser edition in Chromium: thumb drags of "stretch" 0 -> 150 -> 0 and of the
// horizontal bar over its range, each step from the input event to the painted canvas, against
// the core's RedrawPlot alone at the same positions and against the native RedrawPlot; and the time
// from navigation to the first painted frame from file://. It runs the test build of the page,
// whose window.lichtkurven times the core alone and reports every picture shown.
//   LK_PAGE=WEB_BUILD/web/lichtkurven-test.html LK_TIMER=RELEASE_BUILD/bench/lichtkurven-redraw-timer \
//     node bench/web_bench.mjs [--smoke]
// (tools/bench.sh runs it so, in the build folders of the web and release presets).
// --smoke drags every tenth pixel and loads the page once, for the test suite: the figures only
// show that it runs.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const smoke = process.argv.includes("--smoke");
const page = process.env.LK_PAGE;
const timer = process.env.LK_TIMER;
if (!page || !existsSync(page) || !timer || !existsSync(timer)) {
  throw new Error(`no page at LK_PAGE=${page} or no timer at LK_TIMER=${timer}`);
}
const url = pathToFileURL(page).href;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (v) => v.toFixed(3);

const browser = await puppeteer.launch({
  browser: "chrome",
  executablePath: process.env.LK_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  // Frames as soon as they are ready, not at a display's refresh rate.
  args: ["--no-sandbox", "--accept-lang=de-DE", "--disable-gpu-vsync",
         "--disable-frame-rate-limit"],
});

async function openPage() {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1100, height: 760 });
  await tab.goto(url, { waitUntil: "load" });
  await tab.waitForFunction(() => window.lichtkurven && window.lichtkurven.firstFrame !== null);
  return tab;
}

// Drags a thumb through the given pixel offsets and returns, for each step that moved the bar,
// the milliseconds from the input event to the canvas shown and to the next painted frame, with
// the positions.
async function drag(tab, bar, offsets) {
  await tab.evaluate(() => {
    const record = (window.lkSteps = []);
    // The step starts when the pointer event reaches the page (Chromium queues pointer moves
    // for the next frame; that wait is the browser's, and is reported apart).
    let event = null;
    let queued = null;
    document.addEventListener("pointermove", (e) => {
      event = performance.now();
      queued = event - e.timeStamp;
    }, true);
    window.lichtkurven.onPresent = () => {
      const shown = performance.now();
      const step = { event, queued, shown, positions: window.lichtkurven.positions() };
      record.push(step);
      requestAnimationFrame(() => { step.painted = performance.now(); });
    };
  });
  const thumb = await tab.$eval(`#${bar} .thumb`, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await tab.mouse.move(thumb.x, thumb.y);
  await tab.mouse.down();
  for (const dx of offsets) {
    await tab.mouse.move(thumb.x + dx, thumb.y);
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
      setTimeout(resolve, 0))));
  }
  await tab.mouse.up();
  const steps = await tab.evaluate(() => window.lkSteps);
  return steps.filter((s) => s.painted !== undefined).map((s) => ({
    toShown: s.shown - s.event, toPainted: s.painted - s.event, queued: s.queued,
    positions: s.positions }));
}

function report(name, steps, alone, native) {
  const step = median(steps.map((s) => s.toPainted));
  const shown = median(steps.map((s) => s.toShown));
  const queued = median(steps.map((s) => s.queued));
  const core = median(alone);
  console.log(`${name}: ${steps.length} steps, median step ${ms(step)} ms from the event to the ` +
              `painted frame (${ms(shown)} ms to the canvas), ${Math.round(1000 / step)} steps/s; ` +
              `the browser held each event ${ms(queued)} ms before it`);
  console.log(`  RedrawPlot wasm ${ms(core)} ms, native ${ms(native / 1000)} ms`);
  console.log(`  step/RedrawPlot(wasm) ${(step / core).toFixed(2)} (target: at most 2)`);
  console.log(`  RedrawPlot wasm/native ${(core / (native / 1000)).toFixed(2)} (expected: about 5)`);
}

async function measureDrag(name, radio, bar, offsets, entry) {
  const tab = await openPage();
  await tab.click(radio);
  const steps = await drag(tab, bar, offsets);
  const positions = steps.map((s) => s.positions);
  const alone = await tab.evaluate((p) => window.lichtkurven.timeRedraw(p, 5), positions);
  const native = Number(execFileSync(timer, [entry, "5"], {
    input: positions.map((p) => p.join(" ")).join("\n") + "\n" }).toString());
  report(name, steps, alone, native);
  await tab.close();
}

const stride = smoke ? 10 : 1;
const forward = [];
for (let dx = 1; dx <= 190; dx += stride) forward.push(dx);
const stretchPath = [...forward, ...forward.slice().reverse().map((dx) => dx - 1)];
await measureDrag("stretch 0 -> 150 -> 0", "#RadioButton1 input", "stretch", stretchPath,
                  "SN 1995K");
// The horizontal bar from its left end to its right end: from the start position, left first.
const xPath = [];
for (let dx = -1; dx >= -125; dx -= stride) xPath.push(dx);
for (let dx = -125; dx <= 70; dx += stride) xPath.push(dx);
await measureDrag("xscrollbar over its range", "#RadioButton1 input", "xscrollbar", xPath,
                  "SN 1995K");

const firsts = [];
for (let i = 0; i < (smoke ? 1 : 7); ++i) {
  const tab = await openPage();
  firsts.push(await tab.evaluate(() => window.lichtkurven.firstFrame));
  await tab.close();
}
console.log(`first painted frame from file://: median ${ms(median(firsts))} ms over ` +
            `${firsts.length} loads (target: at most 300 ms)`);
await browser.close();
