// The product page launched by a learning platform: in a frame of a platform's page that offers a
// SCORM 1.2 run-time (npm scorm-again's Scorm12API, which keeps everything in the page and sends
// nothing anywhere), both served on 127.0.0.1. The page is driven as a student drives it; what
// it told the platform is read from the run-time and from the platform page's log of every call.
// Also: a platform whose calls fail or throw, a frame of another origin that cannot reach the
// run-time, a platform page with none, and a run-time that behaves as a real Moodle's player
// does (platform_runtime.mjs: scorm-again wrapped so that a commit answers "true" while its data
// never arrives, the next entry counts only what arrived, a second LMSInitialize throws, and a
// preview runs with lesson mode "browse").
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { launch, productPath, until, watchProblems, el } from "./harness.mjs";
import { platformRuntime } from "./platform_runtime.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const runtimeScript = join(root, "node_modules", "scorm-again", "dist", "scorm12.min.js");
if (!productPath || !existsSync(productPath)) {
  throw new Error(`no product page at LK_PRODUCT_PAGE=${productPath}`);
}

const folder = mkdtempSync(join(tmpdir(), "lk-scorm-"));
// The catalogue's five by their radio buttons and designations.
const UNKNOWNS = ["A", "B", "C", "D", "E"];
const FIVE = [["RadioButton1", "SN 1995K"], ["RadioButton2", "SN 1997ck"],
              ["RadioButton4", "SN 2002fw"], ["RadioButton5", "SN 2002kd"],
              ["RadioButton6", "SN 2003eq"]];
const CLASS_CODE = "RFE8CV";
const CLASS_KEY = "K7QM-2XTA-H3PW";
const API_CALLS = ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit",
                   "LMSGetLastError", "LMSGetErrorString", "LMSGetDiagnostic"];

// The platform's page: the run-time as window.API, preloaded with what the platform holds of the
// last session (the address's hash, as JSON), with a log of every call the lesson makes and its
// result; the lesson in a frame.
const platformPage = (lesson) => `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Lernplattform</title>
<script src="scorm12.js"></script>
<script>
  window.runtime = new Scorm12API({ autocommit: false, lmsCommitUrl: false, logLevel: 5 });
  if (location.hash.length > 1) {
    window.runtime.loadFromJSON(JSON.parse(decodeURIComponent(location.hash.slice(1))));
  }
  window.calls = [];
  window.API = {};
  for (const name of ${JSON.stringify(API_CALLS)}) {
    window.API[name] = (...args) => {
      const result = window.runtime[name](...args);
      window.calls.push({ name, args, result });
      return result;
    };
  }
</script></head>
<body><iframe id="lesson" title="Lektion" src="${lesson}" width="1100" height="760"></iframe>
</body></html>
`;

// The platform's page with a run-time that behaves as Moodle's player does (platform_runtime.mjs),
// launched with what the address's hash gives as JSON: { held: what the server held after the last
// session, options: { mode, strict } }. Its log notes a call that throws.
const moodlePage = `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Lernplattform</title>
<script src="scorm12.js"></script>
<script>
  ${platformRuntime.toString()}
  const launch = location.hash.length > 1 ? JSON.parse(decodeURIComponent(location.hash.slice(1)))
                                          : {};
  window.platform = platformRuntime(launch.held, launch.options);
  window.calls = [];
  window.API = {};
  for (const name of ${JSON.stringify(API_CALLS)}) {
    window.API[name] = (...args) => {
      try {
        const result = window.platform.api[name](...args);
        window.calls.push({ name, args, result });
        return result;
      } catch (error) {
        window.calls.push({ name, args, thrown: String(error) });
        throw error;
      }
    };
  }
</script></head>
<body><iframe id="lesson" title="Lektion" src="lichtkurven.html" width="1100" height="760"></iframe>
</body></html>
`;

// A platform whose run-time fails: every call by its answer ("false", then error 101), every call
// by throwing, or every call after a good start.
const failingPage = (how) => `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Lernplattform</title>
<script>
  window.calls = [];
  window.API = {};
  let error = "0";
  for (const name of ${JSON.stringify(API_CALLS)}) {
    window.API[name] = (...args) => {
      window.calls.push({ name, args });
      if (name === "LMSGetLastError") return error;
      if (name === "LMSGetErrorString" || name === "LMSGetDiagnostic") return "General exception";
      if (${JSON.stringify(how)} === "after start" && name === "LMSInitialize") return "true";
      if (${JSON.stringify(how)} === "throws") throw new Error("the platform is gone");
      error = "101";
      return name === "LMSGetValue" ? "" : "false";
    };
  }
</script></head>
<body><iframe id="lesson" title="Lektion" src="lichtkurven.html" width="1100" height="760"></iframe>
</body></html>
`;

