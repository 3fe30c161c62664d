// Writes the one self-contained page: the template with the style, the fonts, the pictures, and
// one module script that holds the page's modules, the core's script and its WebAssembly. esbuild
// (pinned in package-lock.json, installed by npm ci) joins the modules and minifies the script
// and the style.
//   node assemble.mjs --source DIR --core lichtkurven_core.js --wasm lichtkurven_core.wasm \
//        --texts lichtkurven_texts.js --version 1.0.0 --out lichtkurven.html [--test]
// With --test it writes the test build: the same page started by web/testing.js, which gives the
// tests and benchmarks their window.lichtkurven (with the core built for it).
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync, renameSync } from "node:fs";
import { deflateRawSync, inflateRawSync } from "node:zlib";
import { join } from "node:path";
import { dialogModule, dialogTexts, fillDialogs } from "./dialog_page.mjs";
import { describeForm, fillPanels, formModule, formStyle, pngSize } from "./form_page.mjs";
import { catalogueKey, readPageTexts } from "./texts.mjs";

let esbuild;
try {
  esbuild = await import("esbuild");
} catch {
  console.error("assemble.mjs: esbuild fehlt; im Quellordner `npm ci --ignore-scripts` ausführen");
  process.exit(2);
}

const args = { test: false };
for (let i = 2; i < process.argv.length; ++i) {
  const key = process.argv[i].replace(/^--/, "");
  if (key === "test") args.test = true;
  else args[key] = process.argv[++i];
}
for (const required of ["source", "core", "wasm", "texts", "version", "out"]) {
  if (!args[required]) {
    console.error(`assemble.mjs: --${required} fehlt`);
    process.exit(2);
  }
}

const source = args.source;
const read = (path) => readFileSync(join(source, path), "utf8");
const base64 = (path) => readFileSync(join(source, path)).toString("base64");

