// The page's texts in the chosen language. The German texts are the program's own; the English
// ones are the program's translations, from its translation files.

// The translation of a German text: itself in German, and in English the program's translation
// (a table German -> English), else the German text.
export function translator(language, programTexts) {
  if (language !== "en") return (german) => german;
  return (german) => programTexts[german] || german;
}
