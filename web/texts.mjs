// The page's texts and its form, from the core: the build's program web/page_texts.cpp (compiled
// for Node) prints them, and the text table it reads was written from the translation files by
// Qt's lconvert at build time.
import { execFileSync } from "node:child_process";

// The key of a text in the translation catalogue: its context and its German words.
export const catalogueKey = (context, german) => `${context}\u0004${german}`;

// Runs the texts program and returns
//   { named: {name: {de, en}}, catalogue: {key: English}, form, dialogs }
// the texts that the page takes by name in both languages, the English table of the catalogue
// keyed by context and German text, and the core's descriptions of the window and the dialogs. Every caption of
// the form must have its English translation.
export function readPageTexts(textsProgram) {
  const printed = execFileSync(process.execPath, [textsProgram], { encoding: "utf8" });
  const parsed = JSON.parse(printed);
  const named = {};
  for (const [name, [de, en]] of Object.entries(parsed.named)) {
    if (de === "" || en === "") throw new Error(`the texts program gave no text for ${name}`);
    named[name] = { de, en };
  }
  const catalogue = {};
  for (const [context, german, english] of parsed.catalogue) {
    catalogue[catalogueKey(context, german)] = english;
  }
  for (const control of parsed.form.controls) {
    if (control.german !== "" &&
        !Object.hasOwn(catalogue, catalogueKey(control.context, control.german))) {
      throw new Error(`no English caption for ${control.name}`);
    }
  }
  return { named, catalogue, form: parsed.form, dialogs: parsed.dialogs };
}