// A page with no run-time.
const plainPage = (lesson) => `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Webseite</title></head>
<body><iframe id="lesson" title="Lektion" src="${lesson}" width="1100" height="760"></iframe>
</body></html>
`;

// A class copy of the page: the lesson block with the class code.
const classCopy = () => readFileSync(productPath, "utf8").replace("</head>",
  `<script type="application/json" id="lichtkurven-lesson">{"classCode": "${CLASS_CODE}"}` +
  "</script>\n</head>");

// Serves the folder's pages, the product page, its class copy and the run-time's script on a free
// port of 127.0.0.1.
async function serveFolder() {
  const files = {
    "/lichtkurven.html": () => readFileSync(productPath),
    "/copy.html": () => classCopy(),
    "/scorm12.js": () => readFileSync(runtimeScript),
  };
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://127.0.0.1").pathname;
    // The browser asks for a site's icon: it has none.
    if (path === "/favicon.ico") {
      response.writeHead(204);
      response.end();
      return;
    }
    const own = join(folder, path.slice(1));
    const body = path in files ? files[path]()
      : /^\/[a-z-]+\.html$/.test(path) && existsSync(own) ? readFileSync(own) : null;
    if (body === null) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": path.endsWith(".js") ? "text/javascript"
                                                                   : "text/html; charset=utf-8" });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`,
           close: () => new Promise((resolve) => server.close(resolve)) };
}

let browser;
let server;
let other;
before(async () => {
  browser = await launch("de-DE");
  server = await serveFolder();
  // A second origin (another port) for the frame that cannot reach the platform's run-time.
  other = await serveFolder();
  writeFileSync(join(folder, "platform.html"), platformPage("lichtkurven.html"));
  writeFileSync(join(folder, "platform-copy.html"), platformPage("copy.html"));
  writeFileSync(join(folder, "platform-other.html"),
                platformPage(`${other.origin}/lichtkurven.html`));
  writeFileSync(join(folder, "failing.html"), failingPage("false"));
  writeFileSync(join(folder, "throwing.html"), failingPage("throws"));
  writeFileSync(join(folder, "failing-later.html"), failingPage("after start"));
  writeFileSync(join(folder, "plain.html"), plainPage("lichtkurven.html"));
  writeFileSync(join(folder, "moodle.html"), moodlePage);
  writeFileSync(join(folder, "gone.html"), "<!DOCTYPE html>\n<html lang=\"de\"><head>" +
                "<meta charset=\"utf-8\"><title>Weiter</title></head><body></body></html>\n");
});
after(async () => {
  await browser?.close();
  await server?.close();
  await other?.close();
  rmSync(folder, { recursive: true, force: true });
});

// The window in the frame stands once the description of its start picture is written.
const started = (frame) => frame.waitForFunction(() =>
  document.getElementById("plotDescription").textContent !== "");

// Opens the platform page at the address (below the server's origin) in a new tab and waits until
// the lesson in its frame has started; the tab, the frame and the watch of problems (see
// harness.mjs).
async function openLesson(address) {
  const page = await browser.newPage();
  const problems = await watchProblems(page);
  await page.setViewport({ width: 1200, height: 900 });
  await page.goto(`${server.origin}/${address}`, { waitUntil: "load" });
  const frame = await (await page.waitForSelector("#lesson")).contentFrame();
  await started(frame);
  return { page, frame, problems };
}

// A click at a point of an element in the frame, by the mouse of the tab.
async function clickIn(lesson, selector, fx = 0.5, fy = 0.5) {
  const box = await (await lesson.frame.waitForSelector(selector)).boundingBox();
  await lesson.page.mouse.click(box.x + box.width * fx, box.y + box.height * fy);
}

// Chooses the entry by its radio button, moves the stretch bar by its keys to the position and
// clicks "Übernehmen"; the z shown.
async function record(lesson, radio, stretch) {
  await clickIn(lesson, `#${radio}`, 0.2);
  await lesson.frame.focus(el("stretch"));
  const at = () => lesson.frame.$eval(el("stretch"), (e) => Number(e.getAttribute("aria-valuenow")));
  if (Math.abs(stretch - (await at())) > 75) await lesson.page.keyboard.press("End");
  for (let now = await at(); now !== stretch; now = await at()) {
    await lesson.page.keyboard.press(now < stretch ? "ArrowRight" : "ArrowLeft");
  }
  await clickIn(lesson, el("record"));
  return lesson.frame.$eval(el("redshift"), (e) => e.value);
}

