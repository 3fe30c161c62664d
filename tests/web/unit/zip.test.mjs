// The zip writer of the learning platform's package (web/zip.js): its CRC-32 on known values, and
// archives that the system's unzip reads back, names in UTF-8 and bytes unchanged, with the fixed
// time of every entry.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { crc32, zipFiles } from "../../../web/zip.js";

const utf8 = (text) => new TextEncoder().encode(text);
const allBytes = Uint8Array.from({ length: 256 }, (_, i) => i);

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
// names as Python's zip reader reads them: names().
function withArchive(files, check) {
  const folder = mkdtempSync(join(tmpdir(), "lk-zip-"));
  try {
    const path = join(folder, "test.zip");
    writeFileSync(path, zipFiles(files));
    // In the C locale too, unzip takes the names as UTF-8 by the entries' flag.
    const unzip = (options, names = []) => execFileSync("unzip", [...options, path, ...names],
                                                        { env: { ...process.env, LC_ALL: "C" } });
    // Python's reader takes a name as UTF-8 only where the entry's flag says so (as the readers
    // of Windows do), else as code page 437.
    const names = () => JSON.parse(execFileSync("python3", ["-c", "import json, sys, zipfile; " +
      "print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))", path]).toString("utf8"));
    check(unzip, names);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("unzip tests and reads back the entries: names, bytes, time", () => {
  const files = [
    { name: "Übung/Grüße ä.txt", bytes: utf8("Schöne Grüße\r\n") },
    { name: "bytes.bin", bytes: allBytes },
    { name: "leer", bytes: new Uint8Array(0) },
  ];
  withArchive(files, (unzip, names) => {
    assert.match(unzip(["-t"]).toString("utf8"), /No errors detected/);
    assert.deepEqual(unzip(["-Z1"]).toString("utf8").trimEnd().split("\n"),
                     files.map((f) => f.name));
    assert.deepEqual(names(), files.map((f) => f.name));
    for (const { name, bytes } of files) {
      assert.deepEqual(new Uint8Array(unzip(["-p"], [name])), bytes, name);
    }
    // Every entry stored, its file readable by all, at the build's fixed time.
    const listing = unzip(["-Z", "-l"]).toString("utf8");
    const rows = listing.split("\n").filter((line) => line.startsWith("-"));
    assert.equal(rows.length, files.length, listing);
    for (const row of rows) assert.match(row, /^-rw-r--r-- .* stor 26-Jan-01 12:00 /, row);
  });
});

test("names that are no relative paths are refused", () => {
  for (const name of ["", "/etc/passwd", "a\\b.txt"]) {
    assert.throws(() => zipFiles([{ name, bytes: utf8("x") }]), /no valid entry name/, name);
  }
});
