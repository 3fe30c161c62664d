// The product page carries no hooks of the tests or benchmarks: no window.lichtkurven, no global
// of its own at all, no extra export of its core, a policy without 'unsafe-eval' or
// 'unsafe-inline'. The test build, read the same way, has the hooks, so the reading finds them
// where they are.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { inflateRawSync } from "node:zlib";
import { launch, pagePath, productPath, productUrl } from "./harness.mjs";

const product = readFileSync(productPath, "utf8");
const testBuild = readFileSync(pagePath, "utf8");

// The names of the exports of the WebAssembly module embedded in a page (packed, raw deflate, as
// base64 in a string).
function coreExports(html) {
  for (const [, text] of html.matchAll(/"([A-Za-z0-9+/]{1000,}={0,2})"/g)) {
    let bytes;
    try {
      bytes = inflateRawSync(Buffer.from(text, "base64"));
    } catch {
      continue;  // a picture, a font or no packed part
    }
    if (bytes.subarray(0, 4).equals(Buffer.from([0, 0x61, 0x73, 0x6d]))) {
      return WebAssembly.Module.exports(new WebAssembly.Module(bytes)).map((e) => e.name);
    }
  }
  throw new Error("no WebAssembly module in the page");
}

function policy(html) {
  return html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
}

test("the core's exports: the test build's extra ones only there", () => {
  const shipped = coreExports(product);
  assert.ok(shipped.includes("lk_call"), shipped.join());
  for (const extra of ["lk_time_redraw", "lk_redraws"]) {
    assert.ok(!shipped.includes(extra), `${extra}: ${shipped.join()}`);
    assert.ok(coreExports(testBuild).includes(extra), extra);
  }
});

test("the script names no hook; the policy allows no eval and no other inline script", () => {
  for (const hook of ["window.lichtkurven", "timeRedraw", "onPresent", "scrollTo",
                      "announcements", "_lk_time_redraw"]) {
    assert.ok(!product.includes(hook), hook);
    assert.ok(testBuild.includes(hook), hook);
  }
  const csp = policy(product);
  assert.doesNotMatch(csp, /'unsafe-eval'|'unsafe-inline'/);
  assert.match(csp, /script-src 'sha256-[A-Za-z0-9+/=]+' 'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval';/);
});

let browser;
let folder;
before(async () => {
  browser = await launch("de-DE");
  folder = mkdtempSync(join(tmpdir(), "lk-product-"));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

test("the running page adds nothing to the window's globals", async () => {
  const globals = async (url) => {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => !document.getElementById("plotDescription") ||
                               document.getElementById("plotDescription").textContent !== "");
    const names = await page.evaluate(() => Object.getOwnPropertyNames(window));
    await page.close();
    return names;
  };
  const blank = join(folder, "blank.html");
  writeFileSync(blank, "<!DOCTYPE html><html><head><title>-</title></head><body></body></html>");
  const none = new Set(await globals(pathToFileURL(blank).href));
  const added = (await globals(productUrl)).filter((name) => !none.has(name));
  assert.deepEqual(added, []);
  assert.ok((await globals(pathToFileURL(pagePath).href)).includes("lichtkurven"),
            "the test build's hooks are a global");
});