// The platform's log of calls, without the questions for the last error, and its data model as
// the run-time would send it (write-only elements too).
const calls = (page) => page.evaluate(() => window.calls.filter((c) =>
  !["LMSGetLastError", "LMSGetErrorString", "LMSGetDiagnostic"].includes(c.name)));
const cmi = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.runtime.cmi)));
const named = (log, name) => log.filter((c) => c.name === name);
const waitForCalls = (page, name, count) => page.waitForFunction(
  (n, c) => window.calls.filter((call) => call.name === n).length >= c, {}, name, count);
const pick = ({ id, type, student_response, result }) => ({ id, type, student_response, result });
const statusLine = (lesson) => lesson.frame.$eval(el("recordStatus"), (e) => e.textContent);

test("the page connects to the platform at start and reads what it holds", async () => {
  const lesson = await openLesson("platform.html");
  await waitForCalls(lesson.page, "LMSCommit", 1);
  const log = await calls(lesson.page);
  assert.deepEqual(log.slice(0, 4).map((c) => [c.name, ...c.args]), [
    ["LMSInitialize", ""], ["LMSGetValue", "cmi.core.entry"], ["LMSGetValue", "cmi.suspend_data"],
    ["LMSGetValue", "cmi.interactions._count"]]);
  assert.equal(log[0].result, "true");
  const data = await cmi(lesson.page);
  assert.equal(data.core.lesson_status, "incomplete");
  assert.equal(data.core.exit, "suspend");
  assert.deepEqual(lesson.problems(), []);
  await lesson.page.close();
});

test("without a reachable platform the page in a frame calls nothing and logs nothing",
     async () => {
  const cases = [
    { name: "a page without a run-time", address: "plain.html" },
    // The frame from another origin: the run-time above it is out of its reach.
    { name: "a frame of another origin", address: "platform-other.html", runtime: true },
  ];
  for (const c of cases) {
    const lesson = await openLesson(c.address);
    const { page, frame, problems } = lesson;
    const before = await statusLine(lesson);
    await record(lesson, "RadioButton1", 3);
    await lesson.frame.waitForFunction((b) => document.getElementById("Label7").textContent !== b,
                                       {}, before);
    await clickIn(lesson, el("end"));
    await frame.waitForSelector("#saveQuestion[open]");
    if (c.runtime) assert.deepEqual(await calls(page), [], c.name);
    assert.deepEqual(problems(), [], c.name);
    // The watch hears what the frame logs.
    await frame.evaluate(() => console.error("heard"));
    await until(() => problems().some((p) => p.includes("heard")));
    await page.close();
  }
});

// What a session time looks like as the page writes it.
const SESSION_TIME = /^\d{4}:\d{2}:\d{2}\.\d{2}$/;

// The calls of the last report: up to its commit, and the read-back after it.
function lastReport(log) {
  const commit = log.map((c) => c.name).lastIndexOf("LMSCommit");
  return { before: log.slice(0, commit + 1), after: log.slice(commit + 1) };
}

