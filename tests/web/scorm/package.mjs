// Reading a learning platform's package as a platform would: its zip through the system's unzip,
// its manifest against the SCORM 1.2 schemas (xmllint, through manifest.xsd beside this file)
// and for what the schemas cannot say: that it says it is SCORM 1.2, that the item runs a
// resource of the package, and that the manifest lists exactly the files the package holds.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

export const MANIFEST = "imsmanifest.xml";
const DRIVER = fileURLToPath(new URL("manifest.xsd", import.meta.url));
const C_LOCALE = { ...process.env, LC_ALL: "C" };

// The zip at the path as unzip reads it: its test's verdict, its names in their order, each
// entry's bytes and how it is held ("defN" deflated, "stor" stored: unzip's words). Throws where
// unzip finds a fault.
export function readZip(path) {
  const tested = spawnSync("unzip", ["-t", path], { env: C_LOCALE });
  if (tested.status !== 0 || !/No errors detected/.test(tested.stdout.toString("utf8"))) {
    throw new Error(`unzip -t ${path}: ${tested.stdout}${tested.stderr}`);
  }
  const names = execFileSync("unzip", ["-Z1", path], { env: C_LOCALE }).toString("utf8")
    .trimEnd().split("\n");
  const files = new Map(names.map((name) => [name,
    execFileSync("unzip", ["-p", path, name], { env: C_LOCALE, maxBuffer: 1 << 26 })]));
  // One row an entry, in the names' order: mode, version, system, size, kind, packed size,
  // method, date, time, name.
  const rows = execFileSync("unzip", ["-Z", "-l", path], { env: C_LOCALE }).toString("utf8")
    .split("\n").filter((line) => /^[-d]/.test(line));
  const methods = new Map(rows.map((row, i) => [names[i], row.trim().split(/\s+/)[6]]));
  return { names, files, methods };
}

// xmllint's XPath on a manifest, in any namespace (local names only).
const el = (name) => `*[local-name()='${name}']`;
function xpath(file, expression) {
  const run = spawnSync("xmllint", ["--xpath", expression, file]);
  // xmllint fails on an empty node set; the text is then empty.
  return run.status === 0 ? run.stdout.toString("utf8") : "";
}
const count = (file, expression) => Number(xpath(file, `count(${expression})`));

// What is wrong with the manifest's text for a package of the given file names, as a list of
// messages (empty: nothing). First the schemas; then the structure they leave open.
export function manifestProblems(text, names) {
  const folder = mkdtempSync(join(tmpdir(), "lk-manifest-"));
  try {
    const file = join(folder, MANIFEST);
    writeFileSync(file, text);
    const valid = spawnSync("xmllint", ["--noout", "--schema", DRIVER, file]);
    if (valid.status !== 0) {
      // The published ims_xml.xsd makes libxml2 warn about its namespace: no fault of the manifest.
      return [`not valid: ${valid.stderr.toString("utf8").split("\n")
        .filter((line) => / validity error |parser error /.test(line)).join("; ")}`];
    }
    const problems = [];
    // The manifest's schema says only "a text": the platform takes the package for SCORM 1.2 by
    // these two.
    const metadata = `/${el("manifest")}/${el("metadata")}`;
    if (xpath(file, `string(${metadata}/${el("schema")})`).trim() !== "ADL SCORM" ||
        xpath(file, `string(${metadata}/${el("schemaversion")})`).trim() !== "1.2") {
      problems.push("the package does not say it is SCORM 1.2 (schema, schemaversion)");
    }
    const organizations = `/${el("manifest")}/${el("organizations")}`;
    if (count(file, `${organizations}/${el("organization")}` +
                    `[@identifier = ${organizations}/@default]`) !== 1) {
      problems.push("the default organization is not one of the manifest's");
    }
    const resources = `/${el("manifest")}/${el("resources")}/${el("resource")}`;
    // An item without items of its own is a lesson to launch: it must name a resource.
    if (count(file, `//${el("item")}[not(${el("item")})][not(@identifierref)]`) !== 0) {
      problems.push("an item launches nothing (no identifierref)");
    }
    if (count(file, `//${el("item")}[@identifierref]` +
                    `[not(@identifierref = ${resources}/@identifier)]`) !== 0) {
      problems.push("an item names a resource the manifest does not have");
    }
    // What an item launches has a launch file that the package holds and the resource lists.
    const launched = `${resources}[@identifier = //${el("item")}/@identifierref]`;
    const launches = xpath(file, `${launched}/@href`).match(/href="[^"]*"/g) || [];
    if (launches.length !== count(file, launched)) problems.push("a launched resource has no href");
    const listed = (xpath(file, `${resources}/${el("file")}/@href`).match(/href="[^"]*"/g) || [])
      .map((attribute) => attribute.slice(6, -1));
    for (const launch of launches.map((attribute) => attribute.slice(6, -1))) {
      if (!names.includes(launch)) problems.push(`the launch file ${launch} is not in the package`);
      if (!listed.includes(launch)) problems.push(`the launch file ${launch} is not listed`);
    }
    const held = names.filter((name) => name !== MANIFEST);
    if (new Set(listed).size !== listed.length) problems.push("a file is listed twice");
    for (const name of held.filter((n) => !listed.includes(n))) {
      problems.push(`${name} is in the package but not listed`);
    }
    for (const name of listed.filter((n) => !held.includes(n))) {
      problems.push(`${name} is listed but not in the package`);
    }
    return problems;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
