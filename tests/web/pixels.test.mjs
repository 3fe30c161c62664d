// The canvas holds exactly the picture that lichtkurven-render writes for the same entry and
// positions, opened from disk and from a local server.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, open, serve, fileUrl, click, compareCanvas, positions, scrollTo, el } from
  "./harness.mjs";

const render = process.env.LK_RENDER;
const entries = [
  { radio: el("choiceSN1995K"), designation: "SN 1995K" },
  { radio: el("choiceSN2002kd"), designation: "SN 2002kd" },
  { radio: el("choiceSN2003eq"), designation: "SN 2003eq" },
  { radio: el("choiceSN1997ck"), designation: "SN 1997ck" },
  { radio: el("choiceSN2002fw"), designation: "SN 2002fw" },
];
// Every entry at its start, at stretch 50 and 150, and with the x and y bars at both ends.
const states = [
  { x: 306, y: 372, stretch: 0 },
  { x: 306, y: 372, stretch: 50 },
  { x: 306, y: 372, stretch: 150 },
  { x: -50, y: 372, stretch: 0 },
  { x: 500, y: 372, stretch: 0 },
  { x: 306, y: 0, stretch: 0 },
  { x: 306, y: 460, stretch: 0 },
];

let browser;
let server;
let folder;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), "lk-pixels-"));
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

function rendered(designation, s) {
  const path = join(folder, `${designation.replace(" ", "")}-${s.x}-${s.y}-${s.stretch}.png`);
  execFileSync(render, ["--supernova", designation, "--x", String(s.x), "--y", String(s.y),
                        "--stretch", String(s.stretch), "-o", path]);
  return readFileSync(path);
}

for (const origin of ["file", "server"]) {
  test(`every entry's table of states equals the renderer's pictures (${origin})`, async () => {
    const page = await open(browser, origin === "file" ? fileUrl : server.url);
    const reference = readFileSync(new URL("../../assets/reference.png", import.meta.url));
    assert.deepEqual(await compareCanvas(page, reference), { differing: 0, first: null },
                     "at start the plot area shows the reference picture");
    for (const entry of entries) {
      await click(page, entry.radio);
      for (const s of states) {
        await scrollTo(page, 0, s.x);
        await scrollTo(page, 1, s.y);
        await scrollTo(page, 2, s.stretch);
        assert.deepEqual(await positions(page), [s.x, s.y, s.stretch]);
        assert.deepEqual(await compareCanvas(page, rendered(entry.designation, s)),
                         { differing: 0, first: null },
                         `${entry.designation} at ${JSON.stringify(s)}`);
      }
    }
    // Nothing but the page itself was requested (Firefox reports no request for a file).
    const pageUrl = origin === "file" ? fileUrl : server.url;
    assert.deepEqual(page.lkRequests.filter((url) => !url.startsWith("data:") && url !== pageUrl),
                     []);
    await page.close();
  });
}