test("each record is reported and committed; the five and the evaluation complete the lesson",
     async () => {
  const lesson = await openLesson("platform.html");
  const { page } = lesson;
  await waitForCalls(page, "LMSCommit", 1);
  // Stretch positions against z from the spectra (0.478, 0.97, 1.30, 0.735, 0.84), within the
  // tolerance of 0.05 or not; without a class code the score is the share of the right ones.
  const stretches = [48, 92, 124, 79, 84];
  const results = ["correct", "correct", "wrong", "wrong", "correct"];
  for (const [i, [radio, designation]] of FIVE.entries()) {
    const z = await record(lesson, radio, stretches[i]);
    await waitForCalls(page, "LMSCommit", 2 + i);
    const { before, after } = lastReport(await calls(page));
    // The record's report ends with the session's time and exit, then the commit; what the
    // platform holds is read back after it.
    const last = before.slice(-3);
    assert.deepEqual(last.map((c) => [c.name, c.args[0]]),
                     [["LMSSetValue", "cmi.core.session_time"], ["LMSSetValue", "cmi.core.exit"],
                      ["LMSCommit", ""]], radio);
    assert.match(last[0].args[1], SESSION_TIME);
    assert.equal(last[1].args[1], "suspend");
    const data = await cmi(page);
    assert.equal(data.core.lesson_status, "incomplete", radio);
    const right = results.slice(0, i + 1).filter((r) => r === "correct").length;
    assert.equal(data.core.score.raw, String(20 * right), radio);
    assert.deepEqual(pick(data.interactions[String(i)]),
                     { id: designation.replace(" ", ""), type: "numeric",
                       student_response: z.replace(",", "."), result: results[i] }, radio);
    assert.equal(Object.keys(data.interactions).length, i + 1, radio);
    assert.deepEqual(after.map((c) => c.args[0]), ["cmi.interactions._count", "cmi.suspend_data"]);
  }
  // Recorded again: the record's own interaction is replaced, none is added.
  await record(lesson, FIVE[2][0], 130);
  await waitForCalls(page, "LMSCommit", 2 + FIVE.length);
  let data = await cmi(page);
  assert.equal(Object.keys(data.interactions).length, FIVE.length);
  assert.deepEqual(pick(data.interactions["2"]),
                   { id: "SN2002fw", type: "numeric", student_response: "1.30", result: "correct" });
  assert.equal(data.core.score.raw, "80");
  await clickIn(lesson, el("evaluation"));
  await waitForCalls(page, "LMSCommit", 3 + FIVE.length);
  data = await cmi(page);
  assert.equal(data.core.lesson_status, "completed");
  assert.equal(data.core.score.raw, "80");
  assert.equal(named(await calls(page), "LMSFinish").length, 0);
  assert.deepEqual(lesson.problems(), []);
  await page.close();
});

// Takes the lesson's frame to another page and waits until it is there (and so the lesson's
// page has gone).
async function leaveFrame(lesson) {
  await lesson.page.$eval("#lesson", (frame) => { frame.src = "gone.html"; });
  await lesson.page.waitForFunction(() => {
    const frame = document.getElementById("lesson").contentDocument;
    return frame !== null && frame.URL.endsWith("/gone.html") && frame.readyState === "complete";
  });
}

test("the session ends once, on \"Ende\" or when the page is left", async () => {
  const ways = [
    { name: "Ende", end: async (lesson) => {
      await clickIn(lesson, el("end"));
      // The platform holds the records: "Ende" asks nothing.
      await lesson.frame.waitForSelector("#endScreen:not([hidden])");
      assert.equal(await lesson.frame.$eval("#saveQuestion", (e) => e.open), false);
    } },
    { name: "leaving", end: leaveFrame },
  ];
  for (const way of ways) {
    const lesson = await openLesson("platform.html");
    await record(lesson, FIVE[0][0], 2);
    await waitForCalls(lesson.page, "LMSCommit", 2);
    await way.end(lesson);
    await waitForCalls(lesson.page, "LMSFinish", 1);
    const log = await calls(lesson.page);
    assert.deepEqual(log.slice(-3).map((c) => [c.name, c.args[0]]),
                     [["LMSSetValue", "cmi.core.session_time"], ["LMSSetValue", "cmi.core.exit"],
                      ["LMSFinish", ""]], way.name);
    assert.match(log.at(-3).args[1], SESSION_TIME);
    assert.equal(log.at(-1).result, "true", way.name);
    // Leaving after "Ende" calls nothing more.
    if (way.name === "Ende") await leaveFrame(lesson);
    assert.deepEqual(await calls(lesson.page), log, way.name);
    assert.deepEqual(lesson.problems(), [], way.name);
    await lesson.page.close();
  }
});

// The evaluation page's rows.
const evaluationRows = (lesson) => lesson.frame.$$eval(`${el("evaluationTable")} tbody tr`,
  (rows) => rows.map((row) => Array.from(row.cells, (cell) => cell.textContent)));

