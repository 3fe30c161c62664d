// The zip writer of the learning platform's package (web/zip.js): its CRC-32 on known values, and
// archives that the system's unzip reads back, names in UTF-8 and bytes unchanged, with the fixed
// time of every entry, deflated where that makes an entry smaller.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";
import { crc32, deflateRaw, zipFiles } from "../../../web/zip.js";

const utf8 = (text) => new TextEncoder().encode(text);
const allBytes = Uint8Array.from({ length: 256 }, (_, i) => i);
// Node's deflate, as the build's package uses it.
const nodeDeflate = (bytes) => deflateRawSync(bytes, { level: 9 });
// Whether this Node has the browser's CompressionStream of raw deflate (Node 18 has not).
const hasDeflateRawStream = (() => {
  try {
    new CompressionStream("deflate-raw");
    return true;
  } catch {
    return false;
  }
})();

test("CRC-32 of known values", () => {
  const cases = [
    // [bytes, CRC-32]
    [utf8(""), 0x00000000],
    [utf8("a"), 0xe8b7be43],
    [utf8("123456789"), 0xcbf43926],
    [utf8("The quick brown fox jumps over the lazy dog"), 0x414fa339],
    [allBytes, 0x29058c73],
    [new Uint8Array(32), 0x190a55ad],
  ];
  for (const [bytes, expected] of cases) {
    assert.equal(crc32(bytes), expected, `${bytes.length} bytes`);
  }
});

// The archive written to a file of a new folder, and unzip on it: unzip(options, names); the
// names as Python's zip reader reads them: names(); each entry's method and time as unzip lists
// them: rows().
async function withArchive(files, deflate, check) {
  const folder = mkdtempSync(join(tmpdir(), "lk-zip-"));
  try {
    const path = join(folder, "test.zip");
    writeFileSync(path, await zipFiles(files, deflate));
    // In the C locale too, unzip takes the names as UTF-8 by the entries' flag.
    const unzip = (options, names = []) => execFileSync("unzip", [...options, path, ...names],
                                                        { env: { ...process.env, LC_ALL: "C" } });
    // Python's reader takes a name as UTF-8 only where the entry's flag says so (as the readers
    // of Windows do), else as code page 437.
    const names = () => JSON.parse(execFileSync("python3", ["-c", "import json, sys, zipfile; " +
      "print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))", path]).toString("utf8"));
    const rows = () => unzip(["-Z", "-l"]).toString("utf8").split("\n")
      .filter((line) => line.startsWith("-"));
    check(unzip, names, rows);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Text that deflates to a fraction, as the page and the schema files do.
const repeated = utf8("<xs:element name=\"Übung\"/>\n".repeat(200));

const deflaters = [["Node's zlib", nodeDeflate], ["CompressionStream", deflateRaw]];
for (const [deflater, deflate] of deflaters) {
  const skip = deflate === deflateRaw && !hasDeflateRawStream &&
    "this Node has no CompressionStream of raw deflate";
  test(`unzip tests and reads back the entries: names, bytes, time (${deflater})`, { skip },
       async () => {
    const files = [
      { name: "Übung/Grüße ä.txt", bytes: utf8("Schöne Grüße\r\n") },
      { name: "bytes.bin", bytes: allBytes },
      { name: "leer", bytes: new Uint8Array(0) },
      { name: "schema.xsd", bytes: repeated },
    ];
    await withArchive(files, deflate, (unzip, names, rows) => {
      assert.match(unzip(["-t"]).toString("utf8"), /No errors detected/);
      assert.deepEqual(unzip(["-Z1"]).toString("utf8").trimEnd().split("\n"),
                       files.map((f) => f.name));
      assert.deepEqual(names(), files.map((f) => f.name));
      for (const { name, bytes } of files) {
        assert.deepEqual(new Uint8Array(unzip(["-p"], [name])), bytes, name);
      }
      // Every entry's file readable by all, at the build's fixed time; what deflating would
      // make larger stored, the rest deflated.
      const listed = rows();
      assert.equal(listed.length, files.length, listed.join("\n"));
      const methods = ["stor", "stor", "stor", "defN"];
      listed.forEach((row, i) => {
        assert.match(row, new RegExp(`^-rw-r--r-- .* ${methods[i]} 26-Jan-01 12:00 `), row);
      });
      const [, , , packed] = listed;
      assert.ok(Number(packed.split(/\s+/)[5]) < repeated.length / 10, packed);
    });
  });
}

test("names that are no relative paths are refused", async () => {
  for (const name of ["", "/etc/passwd", "a\\b.txt"]) {
    await assert.rejects(zipFiles([{ name, bytes: utf8("x") }], nodeDeflate),
                         /no valid entry name/, name);
  }
});