function escapeHtml(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

const paragraphs = (text) =>
  text.split("\n").map((line) => `<p>${escapeHtml(line)}</p>`).join("");

// The text of an inline script: nothing in it may end the element or change how HTML reads it.
function scriptText(text) {
  if (/<\/script|<!--/i.test(text)) {
    throw new Error("a script contains </script or <!--");
  }
  return text;
}

const license = read("web/fonts/LICENSE");
if (license.includes("--")) {
  // Inside an HTML comment; a double hyphen would end it early in some parsers.
  throw new Error("the font licence contains --");
}

// The page's texts by their names in both languages, the English table of the translation
// catalogue, and the window as the form core describes it.
const texts = readPageTexts(args.texts);
const german = (name) => {
  if (!Object.hasOwn(texts.named, name)) throw new Error(`no text named ${name}`);
  return texts.named[name].de;
};
const form = describeForm(texts.form);
// Inside a script: no "</" may end it early.
const scriptJson = (value) => JSON.stringify(value).replace(/</g, "\\u003c");

// The page's modules, the core and the embedded data as modules of one script.
const pageModules = ["page.js", "bridge.js", "form.js", "platform.js", "scrollbar.js", "texts.js",
                     "touch.js", "zip.js", "scorm_package.js", args.test ? "testing.js" : "main.js"];
const modules = new Map(pageModules.map((name) => [`./${name}`, read(`web/${name}`)]));
modules.set("lichtkurven:assets", [
  `export const reference = "data:image/png;base64,${base64("assets/reference.png")}";`,
  "// The English edition's pictures.",
  "export const english = Object.freeze({",
  `  reference: "data:image/png;base64,${base64("assets/reference-en.png")}",`,
  `  info: "data:image/png;base64,${base64("assets/info-en.png")}",`,
  // The data page without the redshifts from spectra: the core gives the picture with them once
  // the lesson shows them, so that the page's text never holds them (see web/CMakeLists.txt).
  `  data: "data:image/png;base64,${base64("assets/data-held-back-en.png")}",`,
  "});",
].join("\n"));
modules.set("lichtkurven:form", formModule(form));
modules.set("lichtkurven:dialogs", dialogModule(texts.dialogs));
// The teacher's guide in both languages, as the documents the lead writes in docs/; the page
// opens it from inside itself, offline and from file:// alike.
const guides = { de: read("docs/teachers-guide.de.html"), en: read("docs/teachers-guide.en.html") };
// Compressed (raw deflate) and in base64, as the page's own source is: a third of the size.
const packed = (text) => JSON.stringify(deflateRawSync(Buffer.from(text, "utf8"), { level: 9 })
  .toString("base64"));
// They stand in a block of data of their own, not in the script, so that a class copy of a lesson
// that holds the answers back can leave them out (page.js, classCopy).
const guidesBlock = `{"de": ${packed(guides.de)}, "en": ${packed(guides.en)}}`;
// The SCORM 1.2 schema files (assets/scorm12) and the program's version, for the learning
// platform's package that the teacher's dialog saves: the same files as the build's package
// (web/package.mjs), packed as the guides are.
const schemaNames = readdirSync(join(source, "assets/scorm12")).filter((name) => name.endsWith(".xsd"))
  .sort();
const packedBytes = (bytes) => JSON.stringify(deflateRawSync(bytes, { level: 9 }).toString("base64"));
const packedFile = (path) => packedBytes(readFileSync(join(source, path)));
modules.set("lichtkurven:package", [
  "// The program's version and the SCORM 1.2 schema files by name, packed.",
  `export const version = ${JSON.stringify(args.version)};`,
  "export const schemas = Object.freeze({",
  ...schemaNames.map((name) => `  ${JSON.stringify(name)}: ${packedFile(`assets/scorm12/${name}`)},`),
  "});",
].join("\n"));
// Of the catalogue, the part the captions take, and the texts that the page's dialog of the class
// overview looks up by their context and German words (page.js, bindOverview).
const overviewTexts = [
  ["lk::Teachers", "Klassenübersicht…"], ["lk::Overview", "Dateien öffnen…"],
  ["lk::Overview", "&Lehrerschlüssel:"], ["lk::Overview", "Drucken…"],
  ["lk::Overview", "Speichern…"], ["lk::Overview", "Schließen"],
  ["lk::Overview", "Datei herausnehmen"], ["lk::Overview", "klassenuebersicht"],
];
const catalogueKeys = [
  ...texts.form.controls.filter((c) => c.german !== "").map((c) => catalogueKey(c.context, c.german)),
  ...overviewTexts.map(([context, german]) => catalogueKey(context, german)),
];
// The dialogs' texts come from their models in the page's language; each must have its English.
for (const [context, german] of dialogTexts(texts.dialogs)) {
  if (!Object.hasOwn(texts.catalogue, catalogueKey(context, german))) {
    throw new Error(`no English for the dialog's text ${context}: ${german}`);
  }
}
for (const key of catalogueKeys) {
  if (!Object.hasOwn(texts.catalogue, key)) {
    throw new Error(`no English for ${key.replace("\u0004", ": ")}`);
  }
}
const captionCatalogue = Object.fromEntries(catalogueKeys.map((key) => [key, texts.catalogue[key]]));
modules.set("lichtkurven:texts", [
  "// The page's texts by their names in German and English, and the English table of the",
  "// translation catalogue keyed by context and German text (see texts.mjs), as far as the",
  "// form's captions and the class overview's dialog need it.",
  `export const named = Object.freeze(${scriptJson(texts.named)});`,
  `export const catalogue = Object.freeze(${scriptJson(captionCatalogue)});`,
].join("\n"));
// The core's script as emscripten writes it, and its WebAssembly packed as the guides are (less
// than half its size), for the module factory to instantiate from memory (a fetch of it would be
// refused from file://). The script ends in the lines that hand the factory to a CommonJS or AMD
// loader; in a scope where those names stand for nothing, they do nothing.
modules.set("lichtkurven:core", [
  "const factory = (() => {",
  "const exports = undefined, module = undefined, define = undefined;",
  readFileSync(args.core, "utf8"),
  "return LichtkurvenCore;",
  "})();",
  `export default Object.freeze({ factory, wasm: ${packedBytes(readFileSync(args.wasm))} });`,
].join("\n"));
const app = await bundle(modules, args.test ? "./testing.js" : "./main.js");

// The modules joined into the text of one inline <script type="module"> (a page opened from
// file:// cannot load a module by its address) and minified. modules: a Map from the names that
// imports use ("./page.js", "lichtkurven:core") to their texts; nothing else is read.
async function bundle(modules, entry) {
  const pageModules = {
    name: "page-modules",
    setup(build) {
      build.onResolve({ filter: /.*/ }, ({ path, importer }) => (modules.has(path)
        ? { path, namespace: "page" }
        : { errors: [{ text: `${importer || "the entry"}: no module ${path}` }] }));
      build.onLoad({ filter: /.*/, namespace: "page" }, ({ path }) =>
        ({ contents: modules.get(path), loader: "js" }));
    },
  };
  const result = await esbuild.build({
    entryPoints: [entry], bundle: true, write: false, format: "esm", minify: true,
    charset: "utf8", logLevel: "silent", plugins: [pageModules],
  }).catch((failure) => {
    if (!Array.isArray(failure.errors)) throw failure;
    return failure;
  });
  // A warning fails the build too: the page is written only from what esbuild takes as it is.
  const messages = [...result.errors, ...result.warnings];
  if (messages.length > 0) {
    const text = await esbuild.formatMessages(messages, { kind: "error" });
    console.error(`assemble.mjs: esbuild:\n${text.join("")}`);
    process.exit(1);
  }
  // esbuild writes control characters of the strings as they are (the catalogue's keys hold
  // U+0004), which HTML forbids in a page; as escapes they mean the same in every literal. Tabs,
  // line breaks and the other characters that JavaScript takes for white space stay.
  return result.outputFiles[0].text.replace(/[^\t\n\v\f\r\u0020-\u007e\u0080-\uffff]/g,
    (c) => `\\x${c.charCodeAt(0).toString(16).padStart(2, "0")}`);
}

// The style minified.
async function minifiedStyle(css) {
  return (await esbuild.transform(css, { loader: "css", minify: true, charset: "utf8" })).code;
}

const values = {
  VERSION: escapeHtml(args.version),
  FONT_LICENSE: license.trimEnd(),
  FONT_SANS: base64("web/fonts/DejaVuSans.woff2"),
  FONT_CONDENSED_BOLD: base64("web/fonts/DejaVuSansCondensed-Bold.woff2"),
  STYLE: await minifiedStyle(formStyle(form) + read("web/style.css")),
  APP: scriptText(app),
};
// The page's texts by their names, in German: LabAnswerSave fills @LAB_ANSWER_SAVE@, and a text
// of paragraphs one <p> a line.
for (const name of Object.keys(texts.named)) {
  const text = german(name);
  values[name.replace(/(?<=[a-z0-9])(?=[A-Z])/g, "_").toUpperCase()] =
    text.includes("\n") ? paragraphs(text) : escapeHtml(text);
}
// The pages' pictures, at their own sizes.
const picture = (key) => {
  const path = { INFO_PNG: "assets/info.png", DATA_PNG: "assets/data-held-back.png" }[key];
  const bytes = readFileSync(join(source, path));
  return { base64: bytes.toString("base64"), ...pngSize(bytes) };
};

const fill = (text, table) => text.replace(/@([A-Z_]+)@/g, (whole, key) => {
  if (!(key in table)) {
    throw new Error(`unknown placeholder ${whole}`);
  }
  return table[key];
});
const filled = fill(fillDialogs(fillPanels(read("web/page.html"), form, german, picture),
                                texts.dialogs), { ...values, CSP_SCRIPTS: "@CSP_SCRIPTS@",
                                            CSP_STYLES: "@CSP_STYLES@" });
// The policy allows exactly the page's own scripts and styles, by the hashes of their texts.
// The elements are the template's own and the texts hold no end tag (checked above), so each
// runs from its start tag to the first end tag.
const hashes = (pattern, text = filled) => [...text.matchAll(pattern)].map((m) =>
  `'sha256-${createHash("sha256").update(m[1], "utf8").digest("base64")}'`).join(" ");
if (/<\/style/i.test(values.STYLE)) throw new Error("the style contains </style");
// The guide opens as a document of its own that keeps this page's policy: its style elements are
// allowed by their hashes too (it has no scripts).
const guideStyles = Object.values(guides)
  .map((guide) => hashes(/<style\b[^>]*>([\s\S]*?)<\/style>/g, guide)).filter(Boolean).join(" ");
const built = filled
  .replace("@CSP_SCRIPTS@", () => hashes(/<script\b[^>]*>([\s\S]*?)<\/script>/g))
  .replace("@CSP_STYLES@", () => [hashes(/<style\b[^>]*>([\s\S]*?)<\/style>/g), guideStyles]
    .filter(Boolean).join(" "));
const page = withOwnSource(built);

// The page carries the text it was built as, so that "Für Lehrkräfte…" can save a class copy of
// it: the same file with a block of settings. What the page can read back from itself as it was
// built (the text of its style and of its scripts, and its pictures' addresses, which it reads
// before it changes them) stands in that text as a marker, so nothing is held twice; the block of
// the source itself too. The page puts the parts in place of the markers in one pass (page.js
// ownSource); this checks that doing so gives this very file.
function withOwnSource(text) {
  if (text.includes("\r")) throw new Error("the page contains a carriage return");
  const holder = `<script type="application/json" id="lichtkurven-guides">${guidesBlock}</script>\n` +
    '<script type="application/json" id="lichtkurven-source">@@LK_SOURCE@@</script>\n';
  const end = text.lastIndexOf("</body>");
  const whole = text.slice(0, end) + holder + text.slice(end);
  const regions = [];
  const region = (name, pattern) => {
    const match = pattern.exec(whole);
    if (!match) throw new Error(`no ${name} in the page`);
    const start = match.index + match[0].indexOf(match[1]);
    regions.push({ name, start, end: start + match[1].length, text: match[1] });
  };
  region("STYLE", /<style>([\s\S]*?)<\/style>/);
  region("APP", /<script type="module">([\s\S]*?)<\/script>/);
  region("SOURCE", /<script type="application\/json" id="lichtkurven-source">(@@LK_SOURCE@@)<\/script>/);
  region("GUIDES", /<script type="application\/json" id="lichtkurven-guides">([^<]*)<\/script>/);
  region("INFO", /<div id="Image2" class="picture"><img src="([^"]*)"/);
  region("DATA", /<div id="Image3" class="picture"><img src="([^"]*)"/);
  regions.sort((a, b) => a.start - b.start);
  let template = "";
  let at = 0;
  for (const r of regions) {
    template += whole.slice(at, r.start) + `@@LK_${r.name}@@`;
    at = r.end;
  }
  template += whole.slice(at);
  if ((template.match(/@@LK_[A-Z]+@@/g) || []).length !== regions.length) {
    throw new Error("the page's markup contains a marker of its source");
  }
  // Compressed (raw deflate) and in base64, as a JSON string: the markup shrinks to a third.
  const source = JSON.stringify(deflateRawSync(Buffer.from(template, "utf8"), { level: 9 })
    .toString("base64"));
  const page = whole.replace("@@LK_SOURCE@@", () => source);
  // As the page rebuilds itself from what it reads back.
  const parts = Object.fromEntries(regions.map((r) => [r.name, r.text]));
  parts.SOURCE = source;
  const rebuilt = inflateRawSync(Buffer.from(JSON.parse(source), "base64")).toString("utf8")
    .replace(/@@LK_([A-Z]+)@@/g, (m, name) => parts[name]);
  if (rebuilt !== page) throw new Error("the page's source does not give the page");
  return page;
}

// The whole lesson in one file that a school network loads at once: program, pictures, fonts, the
// teacher's guide, the page's own source for class copies and the teacher's class overview.
const limit = 600000;
const size = Buffer.byteLength(page, "utf8");
if (size > limit) {
  console.error(`assemble.mjs: die Seite ist ${size} Bytes groß, erlaubt sind ${limit}`);
  process.exit(1);
}
writeFileSync(args.out + ".part", page);
renameSync(args.out + ".part", args.out);
console.log(`${args.out}: ${size} Bytes`);