test("a session the platform holds comes back: its records, and the next interaction's place",
     async () => {
  const first = await openLesson("platform.html");
  const recorded = [];
  for (const [i, [radio, designation]] of FIVE.slice(0, 2).entries()) {
    recorded.push([designation, await record(first, radio, 3 + i)]);
  }
  await waitForCalls(first.page, "LMSCommit", 3);
  await clickIn(first, el("end"));
  await waitForCalls(first.page, "LMSFinish", 1);
  const stored = await cmi(first.page);
  assert.equal(stored.core.exit, "suspend");
  assert.notEqual(stored.suspend_data, "");
  await first.page.close();

  // Launched again as a platform does after "suspend": entry "resume", the suspend data and the
  // interactions so far.
  const held = { core: { entry: "resume" }, suspend_data: stored.suspend_data,
                 interactions: stored.interactions };
  const again = await openLesson(`platform.html?again#${encodeURIComponent(JSON.stringify(held))}`);
  await waitForCalls(again.page, "LMSCommit", 1);
  const log = await calls(again.page);
  assert.deepEqual(log.slice(1, 4).map((c) => c.result), ["resume", stored.suspend_data, "2"]);
  assert.equal(await statusLine(again), "Fortgesetzt mit 2 Werten");
  await clickIn(again, el("evaluation"));
  await again.frame.waitForSelector(`${el("evaluationPage")}:not([hidden])`);
  assert.deepEqual((await evaluationRows(again)).map((row) => row.slice(0, 2)), recorded);
  // The records go on where they were; the next interaction takes the next place.
  await clickIn(again, el("evaluationBack"));
  await record(again, FIVE[2][0], 6);
  await waitForCalls(again.page, "LMSCommit", 3);
  const data = await cmi(again.page);
  assert.deepEqual(Object.keys(data.interactions), ["0", "1", "2"]);
  assert.equal(data.interactions["2"].type, "numeric");
  assert.deepEqual(again.problems(), []);
  await again.page.close();
});

test("a platform whose calls fail: the page goes on, and \"Ende\" asks to save", async () => {
  for (const address of ["failing.html", "throwing.html", "failing-later.html"]) {
    const lesson = await openLesson(address);
    // Told once, at the first failure: the records' status lines come after it.
    await lesson.frame.waitForFunction(() =>
      document.getElementById("Label7").textContent === "Nicht an die Lernplattform gesendet");
    const zs = [await record(lesson, FIVE[0][0], 3), await record(lesson, FIVE[1][0], 7)];
    assert.deepEqual(zs, ["0,03", "0,07"], address);
    assert.match(await statusLine(lesson), /^SN 1997ck/, address);
    await clickIn(lesson, el("evaluation"));
    await lesson.frame.waitForSelector(`${el("evaluationPage")}:not([hidden])`);
    assert.equal((await evaluationRows(lesson)).length, 2, address);
    await clickIn(lesson, el("evaluationBack"));
    await clickIn(lesson, el("end"));
    await lesson.frame.waitForSelector("#saveQuestion[open]");
    const log = await calls(lesson.page);
    // A start that failed is the end of it; after a good one, each report was tried.
    if (address === "failing-later.html") {
      assert.ok(named(log, "LMSCommit").length >= 3, address);
    } else {
      assert.deepEqual(log.map((c) => c.name), ["LMSInitialize"], address);
    }
    assert.deepEqual(lesson.problems(), [], address);
    await lesson.page.close();
  }
});

// The stretch positions at which the red curve of each unknown of the class lies over the
// reference, from the answers that lichtkurven-render writes for the class's key.
function alignedStretches() {
  const answers = execFileSync(process.env.LK_RENDER, ["--answer-key", CLASS_KEY]).toString();
  const rows = answers.trim().split(/\r?\n/).slice(1).map((line) => line.split(","));
  assert.ok(rows.every((row) => row[0] === CLASS_CODE), answers);
  return rows.map((row) => Math.round(Number(row[2]) * 100));
}

// Takes the class code through the info page's dialog, as a student types it.
async function typeClassCode(lesson) {
  await clickIn(lesson, el("info"));
  await clickIn(lesson, el("classCode"));
  await lesson.frame.waitForSelector("#classCode[open]");
  await lesson.frame.waitForFunction(() => document.activeElement.id === "classCodeField");
  await lesson.frame.$eval("#classCodeField", (e) => e.select());
  await lesson.page.keyboard.type(CLASS_CODE);
  await clickIn(lesson, "#classCodeTake");
  await lesson.frame.waitForSelector("#classCode:not([open])");
  await clickIn(lesson, el("infoBack"));
}

