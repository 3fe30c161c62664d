// The joiner of the page's modules (web/bundle.mjs): what the modules may use runs as ES modules
// would run it, text that only looks like an import or export stays as it is, the comments go,
// and what it cannot join faithfully is refused with the module's name.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { bundle } from "../../../web/bundle.mjs";

// Runs a bundle as a module of its own and returns what its modules recorded.
async function run(text) {
  const folder = mkdtempSync(join(tmpdir(), "lk-bundle-"));
  try {
    const file = join(folder, "bundle.mjs");
    writeFileSync(file, `const record = [];\nglobalThis.bundleRecord = record;\n${text}`);
    await import(pathToFileURL(file).href);
    return globalThis.bundleRecord;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("imports and exports of every supported form, in dependency order, each module once",
     async () => {
  const modules = new Map([
    ["./a.js", `
      record.push("a");
      const x = "a's own";
      export const one = 1;
      export function two() { return 2; }
      export class Three { get three() { return 3; } }
      const five = 5;
      export { five as cinq, x };
      export default "four";`],
    ["./b.js", `
      import four, { one, two as deux, Three, cinq } from "./a.js";
      import * as all from "./a.js";
      const x = "b's own";
      record.push(["b", four, one, deux(), new Three().three, cinq, all.x, x, all.default,
                   Object.keys(all).sort().join()]);
      export default function named() { return "named"; }`],
    ["./c.js", `
      export default class { static c() { return "c"; } }`],
    ["./d.js", `
      export default (() => "d")()`],
    ["./main.js", `
      import b from "./b.js";
      import { one } from "./a.js";
      import C from "./c.js";
      import d from "./d.js";
      import "./a.js";
      record.push(["main", b(), one, C.c(), d]);`],
  ]);
  assert.deepEqual(await run(bundle(modules, "./main.js")), [
    "a",
    ["b", "four", 1, 2, 3, 5, "a's own", "b's own", "four", "Three,cinq,default,one,two,x"],
    ["main", "named", 1, "c", "d"],
  ]);
});

test("comments that look like imports and exports go, strings and patterns stay", async () => {
  const comments = [`// import x from "./missing.js";`, `/* export default 1; */`];
  const lookalikes = [
    `const s = "import y from './missing.js'; export let z = 2;";`,
    "const t = `export * from \"./missing.js\" ${1 + 1}`;",
    `const r = /import|export/;`,
  ];
  const source = `${comments.join("\n")}\n${lookalikes.join("\n")}\nrecord.push(s, t, r.source);`;
  const text = bundle(new Map([["./main.js", source]]), "./main.js");
  for (const line of lookalikes) assert.ok(text.includes(line), line);
  for (const line of comments) assert.ok(!text.includes(line), line);
  assert.deepEqual(await run(text), [
    "import y from './missing.js'; export let z = 2;", 'export * from "./missing.js" 2',
    "import|export"]);
});

test("the comments go without changing what the modules do", async () => {
  const modules = new Map([
    ["./a.js", `
      /** @license the fonts' terms */
      /*! kept too */
      // a line of its own
      export const one = 1; // after code
      export /* between */ function two() { return 2; }`],
    ["./main.js", `
      import { /* inside an import */ one, two } from "./a.js";
      function early() {
        return /* a comment over
          two lines ends the statement as a line break does */ 42;
      }
      const joined = 1 /* within a line */ + 2;
      const url = "http://example.invalid/not-a-comment";
      record.push(one, two(), early(), joined, url);`],
  ]);
  const text = bundle(modules, "./main.js");
  assert.deepEqual(await run(text), [1, 2, undefined, 3, "http://example.invalid/not-a-comment"]);
  assert.ok(text.includes("@license the fonts' terms"));
  assert.ok(text.includes("/*! kept too */"));
  for (const gone of ["a line of its own", "after code", "within a line", "over"]) {
    assert.ok(!text.includes(gone), gone);
  }
  assert.ok(!/^[ \t]*$\n^[ \t]*export const one/m.test(text), "the comment's line goes with it");
});

test("what cannot be joined faithfully is refused, naming the module", () => {
  const refused = [
    [{ "./main.js": "export let x = 1;" }, /\.\/main\.js: export let .*use const/],
    [{ "./main.js": "export var x = 1;" }, /\.\/main\.js: export var/],
    [{ "./main.js": 'export * from "./a.js";', "./a.js": "" }, /\.\/main\.js: export \*/],
    [{ "./main.js": 'export { x } from "./a.js";', "./a.js": "export const x = 1;" },
     /\.\/main\.js: export \.\.\. from/],
    [{ "./main.js": 'import("./a.js");', "./a.js": "" }, /\.\/main\.js: import\(\)/],
    [{ "./main.js": "const u = import.meta.url;" }, /\.\/main\.js: import\.meta/],
    [{ "./main.js": 'import "./a.js";', "./a.js": 'import "./main.js";' },
     /\.\/a\.js: import cycle through \.\/main\.js/],
    [{ "./main.js": 'import "./missing.js";' }, /\.\/main\.js: no module \.\/missing\.js/],
    [{ "./main.js": 'import { y } from "./a.js";', "./a.js": "export const x = 1;" },
     /\.\/main\.js: \.\/a\.js does not export y/],
    [{ "./main.js": 'import d from "./a.js";', "./a.js": "export const x = 1;" },
     /\.\/main\.js: \.\/a\.js does not export default/],
    [{ "./main.js": "const __lk_module0 = 1;" }, /\.\/main\.js: the name __lk_module0/],
    [{ "./main.js": "await Promise.resolve();" }, /the bundle:/],
    [{ "./main.js": "const = 1;" }, /\.\/main\.js: Unexpected token/],
  ];
  for (const [sources, message] of refused) {
    assert.throws(() => bundle(new Map(Object.entries(sources)), "./main.js"), message,
                  JSON.stringify(sources));
  }
});
