// The page's texts in the chosen language ("de" or "en"). The German texts are the program's
// own; the English ones are the program's translations, from its translation files: the
// captions of the form by their keys in the catalogue (context and German text), the page's own
// texts by their names.
import { catalogue, named } from "lichtkurven:texts";

// A caption ({ context, german }) in the language.
export function translate(caption, language) {
  if (language !== "en") return caption.german;
  const english = catalogue[`${caption.context}\u0004${caption.german}`];
  return english === undefined ? caption.german : english;
}

// A text of the page by its name in the language.
export function namedText(name, language) {
  const text = named[name];
  if (text === undefined) throw new Error(`no text named ${name}`);
  return language === "en" ? text.en : text.de;
}