test("with a class code the unknowns are judged and scored; all ten and the evaluation complete",
     async () => {
  const aligned = alignedStretches();
  // Each unknown off by so much: within the tolerance of five hundredths, or just outside it.
  const offsets = [0, 5, -6, -5, 20];
  const results = ["correct", "correct", "wrong", "correct", "wrong"];
  const ways = [
    { name: "the lesson block", address: "platform-copy.html", commits: 1 },
    { name: "the info page's dialog", address: "platform.html", commits: 2,
      enter: typeClassCode },
  ];
  for (const way of ways) {
    const lesson = await openLesson(way.address);
    const { page } = lesson;
    if (way.enter) {
      // Without the code: the share of the five, none recorded yet.
      await waitForCalls(page, "LMSCommit", 1);
      assert.equal((await cmi(page)).core.score.raw, "0", way.name);
      await way.enter(lesson);
    }
    // Told with the code: the score of none right yet.
    await waitForCalls(page, "LMSCommit", way.commits);
    let data = await cmi(page);
    assert.deepEqual([data.core.score.raw, data.core.score.min, data.core.score.max],
                     ["0", "0", "100"], way.name);
    assert.match(data.suspend_data, new RegExp(`;${CLASS_CODE};`), way.name);
    let commits = way.commits;
    for (const [i, letter] of UNKNOWNS.entries()) {
      const z = await record(lesson, `RadioButton${letter}`, aligned[i] + offsets[i]);
      await waitForCalls(page, "LMSCommit", ++commits);
      data = await cmi(page);
      assert.deepEqual(pick(data.interactions[String(i)]),
                       { id: `unknown-${letter}`, type: "numeric",
                         student_response: z.replace(",", "."), result: results[i] },
                       `${way.name}: ${letter}`);
      const right = results.slice(0, i + 1).filter((r) => r === "correct").length;
      assert.equal(data.core.score.raw, String(20 * right), `${way.name}: ${letter}`);
      assert.equal(data.core.lesson_status, "incomplete", `${way.name}: ${letter}`);
    }
    for (const [radio] of FIVE) await record(lesson, radio, 10);
    await waitForCalls(page, "LMSCommit", commits + FIVE.length);
    assert.equal((await cmi(page)).core.lesson_status, "incomplete", way.name);
    await clickIn(lesson, el("evaluation"));
    await waitForCalls(page, "LMSCommit", commits + FIVE.length + 1);
    data = await cmi(page);
    assert.equal(data.core.lesson_status, "completed", way.name);
    assert.equal(data.core.score.raw, "60", way.name);
    assert.equal(Object.keys(data.interactions).length, UNKNOWNS.length + FIVE.length, way.name);
    assert.deepEqual(lesson.problems(), [], way.name);
    await page.close();
  }
});

test("what the platform gives back unreadable, or not to resume, leaves the lesson new",
     async () => {
  const fresh = await openLesson("platform.html");
  const freshStatus = await statusLine(fresh);
  await fresh.page.close();
  const stored = "LK1;;;0.306.372.48";
  const launches = [
    { name: "unreadable", held: { core: { entry: "resume" }, suspend_data: "LK1;;;banana" },
      status: "Stand der Lernplattform unlesbar" },
    { name: "a new attempt", held: { core: { entry: "ab-initio" }, suspend_data: stored },
      status: freshStatus },
    // Resumed, but nothing was recorded: no word of resuming.
    { name: "resumed without records", held: { core: { entry: "resume" }, suspend_data: "LK1;;;" },
      status: freshStatus },
  ];
  for (const launch of launches) {
    const lesson = await openLesson(
      `platform.html?${launch.name.length}#${encodeURIComponent(JSON.stringify(launch.held))}`);
    await waitForCalls(lesson.page, "LMSCommit", 1);
    assert.equal(await statusLine(lesson), launch.status, launch.name);
    await clickIn(lesson, el("evaluation"));
    await lesson.frame.waitForSelector(`${el("evaluationPage")}:not([hidden])`);
    assert.deepEqual(await evaluationRows(lesson), [], launch.name);
    // The platform is told the lesson as it is now.
    await waitForCalls(lesson.page, "LMSCommit", 2);
    assert.equal((await cmi(lesson.page)).suspend_data, "LK1;;E;", launch.name);
    assert.deepEqual(lesson.problems(), [], launch.name);
    await lesson.page.close();
  }
});

// ---- A run-time as Moodle's player behaves ------------------------------------------------------

