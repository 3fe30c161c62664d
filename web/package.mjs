// Writes the learning platform's package of the page, lichtkurven-scorm12.zip: the manifest, the
// product page as its launch file and the SCORM 1.2 schema files of assets/scorm12.
//   node package.mjs --source DIR --page lichtkurven.html --version 1.0.0 --out FILE.zip
// The same files, in the same order and with the same fixed time, as the teacher's download in
// the page (web/scorm_package.js, web/zip.js): the build's zip is the same bytes every time.
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";

// The page's own modules, which import nothing. Their files end in .js in a folder that does not
// declare its scripts to be modules, which Node 18 reads as CommonJS: they are loaded from their
// text, which Node always reads as a module.
const pageModule = (name) => import("data:text/javascript;base64," +
  readFileSync(new URL(name, import.meta.url)).toString("base64"));
const { packageFiles, SCHEMA_FILES } = await pageModule("./scorm_package.js");
const { zipFiles } = await pageModule("./zip.js");

const args = {};
for (let i = 2; i < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
}
for (const required of ["source", "page", "version", "out"]) {
  if (!args[required]) {
    console.error(`package.mjs: --${required} fehlt`);
    process.exit(2);
  }
}

const bytes = (path) => new Uint8Array(readFileSync(path));
const schemas = Object.fromEntries(SCHEMA_FILES.map((name) =>
  [name, bytes(join(args.source, "assets", "scorm12", name))]));
// Deflated by Node's zlib at its best compression (Node 18 has no CompressionStream of raw deflate).
const zip = await zipFiles(packageFiles(bytes(args.page), schemas, args.version),
                           (data) => deflateRawSync(data, { level: 9 }));
writeFileSync(args.out + ".part", zip);
renameSync(args.out + ".part", args.out);
console.log(`${args.out}: ${zip.length} Bytes`);
