// Writes the one self-contained page: the template with the style, the fonts, the pictures, the
// core (script with its WebAssembly inside) and the page script put in place.
//   node assemble.mjs --source DIR --core lichtkurven_core.js --texts lichtkurven_texts.js
//                     --version 1.0.0 --out lichtkurven.html
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { join } from "node:path";
import { readPageTexts } from "./texts.mjs";

const args = {};
for (let i = 2; i < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
}
for (const required of ["source", "core", "texts", "version", "out"]) {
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

// The page pictures' names and texts for screen readers, the page's own messages and the English
// of every text: those of the core's text table, which the desktop window shows too.
const texts = readPageTexts(args.texts);
const paragraphs = (text) =>
  text.split("\n").map((line) => `<p>${escapeHtml(line)}</p>`).join("");

function scriptText(text) {
  if (/<\/script/i.test(text)) {
    throw new Error("a script contains </script");
  }
  return text;
}

const license = read("web/fonts/LICENSE");
if (license.includes("--")) {
  // Inside an HTML comment; a double hyphen would end it early in some parsers.
  throw new Error("the font licence contains --");
}

// Inside a script: no "</" may end it early.
const scriptJson = (value) => JSON.stringify(value).replace(/</g, "\\u003c");

const values = {
  VERSION: escapeHtml(args.version),
  FONT_LICENSE: license.trimEnd(),
  FONT_SANS: base64("web/fonts/DejaVuSans.woff2"),
  FONT_CONDENSED_BOLD: base64("web/fonts/DejaVuSansCondensed-Bold.woff2"),
  STYLE: read("web/style.css"),
  INFO_PNG: base64("assets/info.png"),
  DATA_PNG: base64("assets/data.png"),
  REFERENCE_PNG: base64("assets/reference.png"),
  REFERENCE_EN_PNG: base64("assets/reference-en.png"),
  INFO_EN_PNG: base64("assets/info-en.png"),
  DATA_EN_PNG: base64("assets/data-en.png"),
  ENGLISH: scriptJson(texts.english),
  INFO_NAME: escapeHtml(texts.german.InfoPageName),
  INFO_TEXT: paragraphs(texts.german.InfoPageText),
  DATA_NAME: escapeHtml(texts.german.DataPageName),
  DATA_TEXT: paragraphs(texts.german.DataPageText),
  NO_WASM: escapeHtml(texts.german.NoWebAssembly),
  ENDED: escapeHtml(texts.german.Ended),
  RESTART: escapeHtml(texts.german.Restart),
  LANGUAGES: escapeHtml(texts.german.Languages),
  CORE: scriptText(readFileSync(args.core, "utf8")),
  APP: scriptText(read("web/app.js")),
};

const template = read("web/page.html");
const page = template.replace(/@([A-Z_]+)@/g, (whole, key) => {
  if (!(key in values)) {
    throw new Error(`unknown placeholder ${whole}`);
  }
  return values[key];
});

const limit = 500 * 1024;
const size = Buffer.byteLength(page, "utf8");
if (size > limit) {
  console.error(`assemble.mjs: die Seite ist ${size} Bytes groß, erlaubt sind ${limit}`);
  process.exit(1);
}
writeFileSync(args.out + ".part", page);
renameSync(args.out + ".part", args.out);
console.log(`${args.out}: ${size} Bytes`);