// The address of the Moodle-like platform page for a launch ({ held, options }).
const moodle = (launch = {}, tag = "") =>
  `moodle.html?${tag}#${encodeURIComponent(JSON.stringify(launch))}`;
const serverHolds = (page) => page.evaluate(() => window.platform.server());
const stored = (page) => page.evaluate(() => window.platform.interactions());
const setOutage = (page, on) => page.evaluate((o) => { window.platform.outage = o; }, on);
const storedRecords = (held) => Object.fromEntries(Object.entries(held).map(
  ([index, { id, student_response }]) => [index, `${id} ${student_response}`]));

// Counts the browser's own questions (the one before leaving a page), and lets the page go.
function watchDialogs(page) {
  const dialogs = [];
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.type());
    dialog.accept().catch(() => {});
  });
  return dialogs;
}

test("a loss the platform did not report: on the next entry each record goes to its own place",
     async () => {
  const first = await openLesson(moodle({}, "first"));
  await waitForCalls(first.page, "LMSCommit", 1);
  await record(first, FIVE[0][0], 48);
  await waitForCalls(first.page, "LMSCommit", 2);
  // The server is away for one record; the commit still answers "true".
  await setOutage(first.page, true);
  await record(first, FIVE[1][0], 92);
  await waitForCalls(first.page, "LMSCommit", 3);
  assert.equal(named(await calls(first.page), "LMSCommit").at(-1).result, "true");
  await setOutage(first.page, false);
  await record(first, FIVE[2][0], 124);
  await waitForCalls(first.page, "LMSCommit", 4);
  await clickIn(first, el("end"));
  await waitForCalls(first.page, "LMSFinish", 1);
  // What arrived: the records' suspend data, and two of the three interactions.
  const held = await serverHolds(first.page);
  assert.deepEqual(storedRecords(await stored(first.page)),
                   { 0: "SN1995K 0.48", 2: "SN2002fw 1.24" });
  assert.deepEqual(first.problems(), []);
  await first.page.close();

  const again = await openLesson(moodle({ held }, "again"));
  const dialogs = watchDialogs(again.page);
  await waitForCalls(again.page, "LMSCommit", 1);
  const log = await calls(again.page);
  assert.equal(log.find((c) => c.args[0] === "cmi.interactions._count").result, "2");
  assert.equal(await statusLine(again), "Fortgesetzt mit 3 Werten");
  await record(again, FIVE[3][0], 74);
  await waitForCalls(again.page, "LMSCommit", 2);
  assert.deepEqual(storedRecords(await stored(again.page)),
                   { 0: "SN1995K 0.48", 1: "SN1997ck 0.92", 2: "SN2002fw 1.24",
                     3: "SN2002kd 0.74" });
  // Everything reached the platform: leaving asks nothing.
  await leaveFrame(again);
  await waitForCalls(again.page, "LMSFinish", 1);
  assert.deepEqual(dialogs, []);
  assert.deepEqual(again.problems(), []);
  await again.page.close();
});

test("a platform whose read-back shows the loss: told once, sent again, and on leaving",
     async () => {
  const failed = "Nicht an die Lernplattform gesendet";
  for (const end of ["a record after the outage", "leaving"]) {
    const lesson = await openLesson(moodle({ options: { strict: true } }, end.length));
    const { page, frame } = lesson;
    const dialogs = watchDialogs(page);
    await waitForCalls(page, "LMSCommit", 1);
    await record(lesson, FIVE[0][0], 48);
    await waitForCalls(page, "LMSCommit", 2);
    assert.notEqual(await statusLine(lesson), failed, end);
    await setOutage(page, true);
    await record(lesson, FIVE[1][0], 92);
    await frame.waitForFunction((t) => document.getElementById("Label7").textContent === t, {},
                                failed);
    await record(lesson, FIVE[2][0], 124);
    assert.match(await statusLine(lesson), /^SN 2002fw/, `${end}: told once`);
    // Not everything reached the platform: "Ende" asks to save.
    await clickIn(lesson, el("end"));
    await frame.waitForSelector("#saveQuestion[open]");
    await clickIn(lesson, "#answerCancel");
    await frame.waitForSelector("#saveQuestion:not([open])");
    await setOutage(page, false);
    if (end === "leaving") {
      await leaveFrame(lesson);
      await waitForCalls(page, "LMSFinish", 1);
      assert.deepEqual(storedRecords(await stored(page)),
                       { 0: "SN1995K 0.48", 1: "SN1997ck 0.92", 2: "SN2002fw 1.24" }, end);
      assert.match((await serverHolds(page)).values["cmi.suspend_data"], /^LK1;;;(\d+\.\d+\.\d+\.\d+,){2}/);
    } else {
      await record(lesson, FIVE[3][0], 74);
      await waitForCalls(page, "LMSCommit", 5);
      assert.deepEqual(storedRecords(await stored(page)),
                       { 0: "SN1995K 0.48", 1: "SN1997ck 0.92", 2: "SN2002fw 1.24",
                         3: "SN2002kd 0.74" }, end);
      await clickIn(lesson, el("end"));
      await frame.waitForSelector("#endScreen:not([hidden])");
      assert.equal(await frame.$eval("#saveQuestion", (e) => e.open), false, end);
      await leaveFrame(lesson);
    }
    assert.deepEqual(dialogs, [], end);
    assert.deepEqual(lesson.problems(), [], end);
    await page.close();
  }
});

// The end screen's visible texts and whether it offers "Neu starten".
const endScreen = (lesson) => lesson.frame.$eval("#endScreen", (screen) => ({
  texts: Array.from(screen.querySelectorAll("p")).filter((p) => !p.hidden)
    .map((p) => p.textContent),
  restart: !screen.querySelector("#restart").hidden,
}));

test("after \"Ende\" in a platform the page offers no new start and points back to the course",
     async () => {
  const lesson = await openLesson(moodle({}, "end"));
  await record(lesson, FIVE[0][0], 48);
  await waitForCalls(lesson.page, "LMSCommit", 2);
  await clickIn(lesson, el("end"));
  await lesson.frame.waitForSelector("#endScreen:not([hidden])");
  await waitForCalls(lesson.page, "LMSFinish", 1);
  const shown = await endScreen(lesson);
  assert.equal(shown.restart, false);
  assert.equal(shown.texts.length, 1);
  assert.match(shown.texts[0], /^Lichtkurven ist beendet\. Zurück zum Kurs/);
  assert.doesNotMatch(shown.texts[0], /schließen/);
  assert.equal(await lesson.frame.evaluate(() => document.activeElement.id), "endedInPlatform");
  assert.equal(named(await calls(lesson.page), "LMSInitialize").length, 1);
  assert.ok((await calls(lesson.page)).every((c) => c.thrown === undefined));
  assert.deepEqual(lesson.problems(), []);
  await lesson.page.close();

  // Outside a platform the end screen stays as it was, with its new start.
  const plain = await openLesson("plain.html");
  await clickIn(plain, el("end"));
  await plain.frame.waitForSelector("#endScreen:not([hidden])");
  assert.deepEqual(await endScreen(plain),
                   { texts: ["Lichtkurven ist beendet. Sie können dieses Fenster jetzt schließen."],
                     restart: true });
  assert.equal(await plain.frame.evaluate(() => document.activeElement.id), "restart");
  await plain.page.close();
});

test("a preview (lesson mode browse) works and tells the platform nothing", async () => {
  for (const mode of ["browse", "review"]) {
    const lesson = await openLesson(moodle({ options: { mode } }, mode));
    const { page, frame } = lesson;
    for (const [radio] of FIVE.slice(0, 2)) await record(lesson, radio, 50);
    await clickIn(lesson, el("evaluation"));
    await frame.waitForSelector(`${el("evaluationPage")}:not([hidden])`);
    assert.equal((await evaluationRows(lesson)).length, 2, mode);
    await clickIn(lesson, el("evaluationBack"));
    // Nobody holds the records: "Ende" asks, as without a platform.
    await clickIn(lesson, el("end"));
    await frame.waitForSelector("#saveQuestion[open]");
    await clickIn(lesson, "#answerDiscard");
    await frame.waitForSelector("#endScreen:not([hidden])");
    await waitForCalls(page, "LMSFinish", 1);
    const log = await calls(page);
    assert.deepEqual(log.filter((c) => c.name === "LMSSetValue" || c.name === "LMSCommit"), [],
                     mode);
    assert.ok(log.some((c) => c.args[0] === "cmi.core.lesson_mode" && c.result === mode), mode);
    assert.equal((await serverHolds(page)).attempt, false, mode);
    assert.equal((await endScreen(lesson)).restart, false, mode);
    assert.deepEqual(lesson.problems(), [], mode);
    await page.close();
  }
});
